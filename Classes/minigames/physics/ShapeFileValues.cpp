/*
 * Turns single property-list values into checked numbers and points. The map readers look the key
 * up with findKey and hand the value to asReal or the other readPoint, so a missing key and an
 * unusable value both end as false. The output may already have been written when the result is
 * false, so callers must test the result before using it.
 */
#include "minigames/physics/ShapeFileValues.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "stagekit/PlistReader.h"

namespace gbox2d {
namespace {

bool parseDecimal(std::string_view text, double& out) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so without this "+5" would be refused.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Stopping short of the end means trailing text: "12px" parses as 12 but is refused.
  return error == std::errc() && end == text.data() + text.size();
}

bool asReal(const stagekit::Value& value, double& out) {
  using Type = stagekit::Value::Type;
  switch (value.getType()) {
    case Type::INTEGER:
      out = static_cast<double>(value.asInt64());
      break;
    case Type::FLOAT:
      out = value.asDouble();
      break;
    case Type::BOOLEAN:
      out = value.asBool() ? 1.0 : 0.0;
      break;
    case Type::STRING:
      if (!parseDecimal(value.asString(), out)) return false;
      break;
    default:
      return false;
  }
  // from_chars also accepts "inf" and "nan", so text needs this test as much as FLOAT values do.
  return std::isfinite(out);
}

}  // namespace

const stagekit::Value* findKey(const stagekit::ValueMap& map, const char* key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

bool readReal(const stagekit::ValueMap& map, const char* key, double& out) {
  const stagekit::Value* value = findKey(map, key);
  return value && asReal(*value, out);
}

bool readInteger(const stagekit::ValueMap& map, const char* key, int64_t& out) {
  const stagekit::Value* value = findKey(map, key);
  if (!value) return false;
  // Integers skip the double, which would round large values past 2^53.
  if (value->getType() == stagekit::Value::Type::INTEGER) {
    out = value->asInt64();
    return true;
  }
  double real = 0;
  // 2^63 bounds the whole numbers an int64 holds.
  if (!asReal(*value, real) || std::fabs(real) >= 9.2e18) return false;
  // The limit above lies just under 2^63, so this cast cannot overflow; "-2.7" gives -2.
  out = static_cast<int64_t>(std::trunc(real));
  return true;
}

bool readPoint(const stagekit::Value& value, stagekit::Vec2& out) {
  if (value.getType() != stagekit::Value::Type::STRING) return false;
  bool valid = false;
  out = stagekit::parsePoint(value.asString(), &valid);
  return valid && std::isfinite(out.x) && std::isfinite(out.y);
}

bool readPoint(const stagekit::ValueMap& map, const char* key, stagekit::Vec2& out) {
  const stagekit::Value* value = findKey(map, key);
  return value && readPoint(*value, out);
}

}  // namespace gbox2d
