// Writes "Level2PhysicsData.plist": the ledge bodies of the falling game, from the same size
// table that draws the ledge pictures. Points are in pixels from the picture's centre, y up.
#include <cstdio>
#include <string>

#include "HurdleTable.h"
#include "Pack.h"
#include "PlistWriter.h"

namespace assetgen {
namespace {

std::string point(double x, double y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{%g,%g}", x, y);
  return buf;
}

}  // namespace

bool writePhysics(const std::string& outDir) {
  PlistWriter w;
  w.beginDict();
  w.key("bodies");
  w.beginDict();
  for (const Hurdle& h : kHurdles) {
    double hx = h.width / 2.0, hy = h.height / 2.0, b = kHurdleBevel;
    w.key(h.name);
    w.beginDict();
    w.key("anchorpoint");
    w.string("{0.5,0.5}");
    w.key("fixtures");
    w.beginArray();
    w.beginDict();
    w.key("density");
    w.real(0);
    w.key("filter_categoryBits");
    w.integer(1);
    w.key("filter_groupIndex");
    w.integer(0);
    w.key("filter_maskBits");
    w.integer(65535);
    w.key("fixture_type");
    w.string("POLYGON");
    w.key("friction");
    w.real(0.6);
    w.key("isSensor");
    w.integer(0);
    w.key("restitution");
    w.real(0);
    w.key("polygons");
    w.beginArray();
    // One convex octagon: the ledge's box with its corners bevelled like the picture's.
    w.beginArray();
    for (auto [x, y] : {std::pair{-hx + b, -hy},
                        {hx - b, -hy},
                        {hx, -hy + b},
                        {hx, hy - b},
                        {hx - b, hy},
                        {-hx + b, hy},
                        {-hx, hy - b},
                        {-hx, -hy + b}}) {
      w.string(point(x, y));
    }
    w.endArray();
    w.endArray();
    w.endDict();
    w.endArray();
    w.endDict();
  }
  w.endDict();
  w.key("metadata");
  w.beginDict();
  w.key("format");
  w.integer(1);
  w.key("ptm_ratio");
  w.real(32);
  w.endDict();
  w.endDict();
  return writeText(outDir + "/Level2PhysicsData.plist", w.finish());
}

}  // namespace assetgen
