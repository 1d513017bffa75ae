/*
 * Turns a property-list document into chains of fixture definitions kept by body name, and creates
 * a named chain's fixtures on a live Box2D body on request. Reading goes downward, from file to
 * root dictionary to body to fixture entry, and each level skips what it cannot use and lets its
 * siblings go on. The metadata comes first because it sets the ratio that the shape points and
 * radii are divided by. Each fixture entry appends its records at the tail of its body's chain.
 * Adding fixtures later only reads those records, so one load serves many bodies.
 */
#include "minigames/physics/GB2ShapeCache-x.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "minigames/physics/ConvexPolygon.h"
#include "minigames/physics/ShapeFileValues.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Log.h"

using stagekit::Value;
using stagekit::ValueMap;

namespace gbox2d {
namespace {
constexpr const char* kTag = "GB2ShapeCache";

// The keys every fixture entry must have, whatever its type.
constexpr const char* kFixtureKeys[] = {
    "filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction", "density",
    "restitution",         "isSensor",        "fixture_type"};

// A point or radius of the file in metres; false when it leaves what Box2D can take.
bool toMeters(double pixels, float ratio, float& meters) {
  // The bound is checked in double before narrowing, so the cast to float is only made on values
  // it can hold. The finite test is needed beside it because NaN would pass the comparison. With a
  // ratio of 32, 64 pixels give 2 metres, while 6400000 pixels give 200000 and are refused.
  const double m = pixels / ratio;
  if (!std::isfinite(m) || std::fabs(m) > physics::kMaxShapeCoordinate) return false;
  meters = static_cast<float>(m);
  return true;
}

}  // namespace

// Each pass moves the second record out of the first before the first is deleted, so a deleted
// record has an empty `next` and its own loop ends at once. Default destruction would nest one
// call per record.
FixtureDef::~FixtureDef() {
  while (next) next = std::move(next->next);
}

GB2ShapeCache* GB2ShapeCache::getInstance() {
  static GB2ShapeCache instance;
  return &instance;
}

// The pointer leads into the cache: removeAllShapes, or a later load that replaces this name,
// destroys the record behind it.
const BodyDef* GB2ShapeCache::findBody(const std::string& name) const {
  const auto it = shapeObjects.find(name);
  return it == shapeObjects.end() ? nullptr : it->second.get();
}

bool GB2ShapeCache::addShapesWithFile(const std::string& path) {
  missingReported_.clear();  // a name still missing after this load is named again, once
  stagekit::FileUtils* files = stagekit::FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(path);
  if (full.empty()) {
    SK_LOGE(kTag, "Shape-file not found: %s", path.c_str());
    return false;
  }
  const ValueMap root = files->getValueMapFromFile(full);
  // Only emptiness is tested, so a readable file holding an empty dictionary counts as a failure
  // too.
  if (root.empty()) {
    // The file reader has named the file and said what is wrong with it.
    SK_LOGE(kTag, "plist file empty or not existing: no shapes read");
    return false;
  }
  return addShapesWithDictionary(root);
}

// Adds to what is already loaded: bodies this document does not name stay as they were.
bool GB2ShapeCache::addShapesWithDictionary(const ValueMap& root) {
  const Value* metadata = findKey(root, "metadata");
  if (!metadata || metadata->getType() != Value::Type::MAP) {
    SK_LOGE(kTag, "shape file without \"metadata\": nothing read");
    return false;
  }
  int64_t format = 0;
  if (!readInteger(metadata->asValueMap(), "format", format) || format != 1) {
    SK_LOGW(kTag, "Format not supported: read as format 1");
  }
  double ratio = 0;
  // The ratio is tested as the float it will be stored as: 1e-60 is above 0 as a double but
  // becomes 0 as a float, and dividing by it would give no usable length.
  if (!readReal(metadata->asValueMap(), "ptm_ratio", ratio) || !(static_cast<float>(ratio) > 0) ||
      !std::isfinite(static_cast<float>(ratio))) {
    SK_LOGE(kTag, "shape file without a positive \"ptm_ratio\": nothing read");
    return false;
  }
  // Must be set before the bodies are read, since readFixture divides by it. Records built earlier
  // already hold metres, so a file with another ratio does not disturb them.
  ptmRatio = static_cast<float>(ratio);

  const Value* bodies = findKey(root, "bodies");
  if (!bodies) return true;
  if (bodies->getType() != Value::Type::MAP) {
    SK_LOGE(kTag, "\"bodies\" is not a dictionary: no body read");
    return true;
  }
  for (const auto& [name, body] : bodies->asValueMap()) {
    // The map is touched only once the entry has been read, so an unreadable body leaves an older
    // one of that name in place.
    if (std::unique_ptr<BodyDef> def = readBody(name, body)) shapeObjects[name] = std::move(def);
  }
  return true;
}

// A body with an anchor but no usable fixture is still returned: its name is then known, and
// addFixturesToBody succeeds for it while creating nothing.
std::unique_ptr<BodyDef> GB2ShapeCache::readBody(const std::string& name, const Value& body) {
  stagekit::Vec2 anchor;
  if (body.getType() != Value::Type::MAP || !readPoint(body.asValueMap(), "anchorpoint", anchor)) {
    SK_LOGE(kTag, "body %s has no \"anchorpoint\" point: skipped", name.c_str());
    return nullptr;
  }
  auto def = std::make_unique<BodyDef>();
  def->anchorPoint = anchor;
  const Value* fixtures = findKey(body.asValueMap(), "fixtures");
  if (fixtures && fixtures->getType() != Value::Type::VECTOR) {
    SK_LOGE(kTag, "body %s: \"fixtures\" is not an array: no fixture read", name.c_str());
  } else if (fixtures) {
    // `tail` points at the empty link where the next record goes. readFixture moves it on through
    // the reference, which keeps file order without walking the chain; a skipped entry leaves it
    // where it was.
    std::unique_ptr<FixtureDef>* tail = &def->fixtures;
    for (const Value& entry : fixtures->asValueVector()) readFixture(name, entry, tail);
  }
  return def;
}

// Everything the entry's shapes share is read and checked before a shape is built, so an entry
// refused for its keys or numbers appends nothing.
bool GB2ShapeCache::readFixture(const std::string& body, const Value& entry,
                                std::unique_ptr<FixtureDef>*& tail) {
  if (entry.getType() != Value::Type::MAP) {
    SK_LOGE(kTag, "body %s: a fixture entry is not a dictionary: skipped", body.c_str());
    return false;
  }
  const ValueMap& f = entry.asValueMap();
  // Must stay ahead of the reads below: the lookups of "fixture_type" use findKey's result without
  // a null test.
  for (const char* key : kFixtureKeys) {
    if (!findKey(f, key)) {
      SK_LOGE(kTag, "body %s: a fixture lacks \"%s\": skipped", body.c_str(), key);
      return false;
    }
  }
  int64_t category = 0, mask = 0, group = 0, sensor = 0;
  double friction = 0, density = 0, restitution = 0;
  const std::string type = findKey(f, "fixture_type")->asString();
  if (!readInteger(f, "filter_categoryBits", category) ||
      !readInteger(f, "filter_maskBits", mask) || !readInteger(f, "filter_groupIndex", group) ||
      !readInteger(f, "isSensor", sensor) || !readReal(f, "friction", friction) ||
      !readReal(f, "density", density) || !readReal(f, "restitution", restitution) ||
      findKey(f, "fixture_type")->getType() != Value::Type::STRING) {
    SK_LOGE(kTag, "body %s: a fixture has a value of the wrong kind: skipped", body.c_str());
    return false;
  }
  if (friction < 0 || density < 0 || restitution < 0) {
    SK_LOGE(kTag, "body %s: a fixture has a negative friction, density or restitution: skipped",
            body.c_str());
    return false;
  }

  b2FixtureDef common;
  // Only the low 16 bits fit Box2D's filter fields, so -1 and 65535 both give 0xFFFF.
  common.filter.categoryBits = static_cast<uint16>(category & 0xFFFF);
  common.filter.maskBits = static_cast<uint16>(mask & 0xFFFF);
  // The low 16 bits are taken as a signed number, so -1 is masked to 65535 and comes back as -1.
  // The sign matters: Box2D never lets fixtures of one negative group collide and always lets
  // those of one positive group.
  common.filter.groupIndex = static_cast<int16>(static_cast<uint16>(group & 0xFFFF));
  common.friction = static_cast<float>(friction);
  common.density = static_cast<float>(density);
  common.restitution = static_cast<float>(restitution);
  common.isSensor = sensor != 0;
  int fixtureId = 0;
  if (const Value* id = findKey(f, "id")) {
    int64_t number = 0;
    if (!readInteger(f, "id", number)) {
      SK_LOGE(kTag, "body %s: a fixture's \"id\" is not a number: skipped", body.c_str());
      return false;
    }
    // An oversized id stops at the limit instead of wrapping: 3000000000 becomes 2147483647.
    fixtureId = static_cast<int>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
    // User data carries the address of the id's text, not its number, so whoever reads it must
    // cast it back to a `const char*`.
    common.userData.pointer = reinterpret_cast<uintptr_t>(keepIdText(id->asString()));
  }

  // Each record gets its own copy of the common values. The raw shape pointer is taken before the
  // move that empties `shape`; the shape itself stays put on the heap, so the pointer remains
  // valid.
  auto append = [&](std::unique_ptr<b2Shape> shape) {
    auto record = std::make_unique<FixtureDef>();
    record->definition = common;
    record->definition.shape = shape.get();
    record->shape = std::move(shape);
    record->fixtureId = fixtureId;
    *tail = std::move(record);
    tail = &(*tail)->next;
  };

  if (type == "POLYGON") {
    const Value* polygons = findKey(f, "polygons");
    if (!polygons) return false;
    if (polygons->getType() != Value::Type::VECTOR) {
      SK_LOGE(kTag, "body %s: \"polygons\" is not an array: skipped", body.c_str());
      return false;
    }
    bool added = false;
    for (const Value& polygon : polygons->asValueVector()) {
      std::vector<b2Vec2> points;
      bool readable = polygon.getType() == Value::Type::VECTOR;
      for (const Value& text : polygon.asValueVector()) {
        stagekit::Vec2 p;
        b2Vec2 m(0, 0);
        // Once one point fails, `readable` stays false and the remaining texts are not parsed. The
        // zero points still pushed are never used, because the hull step is then not reached.
        readable = readable && readPoint(text, p) && toMeters(p.x, ptmRatio, m.x) &&
                   toMeters(p.y, ptmRatio, m.y);
        points.push_back(m);
      }
      std::vector<b2Vec2> hull;
      std::string why = "a point is not a finite \"{x,y}\"";
      if (!readable || !physics::convexHullForBox2D(points, hull, why)) {
        SK_LOGE(kTag, "body %s: a polygon is skipped: %s", body.c_str(), why.c_str());
        // Only this polygon is dropped: of three with a bad second one, two become fixtures and
        // the entry counts as added.
        continue;
      }
      auto shape = std::make_unique<b2PolygonShape>();
      shape->Set(hull.data(), static_cast<int32>(hull.size()));
      append(std::move(shape));
      added = true;
    }
    return added;
  }
  if (type == "CIRCLE") {
    const Value* circle = findKey(f, "circle");
    double radius = 0;
    stagekit::Vec2 centre;
    float r = 0;
    b2Vec2 c(0, 0);
    if (!circle || circle->getType() != Value::Type::MAP ||
        !readReal(circle->asValueMap(), "radius", radius) ||
        !readPoint(circle->asValueMap(), "position", centre)) {
      SK_LOGE(kTag, "body %s: a circle lacks its \"radius\" or \"position\": skipped",
              body.c_str());
      return false;
    }
    // The sign is checked after conversion because a tiny positive radius can become 0 as a float.
    if (!toMeters(radius, ptmRatio, r) || !(r > 0) || !toMeters(centre.x, ptmRatio, c.x) ||
        !toMeters(centre.y, ptmRatio, c.y)) {
      SK_LOGE(kTag, "body %s: a circle of radius %g or its centre is unusable: skipped",
              body.c_str(), radius);
      return false;
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = r;
    shape->m_p = c;
    append(std::move(shape));
    return true;
  }
  // The type names are compared exactly, so "polygon" in lower case ends here.
  SK_LOGE(kTag, "Unknown fixtureType %s in body %s: skipped", type.c_str(), body.c_str());
  return false;
}

// Equal texts share one copy, and a set's elements do not move when others are inserted, so
// pointers handed out earlier stay good.
const char* GB2ShapeCache::keepIdText(const std::string& text) {
  return idTexts_.insert(text).first->c_str();
}

bool GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
  if (!body) {
    SK_LOGE(kTag, "no body to put the fixtures of %s on", name.c_str());
    return false;
  }
  const BodyDef* def = findBody(name);
  if (!def) {
    // A game asks for its shapes on every body it makes: the first ask says so.
    if (missingReported_.insert(name).second) {
      SK_LOGE(kTag, "no shape named %s was loaded: bodies of that name get no fixtures",
              name.c_str());
    }
    return false;
  }
  // Box2D locks the world during a step, contact callbacks included, and refuses new fixtures
  // then. Testing before the loop keeps the call all or nothing.
  if (body->GetWorld()->IsLocked()) {
    SK_LOGE(kTag, "the world is stepping: the fixtures of %s are not added", name.c_str());
    return false;
  }
  for (const FixtureDef* f = def->fixtures.get(); f; f = f->next.get()) {
    // Box2D copies the values and clones the shape, so the record stays the loader's and can be
    // used again or replaced while the fixture lives.
    body->CreateFixture(&f->definition);
  }
  return true;
}

}  // namespace gbox2d
