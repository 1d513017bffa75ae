// Points, sizes, rectangles and 2D affine transforms in design points (y up).
#pragma once

#include <cmath>
#include <string_view>

namespace stagekit {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(Vec2 o) const { return !(*this == o); }

  // Length of the vector.
  float length() const { return std::sqrt(x * x + y * y); }
  float lengthSquared() const { return x * x + y * y; }
  // Distance to another point.
  float distance(Vec2 o) const { return (*this - o).length(); }
  float dot(Vec2 o) const { return x * o.x + y * o.y; }
  float cross(Vec2 o) const { return x * o.y - y * o.x; }
  // Unit vector in the same direction; the zero vector stays zero.
  Vec2 getNormalized() const {
    float l = length();
    return l > 0 ? Vec2{x / l, y / l} : Vec2{};
  }
  // Angle of the vector in radians, counter-clockwise from +x.
  float getAngle() const { return std::atan2(y, x); }
  // Component-wise midpoint.
  Vec2 getMidpoint(Vec2 o) const { return {(x + o.x) / 2, (y + o.y) / 2}; }
  // Bitwise-exact equality within a tolerance.
  bool fuzzyEquals(Vec2 o, float tolerance) const {
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
  }
  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
};
inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};

inline constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(Size o) const { return !(*this == o); }
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  static const Size ZERO;
};
inline constexpr Size Size::ZERO{0, 0};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2; }
  float getMaxY() const { return origin.y + size.height; }
  // True when the box has no area (zero or negative width or height).
  bool isEmpty() const { return !(size.width > 0) || !(size.height > 0); }
  // True when p lies inside or on an edge; an empty box contains nothing.
  bool containsPoint(Vec2 p) const {
    return !isEmpty() && p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() &&
           p.y <= getMaxY();
  }
  // True when the boxes overlap or touch; an empty box meets nothing.
  bool intersectsRect(const Rect& o) const {
    return !isEmpty() && !o.isEmpty() &&
           !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
  }
  // Smallest box holding both.
  Rect unionWithRect(const Rect& o) const;
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

// x' = a x + c y + tx ; y' = b x + d y + ty
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  // Applies the transform to a point.
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Axis-aligned bounds of a transformed rectangle.
  Rect apply(const Rect& r) const;
  // Returns this transform followed by `outer` (outer * this).
  AffineTransform concat(const AffineTransform& outer) const;
  // Inverse; a singular transform inverts to one that maps everything far away, never NaN.
  AffineTransform invert() const;
  // Translation, then rotation, then scale helpers for building transforms.
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

// Reads a point written as property lists write one, "{x,y}" (spaces allowed around the
// numbers, e.g. "{64,-32}", "{ 0.5 , 0.5 }"). Anything else (missing braces or comma, a part
// that is not a whole number, text after the closing brace) gives (0, 0) and, when `ok` is
// given, false in it.
Vec2 pointFromString(std::string_view text, bool* ok = nullptr);

inline constexpr float kPi = 3.14159265358979323846f;
inline float degreesToRadians(float degrees) {
  return degrees * kPi / 180.0f;
}
inline float radiansToDegrees(float radians) {
  return radians * 180.0f / kPi;
}

}  // namespace stagekit
