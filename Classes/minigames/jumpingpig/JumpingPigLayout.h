// The jumping pig's numbers: the river's pieces and how they are laid, the hop, the landing,
// slide and crack rules, tilt steering, timings and sounds.
#pragma once

#include <array>

#include "stagekit/Geometry.h"

namespace JumpingPigLayout {

using stagekit::Vec2;

// The river scrolls as one layer of this size.
inline constexpr stagekit::Size kWorldSize{768, 15000};
inline constexpr const char* kBackgroundPicture = "jumpingPig_bg.png";
inline constexpr int kBackgroundTileCount = 15;
inline constexpr Vec2 kFirstBackgroundTile{384, 895};
inline constexpr const char* kStartBankPicture = "jump-bg.png";
// The start bank, the splash and the pig all begin here; the pig stays here on the screen.
inline constexpr Vec2 kStartPoint{380, 146};

// Wooden tiles, each with four cracks (fractions of the tile picture's size, as divisors) and
// an exit marker above it; all wait off the river until the river is laid.
inline constexpr const char* kTilePicture = "jumping_tiles.png";
inline constexpr const char* kCrackPicture = "jumpingPig_crack.png";
inline constexpr const char* kExitPicture = "hidden.png";
inline constexpr int kTileCount = 7;
inline constexpr Vec2 kWaitingPoint{3830, 146};
struct CrackPoint {
  float widthDivisor;
  float heightDivisor;
};
inline constexpr std::array<CrackPoint, 4> kCracks{{{1.5f, 2}, {1.5f, 1.2f}, {2.5f, 1.5f}, {3, 4}}};
inline constexpr float kExitAboveTile = 400;

// Stones zig-zag 300 across and 200 up; every tenth stone's place takes a tile 901 above the
// stone before it, and the stone after a tile stands 701 above the tile.
inline constexpr const char* kStonePicture = "jumping_stone_1.png";
inline constexpr const char* kLandedStonePicture = "jumping_stone_2.png";
inline constexpr const char* kRipplePicture = "jumping_stone_4.png";
inline constexpr int kStoneCount = 70;
inline constexpr Vec2 kFirstStone{537, 513};
inline constexpr float kStoneMinScale = 0.7f;
inline constexpr float kStoneScaleSpread = 0.3f;
inline constexpr int kStonesPerGroup = 10;
inline constexpr float kStoneStepX = 300;
inline constexpr float kStoneStepY = 200;
inline constexpr float kTileAboveStone = 901;
inline constexpr float kStoneAboveTile = 701;

inline constexpr const char* kSplashPicture = "jumpingpig_water_6.png";
inline constexpr const char* kSplashFrameFormat = "jumpingpig_water_%d.png";
inline constexpr int kSplashFrames = 6;
inline constexpr float kSplashFrameSeconds = 0.1f;

// The hop: grow, shrink, land (the landing test) every second, the legs running beside it.
inline constexpr const char* kPigPicture = "Pig_character1.png";
inline constexpr const char* kPigFrameFormat = "Pig_character%d.png";
inline constexpr int kPigFrames = 4;
inline constexpr float kPigFrameSeconds = 0.5f;
inline constexpr float kHopHighScale = 1.1f;
inline constexpr float kHopLowScale = 0.7f;
inline constexpr float kHopHalfSeconds = 0.5f;

// A landing: the stone dips by this scale and back; the ripple grows and hides.
inline constexpr float kStoneDip = 0.1f;
inline constexpr float kStoneDipSeconds = 0.1f;
inline constexpr float kRippleScale = 1.5f;
inline constexpr float kRippleSeconds = 0.5f;
// A landing scores when the river has moved more than this since the last scoring landing.
inline constexpr float kScoringDistance = 120;
inline constexpr int kPointsPerLanding = 2;
// A tile this far ahead of the pig starts a slide.
inline constexpr float kSlideReach = 400;
// A miss sinks the pig only once the river has moved this far down.
inline constexpr float kSafeBankDepth = -130;

inline constexpr float kFallShrinkSeconds = 0.1f;
inline constexpr float kGameOverDelay = 1.0f;
// One reading of tilt moves the pig and the river by this many units per g over 0.1 s.
inline constexpr float kTiltUnits = 150;
inline constexpr float kTiltMoveSeconds = 0.1f;

inline constexpr float kCountdownPeriod = 0.75f;

inline constexpr const char* kLandingSound = "break wood jump.mp3";
inline constexpr const char* kSlideSound = "pig_slide.mp3";
inline constexpr const char* kFallSound = "pig falled in water.mp3";

}  // namespace JumpingPigLayout
