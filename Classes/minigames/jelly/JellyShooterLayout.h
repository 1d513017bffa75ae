// The jelly shooter's numbers: the character's parts and their loops, the firing band, the gate,
// tags, timings and sounds.
#pragma once

#include <array>
#include <cstddef>

#include "stagekit/Geometry.h"

namespace JellyShooterLayout {

using stagekit::Vec2;

inline constexpr const char* kBackgroundPicture = "shootjelly_bg.png";

// The whole character turns with its layer about the point (0.5 W, 0.1 H).
inline constexpr Vec2 kCharacterLayerAnchor{0.5f, 0.1f};

// How a part breathes: a move up and down by `amount` (first step +amount), or a uniform
// scaling to `amount` times the mean scale and back.
enum class Loop { Move, Scale };
struct LoopStep {
  Loop kind;
  float amount;
};

// A part of the character: its picture, rest position and rotation, its idle loop (two steps
// of 0.3 s) and the busy loop added while a touch lasts (two steps of 0.2 s).
struct Part {
  const char* picture;
  Vec2 rest;
  float rotation;
  LoopStep idle;
  LoopStep busy;
};
inline constexpr std::size_t kShoes = 0, kCloth = 1, kLeftHand = 2, kRightHand = 3, kGun = 4,
                             kHair = 5;
inline constexpr std::array<Part, 6> kParts{{
    {"shootjelly_shoes.png", {394, 231}, 0, {Loop::Move, -2}, {Loop::Move, -4}},
    {"shootjelly_cloth.png", {391, 151}, 0, {Loop::Scale, 1.05f}, {Loop::Scale, 1.1f}},
    {"shootjelly_left_hand.png", {377, 212}, 35, {Loop::Move, 3}, {Loop::Move, 5}},
    {"shootjelly_right_hand.png", {440, 210}, 0, {Loop::Move, 3}, {Loop::Move, 5}},
    {"shootjelly_gun.png", {430, 271}, 0, {Loop::Move, 3}, {Loop::Move, 4}},
    {"shootjelly_hair.png", {393, 169}, 0, {Loop::Scale, 1.05f}, {Loop::Scale, 1.1f}},
}};
inline constexpr float kIdleStepSeconds = 0.3f;
inline constexpr float kBusyStepSeconds = 0.2f;

// Invisible markers: the muzzle (in the gun, at half its width and height / 1.1) and the aim
// point far above the screen.
inline constexpr const char* kMarkerPicture = "CloseNormal.png";
inline constexpr float kMuzzleHeightDivisor = 1.1f;
inline constexpr Vec2 kAimPoint{384, 1500};
inline constexpr float kDegreesPerRadian = 57.29578f;

// Touches from this y (times SY) aim; those also below the fire line (times H / 1024) fire.
inline constexpr float kBandBottom = 311;
inline constexpr float kFireLine = 870;
// No new bullet while the most recent one is below this y, unless its flight has ended.
inline constexpr float kGateY = 612;

inline constexpr const char* kBulletPicture = "Phase2_ball.png";
inline constexpr int kFirstBulletTag = 1;
inline constexpr float kBulletSeconds = 2.0f;
inline constexpr const char* kMuzzleParticles = "Ice_particle1.plist";
// A muzzle burst lives at most 0.5 s (0.1 s of emission, particles of up to 0.4 s), as long as
// the least time between two shots: two at once, and one for the frame in which one ends.
inline constexpr int kMuzzleBurstsAtOnce = 3;
inline constexpr int kMuzzleZ = 10;

// Jellies fall from above the top edge; hits count only below the hit line, and a jelly at or
// below the loss line ends the run.
inline constexpr const char* kJellyPictureFormat = "jellie_%d.png";
inline constexpr int kJellyKinds = 11;
inline constexpr int kFirstJellyTag = 10000;
inline constexpr unsigned kJellyColumns = 601;
inline constexpr float kJellyFirstColumn = 100;
inline constexpr float kJellyStartY = 1200;
inline constexpr float kJellyEndY = 100;
inline constexpr unsigned kFallSecondsSpread = 6;
inline constexpr float kFallSecondsMin = 7;
inline constexpr float kWobbleSeconds = 0.15f;
inline constexpr float kWobbleSquashY = 0.9f;
inline constexpr float kHitLine = 900;
inline constexpr float kLossLine = 350;
inline constexpr float kSpawnPeriod = 1.7f;
// Room kept for the bullets and jellies of one game (made, then parked, never removed).
inline constexpr std::size_t kMostBullets = 1024;
inline constexpr std::size_t kMostJellies = 128;
// What a run brings, made when the game is (hit ones stay children until the game ends): a
// jelly every 1.7 s for 60 s, each with its wobble and fall, and a bullet at best every half
// second (the next leaves once the latest has climbed from the muzzle to the gate, 290 units at
// 590 a second straight up), each of the last 2 s in flight.
inline constexpr int kJelliesInARun = 36;
inline constexpr int kBulletsInARun = 128;
inline constexpr int kFlightsAtOnce = 5;
inline constexpr float kCountdownPeriod = 1.0f;
inline constexpr int kPointsPerJelly = 2;

inline constexpr const char* kBurstParticles = "Explosion.plist";
inline constexpr int kBurstZ = 4;
// Hit bursts at once: a hit spends its bullet, and a burst lives at most 0.75 s (0.1 s of
// emission, particles of up to 0.65 s), so one for each bullet in flight and for the two shot
// in that time.
inline constexpr int kHitBurstsAtOnce = kFlightsAtOnce + 2;
inline constexpr Vec2 kParkedPosition{64564, 564564};

inline constexpr const char* kShotSound = "gun shot.mp3";
inline constexpr const char* kKillSoundEven = "Monster  kill (1).mp3";
inline constexpr const char* kKillSoundOdd = "Monster  kill (2).mp3";

}  // namespace JellyShooterLayout
