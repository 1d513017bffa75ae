// Checks a polygon before it reaches Box2D, whose polygon builder asserts on bad input: the
// points must be finite and within reach, weld to at least three distinct corners, and enclose
// a real area. A good polygon is handed over as its convex hull, counter-clockwise, without
// collinear or near-duplicate corners, so Box2D's own hull step gets nothing to reject.
#pragma once

#include <string>
#include <vector>

#include <box2d/b2_math.h>

namespace physics {

// The largest coordinate, in metres, a shape point may have (a generous bound: the games'
// worlds span a few hundred metres).
inline constexpr float kMaxShapeCoordinate = 100000.0f;

// The convex hull of `points` ready for b2PolygonShape::Set, in `hull`; false with a reason
// in `why` when the points do not make a polygon Box2D accepts (fewer than 3 or more than
// b2_maxPolygonVertices given, a point not finite or out of reach, fewer than 3 corners once
// near-duplicates and collinear points are dropped, or an area too small to hold mass).
bool convexHullForBox2D(const std::vector<b2Vec2>& points, std::vector<b2Vec2>& hull,
                        std::string& why);

}  // namespace physics
