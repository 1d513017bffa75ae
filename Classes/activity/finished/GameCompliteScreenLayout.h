// The finished-picture screen's numbers: design points of the 768 x 1024 space (scaled by SX
// and SY), pictures and timings.
#pragma once

#include "stagekit/Geometry.h"

namespace GameCompliteLayout {
inline constexpr const char* kReplayPicture = "setting-replay.png";
inline constexpr const char* kSharePicture = "setting_share.png";
inline constexpr stagekit::Vec2 kReplayAt{633, 900};
inline constexpr stagekit::Vec2 kShareAt{125, 900};
inline constexpr int kBackKey = 6;
inline constexpr float kBackKeyDelay = 2.0f;
}  // namespace GameCompliteLayout
