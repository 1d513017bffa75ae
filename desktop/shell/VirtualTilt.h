// The tilt a desktop player gives with keys, a right-button drag or a stick, in g, with the
// axes of the phone's accelerometer as the game reads it: +x tilts the right edge down, +y
// tilts the top edge down (away from the player), and z follows so the vector's length is 1.
//
// The keyboard ramps: while a key is held its axis moves towards the key's side at
// `rampRate` g a second, up to `maxTilt` (so a tap gives a small tilt and holding 0.67 s gives
// the full one at the defaults); an axis no key holds returns to 0 at `returnRate` g a second.
// Left/right keys drive x, up/down drive y; opposite keys held together cancel. A held value
// (the script's tilt, a stick, a right-button drag) is set at once and stays until changed;
// a key pressed on an axis takes that axis back from the held value.
#pragma once

#include "stagekit/Geometry.h"

namespace desktop {

struct TiltRamp {
  float rampRate = 1.5f;    // g a second while a key is held
  float returnRate = 3.0f;  // g a second back to level once released
  float maxTilt = 1.0f;     // the most a key gives, in g
};

class VirtualTilt {
 public:
  enum class Key { Left, Right, Up, Down };

  explicit VirtualTilt(TiltRamp ramp = {}) : ramp_(ramp) {}

  // A tilt key goes down or up.
  void setKey(Key key, bool down);
  // Sets the tilt on both axes at once; it stays until changed.
  void hold(stagekit::Vec2 tilt);
  // Lets go of a held tilt: the axes not driven by keys return to level.
  void releaseHold();
  // Moves the ramps on by dt seconds.
  void advance(float dt);

  // The tilt in g (x, y).
  stagekit::Vec2 getTilt() const { return tilt_; }
  // The z component that goes with the tilt: -sqrt(1 - x^2 - y^2), 0 past a full tilt (the
  // phone lying face up reads z = -1).
  float getZ() const;
  // True when anything tilts: a key held, a value held or an axis not yet back to level.
  bool isActive() const;
  const TiltRamp& getRamp() const { return ramp_; }

 private:
  struct Axis {
    bool negativeKey = false, positiveKey = false;
    bool held = false;
    float value = 0;
  };
  void advanceAxis(Axis& axis, float dt) const;

  TiltRamp ramp_;
  Axis x_, y_;
  stagekit::Vec2 tilt_;
};

}  // namespace desktop
