// The physics games' length unit: one metre of the Box2D worlds is 32 design points.
#pragma once

namespace physics {

inline constexpr float kPointsPerMeter = 32.0f;

// Design points to metres, and back.
inline constexpr float toMeters(float points) {
  return points / kPointsPerMeter;
}
inline constexpr float toPoints(float meters) {
  return meters * kPointsPerMeter;
}

}  // namespace physics
