/*
 * Turns key flags and held values into a tilt, each axis on its own. setKey only records state and
 * advance does the ramping, while hold also writes tilt_, so its value shows without waiting for
 * an advance.
 */
#include "shell/VirtualTilt.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Moves value towards target by at most step.
float approach(float value, float target, float step) {
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

}  // namespace

void VirtualTilt::setKey(Key key, bool down) {
  Axis& axis = (key == Key::Left || key == Key::Right) ? x_ : y_;
  bool& flag = (key == Key::Left || key == Key::Down) ? axis.negativeKey : axis.positiveKey;
  flag = down;
  // Only this axis leaves the hold; its ramp starts from the held value.
  if (down) axis.held = false;
}

void VirtualTilt::hold(stagekit::Vec2 tilt) {
  x_.held = y_.held = true;
  x_.value = tilt.x;
  y_.value = tilt.y;
  tilt_ = tilt;
}

void VirtualTilt::releaseHold() {
  // The values stay put here; later advances level them, 0.6 g taking 0.2 s at the default rate.
  x_.held = y_.held = false;
}

void VirtualTilt::advance(float dt) {
  advanceAxis(x_, dt);
  advanceAxis(y_, dt);
  tilt_ = {x_.value, y_.value};
}

void VirtualTilt::advanceAxis(Axis& axis, float dt) const {
  // Both keys give 0, so the axis levels at rampRate, not returnRate.
  int side = (axis.positiveKey ? 1 : 0) - (axis.negativeKey ? 1 : 0);
  if (axis.negativeKey || axis.positiveKey) {
    axis.value = approach(axis.value, side * ramp_.maxTilt, ramp_.rampRate * dt);
  } else if (!axis.held) {
    axis.value = approach(axis.value, 0, ramp_.returnRate * dt);
  }
}

float VirtualTilt::getZ() const {
  float level = 1 - tilt_.x * tilt_.x - tilt_.y * tilt_.y;
  // A tilt of (0.6, 0) gives -0.8; (1, 1) would need the root of -1, hence the 0.
  return level > 0 ? -std::sqrt(level) : 0.0f;
}

bool VirtualTilt::isActive() const {
  return x_.negativeKey || x_.positiveKey || y_.negativeKey || y_.positiveKey || x_.held ||
         y_.held || tilt_.x != 0 || tilt_.y != 0;
}

}  // namespace desktop
