// The numbers of the falling game (FallDown): pictures, places, tags, z-orders, timings, the
// physics settings, the sixteen ledge-row patterns and the pickups a ledge may carry, each
// named once. Positions are design points (768 x 1024, y up).
#pragma once

#include <array>
#include <vector>

#include "stagekit/Geometry.h"

namespace FallDownLayout {

// Pictures.
inline constexpr const char* kBackground = "Level2_Bg.png";
inline constexpr unsigned kBackgroundCapacity = 200;
inline constexpr const char* kCharacter = "Level2_Character1.png";
// The blink: these pictures, 0.15 s each, after a pause of 4 to 6 s drawn once.
inline constexpr std::array<const char*, 4> kBlinkFrames{
    "Level2_Character2.png", "Level2_Character3.png", "Level2_Character4.png",
    "Level2_Character1.png"};
inline constexpr float kBlinkFrameSeconds = 0.15f;
inline constexpr float kBlinkPauseMin = 4.0f;
inline constexpr float kBlinkPauseRange = 2.0f;
inline constexpr const char* kSparkles = "sparklesBackgroundAlways.plist";
inline constexpr const char* kStarPicture = "Level2_Star_%d.png";
inline constexpr const char* kCandyPicture = "Level2_Candy%d.png";
inline constexpr const char* kShapeFile = "Level2PhysicsData.plist";

// z-orders and tags.
inline constexpr int kBackgroundZ = 0;
inline constexpr int kLedgeZ = 3;
inline constexpr int kLedgeTag = 10;
inline constexpr int kSparklesZ = 4;
inline constexpr int kPickupZ = 4;
inline constexpr int kFirstPickupTag = 2500;
inline constexpr int kCharacterZ = 16;
inline constexpr int kCharacterTag = 10000;

// The world: gravity at set-up, the step's iterations, and tilt steering (gravity becomes
// (a.x SX 150, -70) for an acceleration a in g).
inline constexpr stagekit::Vec2 kStartGravity{0, -15};
inline constexpr int kVelocityIterations = 15;
inline constexpr int kPositionIterations = 1;
inline constexpr float kTiltGravityPerG = 150;
inline constexpr float kTiltGravityY = -70;

// The shaft walls, from one point to another, in the edges' collision group.
inline constexpr std::array<std::array<stagekit::Vec2, 2>, 2> kWalls{
    {{{{0, -15000}, {0, 1024}}}, {{{768, -15000}, {768, 1024}}}}};
inline constexpr int kWallGroup = -1;

// The character: its start, and its circle (radius = picture height / 2.5 times the mean
// factor).
inline constexpr stagekit::Vec2 kCharacterStart{384, 1000};
inline constexpr float kCharacterRadiusDivisor = 2.5f;
inline constexpr float kCharacterDamping = 1.0f;
inline constexpr float kCharacterFriction = 1.0f;
inline constexpr float kCharacterRestitution = 0.2f;
inline constexpr float kCharacterDensity = 1.0f;
inline constexpr int kCharacterGroup = -10;

// The run: a background tile every 7.0 s (tiles 2 window heights apart, the first two at 0
// and -2 H), a ledge row every 1.0 s; eight rows at set-up from y 500, 180 apart.
inline constexpr float kBackgroundSeconds = 7.0f;
inline constexpr float kRowSeconds = 1.0f;
inline constexpr int kSetUpBackgrounds = 2;
inline constexpr int kSetUpRows = 8;
inline constexpr float kFirstRowY = 500;
inline constexpr float kRowSpacing = 180;

// The scene rises 120 design units a second (2 a frame at 60 frames a second).
inline constexpr float kScrollPerSecond = 120;

// Pickups: collected within 75 (times SX) of the character, for 2 points; parked far away.
inline constexpr float kPickupRise = 75;
inline constexpr float kPickupReach = 75;
inline constexpr int kPickupPoints = 2;
inline constexpr stagekit::Vec2 kParked{3515664, 564564};
inline constexpr const char* kPickupSound = "getting stars.mp3";

// A ledge goes once 2 Y - h / 2 passes this (times SY), Y its centre's screen y, h its height.
inline constexpr float kCleanUpLine = 2050;

// What a run brings, made when the game is. Ledges go once above the top: rows come 180 a
// second lower while the view goes 120 a second, so at the end of a 60 s run the rows from the
// top edge (row 37, the first 37 gone) to the newest (row 67) are out, 31 rows of at most three
// ledges. Pickups and tiles stay until the game ends: the eight set-up rows and one a second
// (61 at most) of at most five pickups, and two tiles and one every 7 s.
inline constexpr int kMostLedgesOut = 3 * 31;
inline constexpr int kPickupsInARun = 5 * (kSetUpRows + 61);
inline constexpr int kTilesInARun = kSetUpBackgrounds + 9;

// The four ledge shapes (their pictures are the name + ".png").
enum class Ledge { H1, H2, H3, H4 };
inline constexpr std::array<const char*, 4> kLedgeNames{"Level2_Hurdle1", "Level2_Hurdle2",
                                                        "Level2_Hurdle3", "Level2_Hurdle4"};

struct Placed {
  Ledge ledge;
  float x;
};
// Row pattern p = draw & 15: its ledges in creation order.
inline const std::array<std::vector<Placed>, 16> kRowPatterns{{
    {{Ledge::H1, 140}, {Ledge::H2, 660}},
    {{Ledge::H2, 130}, {Ledge::H1, 640}},
    {{Ledge::H1, 260}, {Ledge::H2, 520}},
    {{Ledge::H2, 260}, {Ledge::H1, 520}},
    {{Ledge::H1, 120}, {Ledge::H3, 620}},
    {{Ledge::H3, 384}},
    {{Ledge::H3, 150}, {Ledge::H1, 620}},
    {{Ledge::H2, 150}, {Ledge::H3, 620}},
    {{Ledge::H3, 150}, {Ledge::H2, 620}},
    {{Ledge::H1, 150}, {Ledge::H4, 700}, {Ledge::H4, 440}},
    {{Ledge::H1, 150}, {Ledge::H4, 440}},
    {{Ledge::H1, 150}, {Ledge::H4, 660}},
    {{Ledge::H4, 350}, {Ledge::H1, 660}},
    {{Ledge::H3, 250}, {Ledge::H4, 660}},
    {{Ledge::H1, 100}, {Ledge::H2, 500}, {Ledge::H4, 700}},
    {{Ledge::H1, 100}, {Ledge::H4, 500}, {Ledge::H2, 660}},
}};

// What a carrying ledge holds: a star and/or a candy at offsets from its centre (the star is
// made first). Choices are draw & 3 (draw & 1 for H4).
struct Pickups {
  bool star;
  float starDx;
  bool candy;
  float candyDx;
};
inline constexpr std::array<std::array<Pickups, 4>, 4> kPickups{{
    {{{true, 0, false, 0}, {false, 0, true, 0}, {true, -50, true, 50}, {true, 50, true, -50}}},
    {{{true, 0, false, 0}, {false, 0, true, 0}, {true, -40, true, 40}, {true, 40, true, -40}}},
    {{{true, 0, false, 0}, {false, 0, true, 0}, {true, -70, true, 70}, {true, 70, true, 0}}},
    {{{true, 0, false, 0}, {false, 0, true, 0}, {false, 0, false, 0}, {false, 0, false, 0}}},
}};
// The H4 ledge draws only between its first two choices.
inline constexpr std::array<unsigned, 4> kChoiceMasks{3, 3, 3, 1};
inline constexpr int kPickupPictures = 3;

}  // namespace FallDownLayout
