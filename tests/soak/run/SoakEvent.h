// One soak event: a gesture or trip spread over frames, each frame a list of inputs queued
// before that frame's step.
#pragma once

#include <string>
#include <vector>

#include "stagekit/Geometry.h"

namespace soak {

struct Input {
  enum class Kind { Down, Move, Up, Cancel, Back, Tilt, Background, Foreground };
  Kind kind = Kind::Down;
  int finger = 0;
  stagekit::Vec2 point;        // design coordinates (touches)
  double x = 0, y = 0, z = 0;  // g (tilts)

  // An input with nothing but its kind (the back key, the trips).
  static Input of(Kind kind) {
    Input in;
    in.kind = kind;
    return in;
  }
};

struct SoakEvent {
  std::string text;  // what the trail shows
  std::vector<std::vector<Input>> frames;
};

}  // namespace soak
