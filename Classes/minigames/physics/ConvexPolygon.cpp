#include "minigames/physics/ConvexPolygon.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

namespace physics {
namespace {

// Corners closer than this are one corner (Box2D welds at half its linear slop; we weld
// further so its welding never drops one of ours).
constexpr float kWeldDistance = 2.0f * b2_linearSlop;
// Each edge must be at least this long, and the area at least this large (square metres),
// well above what Box2D's edge and centroid checks demand.
constexpr float kMinEdge = 2.0f * b2_linearSlop;
constexpr float kMinArea = 100.0f * b2_epsilon;

float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool usable(const b2Vec2& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kMaxShapeCoordinate &&
         std::fabs(p.y) <= kMaxShapeCoordinate;
}

// Monotone-chain hull, counter-clockwise, keeping only strict turns.
std::vector<b2Vec2> hullOf(std::vector<b2Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](const b2Vec2& a, const b2Vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  if (pts.size() < 3) return pts;
  std::vector<b2Vec2> hull(2 * pts.size());
  std::size_t k = 0;
  for (const b2Vec2& p : pts) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k - 1);
  return hull;
}

}  // namespace

bool convexHullForBox2D(const std::vector<b2Vec2>& points, std::vector<b2Vec2>& hull,
                        std::string& why) {
  hull.clear();
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
    why = "a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points, not " +
          std::to_string(points.size());
    return false;
  }
  std::vector<b2Vec2> distinct;
  for (const b2Vec2& p : points) {
    if (!usable(p)) {
      why = "a polygon point is not finite or out of reach";
      return false;
    }
    const bool near = std::any_of(distinct.begin(), distinct.end(), [&](const b2Vec2& q) {
      return b2DistanceSquared(p, q) < kWeldDistance * kWeldDistance;
    });
    if (!near) distinct.push_back(p);
  }
  std::vector<b2Vec2> corners = hullOf(distinct);
  // Drop corners that are nearly collinear with their neighbours: a turn whose triangle is
  // thinner than the weld distance is no corner.
  bool dropped = true;
  while (dropped && corners.size() >= 3) {
    dropped = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const b2Vec2& a = corners[(i + corners.size() - 1) % corners.size()];
      const b2Vec2& b = corners[(i + 1) % corners.size()];
      const float base = b2Distance(a, b);
      const float height = base > 0 ? std::fabs(cross(a, corners[i], b)) / base : 0;
      if (height >= kWeldDistance) continue;
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
      dropped = true;
      break;
    }
  }
  if (corners.size() < 3) {
    why = "the polygon is degenerate (fewer than 3 distinct corners)";
    return false;
  }
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const b2Vec2& a = corners[i];
    const b2Vec2& b = corners[(i + 1) % corners.size()];
    if (b2Distance(a, b) < kMinEdge) {
      why = "the polygon has an edge too short";
      return false;
    }
    area += 0.5f * b2Cross(a - corners[0], b - corners[0]);
  }
  if (!(area > kMinArea)) {
    why = "the polygon encloses no area";
    return false;
  }
  hull = std::move(corners);
  return true;
}

}  // namespace physics
