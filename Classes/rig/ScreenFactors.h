// The design-space factors of a window under the names the rig's numbers use: a design x times
// SX, a design y times SY, other nodes scaled by their mean S (the rule is core's ScreenScale).
#pragma once

#include "stagekit/Geometry.h"

namespace rig {

struct ScreenFactors {
  float SX = 1;
  float SY = 1;
  float S = 1;

  // The factors of a W x H window (ScreenScale::forWindow); an empty window gives 1, 1, 1.
  static ScreenFactors forWindow(const stagekit::Size& window);
  // The factors of the window the director reports now.
  static ScreenFactors current();

  // A design point in window units.
  stagekit::Vec2 point(float x, float y) const { return {x * SX, y * SY}; }
};

}  // namespace rig
