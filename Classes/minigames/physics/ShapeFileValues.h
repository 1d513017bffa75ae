// Reading the leaves of a shape file: numbers from typed values or from their decimal text,
// and "{x,y}" points. Each reader is strict: a missing key, another kind of value, text that is
// not wholly a number, or a number that is not finite reads as absent.
#pragma once

#include <cstdint>

#include "stagekit/Geometry.h"
#include "stagekit/Value.h"

namespace gbox2d {

// The value under `key`, or null when absent.
const stagekit::Value* findKey(const stagekit::ValueMap& map, const char* key);
// A finite real (an integer, real, bool or decimal text).
bool readReal(const stagekit::ValueMap& map, const char* key, double& out);
// A whole number within 64 bits (a real is cut to its whole part).
bool readInteger(const stagekit::ValueMap& map, const char* key, int64_t& out);
// A point text "{x,y}" with finite coordinates.
bool readPoint(const stagekit::ValueMap& map, const char* key, stagekit::Vec2& out);
bool readPoint(const stagekit::Value& value, stagekit::Vec2& out);

}  // namespace gbox2d
