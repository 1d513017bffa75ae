// The numbers of the number-sum game (SumOn_Playarea): pictures, places, tags, z-orders,
// timings and the four board layouts, each named once. Positions are design points (768 x
// 1024, y up).
#pragma once

#include <array>

#include "stagekit/Geometry.h"

namespace SumOnLayout {

inline constexpr const char* kBackground = "sumon_minigame_bg.png";
inline constexpr stagekit::Vec2 kBackgroundPosition{384, 512};
inline constexpr const char* kTargetPanel = "sumon_target.png";
inline constexpr stagekit::Vec2 kTargetPanelPosition{384, 851};
// The target number inside its panel, at (width / 1.6, height / 2.25) of the panel.
inline constexpr const char* kNumberFont = "font.fnt";
inline constexpr int kTargetLineWidth = 10110;
inline constexpr float kTargetXDivisor = 1.6f;
inline constexpr float kTargetYDivisor = 2.25f;
inline constexpr float kTargetScale = 0.5f;
// The target's pulse when a new one is shown: to 0.6 and back to 0.5, 0.3 s each.
inline constexpr float kTargetPulseScale = 0.6f;
inline constexpr float kTargetPulseSeconds = 0.3f;

// The world: gravity in m/s², the step's velocity and position iterations.
inline constexpr stagekit::Vec2 kGravity{0, -10};
inline constexpr int kVelocityIterations = 3;
inline constexpr int kPositionIterations = 2;

// The hidden grid marker: its place is the grid origin, its picture size the cell.
inline constexpr const char* kBoxPicture = "Color_box1.png";
inline constexpr stagekit::Vec2 kGridMarkerPosition{188, 370};

// One board: columns x rows of cells from an origin, inside four edges (floor, left wall, top,
// right wall), each from one point to another.
struct Edge {
  stagekit::Vec2 from;
  stagekit::Vec2 to;
};
struct BoardLayout {
  int columns;
  int rows;
  stagekit::Vec2 origin;
  std::array<Edge, 4> edges;
};
// Layouts 1 to 4, drawn with equal chances. Layout 2 frames a box 1024 wide and 768 high.
inline constexpr std::array<BoardLayout, 4> kLayouts{{
    {3,
     3,
     {80, 370},
     {{{{0, 300}, {768, 300}},
       {{0, 0}, {0, 768}},
       {{0, 1024}, {768, 1024}},
       {{768, 1024}, {768, 0}}}}},
    {4,
     3,
     {0, 345},
     {{{{0, 300}, {1024, 300}},
       {{0, 0}, {0, 768}},
       {{0, 768}, {1024, 768}},
       {{1024, 768}, {1024, 0}}}}},
    {4,
     4,
     {0, 320},
     {{{{0, 200}, {768, 200}},
       {{0, 0}, {0, 1024}},
       {{0, 1024}, {768, 1024}},
       {{768, 1024}, {768, 0}}}}},
    {3,
     4,
     {80, 370},
     {{{{0, 200}, {768, 200}},
       {{0, 0}, {0, 768}},
       {{0, 1024}, {768, 1024}},
       {{768, 1024}, {768, 0}}}}},
}};
// The board edges' collision group.
inline constexpr int kEdgeGroup = -1;

// Boxes: tags 10001 upward, z 3; their flying copies: tags 201 upward (box tag - 9800).
inline constexpr int kFirstBoxTag = 10000;
inline constexpr int kFirstCopyTag = 200;
inline constexpr int kCopyTagOffset = kFirstBoxTag - kFirstCopyTag;
inline constexpr int kBoxZ = 3;
inline constexpr int kBoxSlots = 501;
inline constexpr int kLabelSlots = 500;
// The number on a box (and on its copy): line width 10, z 20001, scale 0.8 of the mean factor.
inline constexpr int kBoxLineWidth = 10;
inline constexpr int kBoxLabelZ = 20001;
inline constexpr float kBoxLabelScale = 0.8f;

// Selection shows in a box's opacity.
inline constexpr int kNormalOpacity = 255;
inline constexpr int kSelectedOpacity = 100;
inline constexpr int kClearedOpacity = 0;

// Targets: the first is drawn from the first eight boxes made; each sums three shuffled slots
// of a 100-slot array.
inline constexpr int kTargetSlots = 100;
inline constexpr int kFirstTargetRange = 8;
inline constexpr int kTargetTerms = 3;

// A match: each cleared box is worth 2 points; taps rest 1.5 s; the next target comes 1.0 s
// after it; a cleared box's copy jumps 800 down (500 high, one jump) while turning 360 degrees
// in 1.0 s, at z 1000.
inline constexpr int kPointsPerBox = 2;
inline constexpr float kTapRestSeconds = 1.5f;
inline constexpr float kNextTargetSeconds = 1.0f;
inline constexpr float kCopyFlightSeconds = 1.0f;
inline constexpr float kCopyDrop = 800;
inline constexpr float kCopyJumpHeight = 500;
inline constexpr float kCopyTurnDegrees = 360;
inline constexpr int kCopyZ = 1000;

inline constexpr const char* kTapParticle = "Tap_on_number_particale.plist";
inline constexpr const char* kPressSound = "number press.mp3";
inline constexpr const char* kClearSound = "Partical.mp3";

}  // namespace SumOnLayout
