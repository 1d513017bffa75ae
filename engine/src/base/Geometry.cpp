/*
 * Combines and transforms rectangles, chains and inverts affine transforms, and reads points from
 * text of the form "{x,y}". Rectangles are handled through their minimum and maximum edges and
 * rebuilt as origin plus size. The text side trims blanks at each step and accepts only two
 * complete, finite numbers, reporting failure through an optional flag.
 */
#include "stagekit/Geometry.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace stagekit {

Rect Rect::unionWithRect(const Rect& o) const {
  float minX = std::min(getMinX(), o.getMinX());
  float minY = std::min(getMinY(), o.getMinY());
  float maxX = std::max(getMaxX(), o.getMaxX());
  float maxY = std::max(getMaxY(), o.getMaxY());
  return {minX, minY, maxX - minX, maxY - minY};
}

// A rotation or skew can make any corner the outermost one, so all four are transformed and the
// upright box around them is returned. It may be larger than the transformed shape itself.
Rect AffineTransform::apply(const Rect& r) const {
  Vec2 p[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
               apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// The result applies this transform first and o second. A move by (1, 0) followed by a scale of 2
// gives a tx of 2, while the opposite order would give 1.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
          c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

AffineTransform AffineTransform::invert() const {
  float det = a * d - b * c;
  // A transform that flattens the plane has no inverse. The result sends every point to the same
  // far-off position and avoids a division by zero.
  if (det == 0) return {0, 0, 0, 0, 1e9f, 1e9f};
  float inv = 1.0f / det;
  // For a scale of 2 with tx 10, det is 4, the inverse scale is 0.5 and its tx is -5, so 14 goes
  // back to 2.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

namespace {
std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// One finite number filling the whole text.
bool parseNumber(std::string_view text, float& out) {
  text = trimmed(text);
  if (text.empty() || text.size() > 64) return false;
  // strtof needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  // Rejects trailing text such as "1x", and also "inf", "nan" and numbers too large for a float.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}
}  // namespace

Vec2 pointFromString(std::string_view text, bool* ok) {
  // Cleared first so that every early return counts as a failure. The flag is the only way to tell
  // a parsed "{0,0}" from bad input.
  if (ok) *ok = false;
  text = trimmed(text);
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return Vec2::ZERO;
  text = text.substr(1, text.size() - 2);
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return Vec2::ZERO;
  float x = 0, y = 0;
  // The split is at the first comma, so "{1,2,3}" fails here: "2,3" is not one number.
  if (!parseNumber(text.substr(0, comma), x) || !parseNumber(text.substr(comma + 1), y)) {
    return Vec2::ZERO;
  }
  if (ok) *ok = true;
  return {x, y};
}

}  // namespace stagekit
