// The tests' one fixed-step clock: a frame is 1/60 s, and a span of seconds is the whole number of
// frames nearest to it (a half frame rounds up). The Harness steps by it; fixtures that own a bare
// director (the application core's, the JNI suite's) step theirs through the same two helpers.
// Header-only.
#pragma once

#include <cmath>

#include "stagekit/Director.h"

namespace stagekit::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Whole frames covering `seconds`, rounded to the nearest frame.
inline int framesFor(double seconds) {
  return static_cast<int>(std::lround(seconds * 60.0));
}

// Steps `director` by `frames` frames of kFrame.
inline void stepFrames(Director& director, int frames) {
  for (int i = 0; i < frames; ++i) director.step(kFrame);
}

}  // namespace stagekit::test
