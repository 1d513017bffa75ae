// The design-space factors: positions are authored for a 768 x 1024 portrait screen and a
// W x H window multiplies a design x by sx and a design y by sy; s is their mean.
#pragma once

#include "stagekit/Geometry.h"

struct ScreenScale {
  float sx = 1.0f;
  float sy = 1.0f;
  float s = 1.0f;

  // Portrait (W < H): W / 768 and H / 1024; landscape (W > H): W / 1024 and H / 768;
  // square: W / 1024 and H / 1024.
  static ScreenScale forWindow(const stagekit::Size& window);
  // The factors for the window the director reports now (1, 1, 1 once the design resolution
  // is set, and when there is no director).
  static ScreenScale current();

  // A design point in window units: x times sx, y times sy.
  stagekit::Vec2 point(float x, float y) const { return {x * sx, y * sy}; }
};

// The design size of the game's portrait screen.
inline constexpr float kDesignWidth = 768.0f;
inline constexpr float kDesignHeight = 1024.0f;
