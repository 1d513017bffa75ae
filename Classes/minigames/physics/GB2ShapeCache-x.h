// The shape loader: reads property-list files of named physics bodies (an anchor point and a
// list of fixtures) into ready-made Box2D fixture definitions, and puts a named body's fixtures
// on a Box2D body.
//
// File layout: a root dictionary with "metadata" ("format", 1 the only one known, and
// "ptm_ratio", the file's pixels per metre) and "bodies" (name to body). A body holds
// "anchorpoint" ("{x,y}", kept as read) and "fixtures", an array of dictionaries with the
// collision filter ("filter_categoryBits", "filter_maskBits", "filter_groupIndex"),
// "friction", "density", "restitution", "isSensor", an optional "id", and "fixture_type":
// "POLYGON" with "polygons" (each an array of 3 to 8 "{x,y}" points, one fixture each) or
// "CIRCLE" with "circle" ("radius", "position"). Every length is divided by "ptm_ratio".
//
// Nothing malformed reaches Box2D: an unreadable or empty file, or one without a positive
// "ptm_ratio", adds nothing; a body without its anchor point, a fixture missing a key, a
// polygon Box2D would reject and a circle of radius 0 or less are skipped. Each skip is one
// log line; the rest of the file is read.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include "stagekit/Geometry.h"
#include "stagekit/Value.h"

class b2Body;

namespace gbox2d {

// One fixture of a named body, ready for b2Body::CreateFixture.
struct FixtureDef {
  FixtureDef() = default;
  FixtureDef(const FixtureDef&) = delete;
  FixtureDef& operator=(const FixtureDef&) = delete;
  // Releases the rest of the chain without recursion.
  ~FixtureDef();

  // The next fixture of the same body, or null.
  std::unique_ptr<FixtureDef> next;
  // Friction, restitution, density, sensor flag, filter, user data and shape.
  b2FixtureDef definition;
  // The shape `definition` points at, owned here.
  std::unique_ptr<b2Shape> shape;
  // The fixture's "id", 0 when the file gives none.
  int fixtureId = 0;
};

// One named body: its fixtures in file order and its anchor point as read.
struct BodyDef {
  std::unique_ptr<FixtureDef> fixtures;
  stagekit::Vec2 anchorPoint;
};

class GB2ShapeCache {
 public:
  // The process-wide loader, empty at the first call.
  static GB2ShapeCache* getInstance();

  GB2ShapeCache() = default;
  GB2ShapeCache(const GB2ShapeCache&) = delete;
  GB2ShapeCache& operator=(const GB2ShapeCache&) = delete;

  // Reads the shape file (through the search paths) and adds its bodies, replacing bodies of
  // the same name. False, with a log line, when the file gives nothing at all.
  bool addShapesWithFile(const std::string& path);
  // The same for a document already read.
  bool addShapesWithDictionary(const stagekit::ValueMap& root);

  // Creates on `body` one fixture from each of the named body's records, in order. False,
  // with a log line and nothing created, for a null body, a name never loaded (named once
  // until a file is loaded again, however many bodies ask) or a world in the middle of its
  // step.
  bool addFixturesToBody(b2Body* body, const std::string& name) const;

  // The record of a loaded body, or null.
  const BodyDef* findBody(const std::string& name) const;
  // Forgets every body (ids handed to fixtures as user data stay valid).
  void removeAllShapes() { shapeObjects.clear(); }

  // Every body read so far, by name.
  std::map<std::string, std::unique_ptr<BodyDef>> shapeObjects;
  // The "ptm_ratio" of the file read last; 0 before any.
  float ptmRatio = 0;

 private:
  std::unique_ptr<BodyDef> readBody(const std::string& name, const stagekit::Value& body);
  // Appends to `tail` the records of one fixture entry; false when it added none.
  bool readFixture(const std::string& body, const stagekit::Value& entry,
                   std::unique_ptr<FixtureDef>*& tail);
  // The lasting copy of an id's text, for fixture user data.
  const char* keepIdText(const std::string& text);

  // Names asked for and not loaded, already named in the log.
  mutable std::set<std::string> missingReported_;

  // Texts of every fixture id read, alive as long as the loader, since fixtures made from a
  // replaced record still point at them.
  std::set<std::string> idTexts_;
};

}  // namespace gbox2d
