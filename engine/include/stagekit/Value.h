// A dynamically typed value for property lists: null, bool, int, float, string, array,
// dictionary or data.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace stagekit {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using ValueData = std::vector<uint8_t>;

class Value {
 public:
  enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, STRING, VECTOR, MAP, DATA };

  Value() = default;
  explicit Value(bool v) : data_(v) {}
  explicit Value(int v) : data_(int64_t{v}) {}
  explicit Value(int64_t v) : data_(v) {}
  explicit Value(double v) : data_(v) {}
  explicit Value(float v) : data_(double{v}) {}
  explicit Value(std::string v) : data_(std::move(v)) {}
  explicit Value(const char* v) : data_(std::string(v)) {}
  explicit Value(ValueVector v) : data_(std::move(v)) {}
  explicit Value(ValueMap v) : data_(std::move(v)) {}
  explicit Value(ValueData v) : data_(std::move(v)) {}

  Type getType() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return getType() == Type::NONE; }

  // Lenient conversions: numbers and bools convert among themselves, a string is parsed as a
  // number (its leading decimal text; "true"/"yes" read as 1), anything else gives the fallback.
  bool asBool(bool fallback = false) const;
  int asInt(int fallback = 0) const;
  int64_t asInt64(int64_t fallback = 0) const;
  float asFloat(float fallback = 0) const;
  double asDouble(double fallback = 0) const;
  // Numbers are formatted as text; containers and null give the fallback.
  std::string asString(const std::string& fallback = {}) const;

  // Container access; a value of another type gives an empty container.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  const ValueData& asData() const;
  ValueVector& asValueVector();
  ValueMap& asValueMap();

  bool operator==(const Value& o) const { return data_ == o.data_; }
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, ValueVector, ValueMap, ValueData>
      data_;
};

// Looks up a key of a map; returns a null value when absent.
const Value& valueForKey(const ValueMap& map, const std::string& key);

}  // namespace stagekit
