// The balloon shooter's numbers: pictures, design positions, tags, timings and sounds.
#pragma once

#include "stagekit/Geometry.h"

namespace BalloonShooterLayout {

using stagekit::Vec2;

inline constexpr const char* kBackgroundPicture = "Baloon_bg.png";

// The bow turns with its layer about the point (0.18 W, 0.22 H).
inline constexpr Vec2 kBowLayerAnchor{0.18f, 0.22f};
inline constexpr const char* kBowPicture = "Baloon_bow-1.png";
inline constexpr Vec2 kBowPosition{128, 217};
inline constexpr const char* kRopePicture = "Baloong_rop.png";
inline constexpr Vec2 kRopePosition{122, 216};
inline constexpr const char* kArrowPicture = "Arroow.png";
inline constexpr Vec2 kBowArrowPosition{134, 221};
// Invisible markers: where shots start (the arrow's centre) and end (far off screen, on the
// bow's line).
inline constexpr const char* kMarkerPicture = "CloseNormal.png";
inline constexpr Vec2 kAimPoint{1200, 830};
// The bow's turn is the finger's bearing from the bow (0 straight up) minus this.
inline constexpr float kBowRestDegrees = 65;
inline constexpr float kDegreesPerRadian = 57.29578f;

// Shots: an invisible hit point and the arrow seen, both flying to the aim point.
inline constexpr float kShotSeconds = 2.0f;
inline constexpr float kReloadSeconds = 0.6f;
inline constexpr int kFirstShotTag = 1;
inline constexpr int kFirstFlyingArrowTag = 5000;

// Balloons rise from below the bottom edge, each with an invisible hit box that starts up and
// to the left of it and closes in.
inline constexpr const char* kBalloonPictureFormat = "balloon%d.png";
inline constexpr int kBalloonKinds = 3;
inline constexpr const char* kHitBoxPicture = "Icon.png";
inline constexpr int kFirstBalloonTag = 12000;
inline constexpr int kFirstHitBoxTag = 10000;
inline constexpr float kBalloonStartY = -100;
inline constexpr float kBalloonEndY = 1200;
inline constexpr unsigned kBalloonColumns = 451;
inline constexpr float kBalloonFirstColumn = 250;
inline constexpr unsigned kRiseSecondsSpread = 6;
inline constexpr float kRiseSecondsMin = 7;
inline constexpr Vec2 kHitBoxOffset{-40, 40};
inline constexpr float kHitBoxScale = 0.75f;
inline constexpr float kWobbleSeconds = 0.15f;
inline constexpr float kWobbleSquashY = 0.9f;
inline constexpr float kSpawnPeriod = 1.0f;
inline constexpr float kCountdownPeriod = 1.0f;

// What a run brings, made when the game is (spent nodes stay children until the game ends): a
// balloon at the start and one a second for 60 s, with one to spare, and a shot at the start
// and one each reload. Of their actions at once: every balloon's and hit box's wobble, the
// rises of the balloons of the last 12 s, the flights of the shots of the last 2 s.
inline constexpr int kBalloonsInARun = 62;
inline constexpr int kShotsInARun = 101;
inline constexpr int kRisesAtOnce = 2 * 13;
inline constexpr int kFlightsAtOnce = 2 * 4;

// A pop: a burst, and the four nodes of the hit parked far off screen.
inline constexpr const char* kBurstParticles = "Explosion.plist";
inline constexpr int kBurstZ = 4;
// Bursts at once: a pop spends its shot, and a burst lives at most 0.75 s (0.1 s of emission,
// particles of up to 0.65 s), so one for each shot in flight and for the two loosed in that
// time.
inline constexpr int kBurstsAtOnce = 4 + 2;
inline constexpr Vec2 kParkedPosition{64564, 564564};

inline constexpr const char* kShotSound = "Bow release.mp3";
inline constexpr const char* kPopSound = "balloon pop.mp3";

}  // namespace BalloonShooterLayout
