/*
 * Converts a variant value to the type a caller asks for, with a fallback when no conversion
 * exists. Number reads pass through asDouble(), except integers read as integers and booleans read
 * as booleans. Reads of containers never fail: the const forms return shared empty objects, while
 * the non-const forms turn the value into the requested container.
 */
#include "stagekit/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace stagekit {

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueData kEmptyData;
const Value kNull;

bool parseNumber(const std::string& text, double& out) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(begin, &end);
  // Words are tried only when no number could be read. A leading number is enough, so "12px" gives
  // 12, and the words match only in these exact spellings.
  if (end == begin) {
    if (text == "true" || text == "yes" || text == "YES") {
      out = 1;
      return true;
    }
    if (text == "false" || text == "no" || text == "NO") {
      out = 0;
      return true;
    }
    return false;
  }
  out = v;
  return true;
}

int64_t clampToInt64(double v) {
  if (std::isnan(v)) return 0;
  // The limit sits a little below 2^63, because casting a double outside the int64_t range is
  // undefined. Anything from 9.2e18 up becomes the maximum.
  if (v >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}
}  // namespace

double Value::asDouble(double fallback) const {
  switch (getType()) {
    case Type::BOOLEAN:
      return std::get<bool>(data_) ? 1 : 0;
    case Type::INTEGER:
      return static_cast<double>(std::get<int64_t>(data_));
    case Type::FLOAT:
      return std::get<double>(data_);
    case Type::STRING: {
      double v = 0;
      return parseNumber(std::get<std::string>(data_), v) ? v : fallback;
    }
    default:
      return fallback;
  }
}

int64_t Value::asInt64(int64_t fallback) const {
  switch (getType()) {
    case Type::INTEGER:
      // Returned directly, since a detour through double would lose digits above 2^53.
      return std::get<int64_t>(data_);
    case Type::BOOLEAN:
    case Type::FLOAT:
    case Type::STRING: {
      // NaN serves as the mark for "no number", as any ordinary fallback could also be a real
      // value. A stored NaN, or the text "nan", thus gives the fallback too.
      double v = asDouble(std::numeric_limits<double>::quiet_NaN());
      return std::isnan(v) ? fallback : clampToInt64(v);
    }
    default:
      return fallback;
  }
}

int Value::asInt(int fallback) const {
  // The limits below apply to the result, so 3000000000 becomes the largest int instead of
  // wrapping to a negative number.
  int64_t v = asInt64(fallback);
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

float Value::asFloat(float fallback) const {
  return static_cast<float>(asDouble(fallback));
}

bool Value::asBool(bool fallback) const {
  if (getType() == Type::BOOLEAN) return std::get<bool>(data_);
  double v = asDouble(std::numeric_limits<double>::quiet_NaN());
  // Any number other than 0 is true, so the text "0.5" is true and "0" is false.
  return std::isnan(v) ? fallback : v != 0;
}

std::string Value::asString(const std::string& fallback) const {
  switch (getType()) {
    case Type::STRING:
      return std::get<std::string>(data_);
    case Type::BOOLEAN:
      return std::get<bool>(data_) ? "true" : "false";
    case Type::INTEGER:
      return std::to_string(std::get<int64_t>(data_));
    case Type::FLOAT: {
      // std::to_string writes six decimals, so 0.5 becomes "0.500000".
      std::string s = std::to_string(std::get<double>(data_));
      return s;
    }
    default:
      return fallback;
  }
}

const ValueVector& Value::asValueVector() const {
  if (auto* v = std::get_if<ValueVector>(&data_)) return *v;
  return kEmptyVector;
}
const ValueMap& Value::asValueMap() const {
  if (auto* v = std::get_if<ValueMap>(&data_)) return *v;
  return kEmptyMap;
}
const ValueData& Value::asData() const {
  if (auto* v = std::get_if<ValueData>(&data_)) return *v;
  return kEmptyData;
}
ValueVector& Value::asValueVector() {
  // A value of another type is replaced by an empty vector and its old content is lost, so check
  // the type first if it matters.
  if (!std::holds_alternative<ValueVector>(data_)) data_ = ValueVector{};
  return std::get<ValueVector>(data_);
}
ValueMap& Value::asValueMap() {
  if (!std::holds_alternative<ValueMap>(data_)) data_ = ValueMap{};
  return std::get<ValueMap>(data_);
}

const Value& valueForKey(const ValueMap& map, const std::string& key) {
  auto it = map.find(key);
  // Returns a reference into the map, or to the shared kNull for an absent key, so the map's entry
  // must outlive its use.
  return it == map.end() ? kNull : it->second;
}

}  // namespace stagekit
