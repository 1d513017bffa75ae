// The bicycle race's numbers: pictures, design positions, z-orders, tags, lanes and timings.
#pragma once

#include <array>

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace BicycleLayout {

using stagekit::Vec2;

// The background strip: four tiles in their own layer, the second and fourth mirrored; a tile
// whose x reaches the wrap line goes back behind the tile before it.
inline constexpr const char* kBackgroundPicture = "Bicycle_bg.png";
inline constexpr Vec2 kBackgroundLayerPosition{1, 1};
inline constexpr int kBackgroundLayerZ = 1;
inline constexpr int kBackgroundTileZ = 6;
inline constexpr Vec2 kBackgroundTileAnchor{0, 0.5f};
inline constexpr float kBackgroundTileY = 512;
inline constexpr int kBackgroundTileCount = 4;
inline constexpr float kBackgroundWrapX = -1024;

// The rider, its shadow and wheels.
inline constexpr const char* kRiderPicture = "char_ani_1.png";
inline constexpr const char* kRiderFrameFormat = "char_ani_%d.png";
inline constexpr int kRiderFrameCount = 6;
inline constexpr float kRiderFrameSeconds = 0.1f;
inline constexpr Vec2 kRiderPosition{263, 420};
inline constexpr int kRiderZ = 5;
inline constexpr const char* kShadowPicture = "shadow_race.png";
inline constexpr Vec2 kShadowStart{363, 420};
inline constexpr Vec2 kShadowOffset{-25, -25};
inline constexpr int kShadowZ = 4;
inline constexpr int kShadowTag = 200;
inline constexpr const char* kFrontWheelPicture = "fornt-tyr.png";
inline constexpr Vec2 kFrontWheelPosition{306, 340};
inline constexpr const char* kBackWheelPicture = "back-tyr.png";
inline constexpr Vec2 kBackWheelPosition{227, 340};
inline constexpr int kWheelZ = 4;
inline constexpr float kWheelTurnDegrees = 90;
inline constexpr float kWheelTurnSeconds = 0.1f;
// Wheels stand this far below the rider after a lane change.
inline constexpr float kWheelDrop = 75;

// The lane buttons: each alone in a menu, its foot at the menu's origin.
inline constexpr const char* kUpPicture = "L10_Up.png";
inline constexpr const char* kDownPicture = "L10_Down.png";
inline constexpr Vec2 kUpMenuPosition{160, 140};
inline constexpr Vec2 kDownMenuPosition{634, 140};
inline constexpr Vec2 kLaneButtonAnchor{0.5f, 0};
inline constexpr int kLaneButtonZ = 30;
inline constexpr float kLaneButtonSquashY = 0.9f;
inline constexpr float kLaneButtonSquashSeconds = 0.1f;
inline constexpr float kLaneStep = 140;

// Lanes 1 (bottom) to 3 (top): the object y and the window on an object's y in which a rider of
// that lane meets it. Lane 2's upper bound is inclusive, the others' are not.
struct Lane {
  float objectY;
  float windowLow;
  float windowHigh;
  bool highInclusive;
};
inline constexpr std::array<Lane, 3> kLanes{{
    {350, 299, 355, false},
    {505, 454, 505, true},
    {655, 604, 656, false},
}};
inline constexpr int kBottomLane = 1;
inline constexpr int kTopLane = 3;

// Objects on the road, each kind with its own running tags.
inline constexpr const char* kHurdlePictureFormat = "L10_Hurdle_%d.png";
inline constexpr const char* kWatchPicture = "L10_Watch.png";
inline constexpr const char* kArrowPicture = "L10_aRROW.png";
inline constexpr int kObjectZ = 3;
inline constexpr int kMetObjectZ = 15;
inline constexpr int kFirstHurdleTag = 10000;
inline constexpr int kFirstWatchTag = 20000;
inline constexpr int kFirstArrowTag = 30000;
inline constexpr Vec2 kFirstHurdlePosition{2024, 350};
inline constexpr Vec2 kParkedPosition{-1000000, 1000000};
// New hurdles lie this far beyond the newest; watches and arrows 200 to 800 beyond the hurdle.
inline constexpr float kHurdleSpacing = 1400;
inline constexpr float kPickupMinAhead = 200;
inline constexpr float kPickupSpread = 600;
// A met hurdle turns over and drops below its lane.
inline constexpr float kHurdleTurnDegrees = 180;
inline constexpr float kHurdleTurnSeconds = 0.5f;
inline constexpr float kHurdleDrop = 100;
inline constexpr float kHurdleDropSeconds = 0.1f;

// Objects this far behind the left edge are removed and their tags retired; generation waits
// while the newest hurdle lies beyond the generation limit. Neither changes what the screen
// shows or what the score counts.
inline constexpr float kRetireX = -1000;
inline constexpr float kGenerationLimitX = 768 + 4 * kHurdleSpacing;
// What a race can have out at once of each kind, made when the race is: hurdles 1400 apart from
// the retiring line to one spacing past the generation limit (7), one more for the half second
// between retirements; a watch or an arrow at most one a hurdle.
inline constexpr int kMostOfAKindOut = 10;

// The scroll: every step starts a move of its distance; the speed-up step runs beside the
// normal one.
inline constexpr float kScrollPeriod = 0.19f;
inline constexpr float kScrollMoveSeconds = 0.2f;
inline constexpr float kScrollDistance = 200;
inline constexpr float kSpeedUpDistance = 220;
inline constexpr float kSpeedUpSeconds = 5.0f;
inline constexpr float kGeneratePeriod = 0.2f;
inline constexpr float kCheckPeriod = 0.1f;
inline constexpr float kScorePeriod = 0.5f;
inline constexpr float kCountdownPeriod = 1.0f;
// Scroll moves running at once: a step's move outlasts the step period, so two steps' moves
// overlap on each tile and object, and a speed-up runs its own steps beside them.
inline constexpr int kScrollMovesAtOnce = 2 * 2 * (kBackgroundTileCount + 3 * kMostOfAKindOut);

// The watch's bonus and the label that rises from it.
inline constexpr int kWatchBonusSeconds = 4;
inline constexpr const char* kTimeBonusFormat = "+4 \n %s";
inline constexpr const char* kTimeBonusKey = "seconds";
inline constexpr const char* kTimeBonusFont = "Brady Bunch Remastered";
inline constexpr float kTimeBonusSize = 50;
inline constexpr stagekit::Color3B kTimeBonusColor{255, 255, 0};
inline constexpr int kTimeBonusZ = 26;
inline constexpr float kTimeBonusStartScale = 0.5f;
inline constexpr float kTimeBonusRiseSeconds = 0.5f;
inline constexpr float kTimeBonusRise = 100;
inline constexpr float kTimeBonusHoldSeconds = 0.1f;

inline constexpr const char* kLaneSound = "number press.mp3";
inline constexpr const char* kHurdleSound = "Cycle passing.mp3";
inline constexpr const char* kWatchSound = "time collect.mp3";

inline constexpr int kStartSeconds = 60;
inline constexpr float kBackKeyDelay = 2.0f;

}  // namespace BicycleLayout
