// Shape documents for the loader's tests, built as value trees: a valid body named "Ledge"
// with one polygon fixture, which each case then bends.
#pragma once

#include <string>
#include <vector>

#include "stagekit/Value.h"

namespace shape_docs {

using stagekit::Value;
using stagekit::ValueMap;
using stagekit::ValueVector;

inline Value points(const std::vector<std::string>& texts) {
  ValueVector list;
  for (const std::string& t : texts) list.emplace_back(t);
  return Value(list);
}

// A fixture entry with every required key; `type` "POLYGON" gets one square polygon.
inline ValueMap fixture(const std::string& type = "POLYGON") {
  ValueMap f{{"filter_categoryBits", Value(1)},
             {"filter_maskBits", Value(65535)},
             {"filter_groupIndex", Value(0)},
             {"friction", Value(0.6)},
             {"density", Value(1.0)},
             {"restitution", Value(0.25)},
             {"isSensor", Value(0)},
             {"fixture_type", Value(type)}};
  if (type == "POLYGON") {
    f["polygons"] = Value(ValueVector{points({"{-32,-32}", "{32,-32}", "{32,32}", "{-32,32}"})});
  } else if (type == "CIRCLE") {
    f["circle"] = Value(ValueMap{{"radius", Value(16)}, {"position", Value("{0,32}")}});
  }
  return f;
}

inline ValueMap body(const ValueVector& fixtures) {
  return ValueMap{{"anchorpoint", Value("{0.5,0.5}")}, {"fixtures", Value(fixtures)}};
}

inline ValueMap document(const ValueMap& bodies, double ptm = 32, int format = 1) {
  return ValueMap{
      {"metadata", Value(ValueMap{{"format", Value(format)}, {"ptm_ratio", Value(ptm)}})},
      {"bodies", Value(bodies)}};
}

// The valid document: body "Ledge" with one square fixture.
inline ValueMap ledge() {
  return document(ValueMap{{"Ledge", Value(body({Value(fixture())}))}});
}

// The first fixture entry of "Ledge" in a document made by ledge().
inline ValueMap& firstFixture(ValueMap& doc) {
  return doc["bodies"]
      .asValueMap()["Ledge"]
      .asValueMap()["fixtures"]
      .asValueVector()[0]
      .asValueMap();
}

}  // namespace shape_docs
