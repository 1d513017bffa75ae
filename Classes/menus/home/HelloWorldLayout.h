// The home screen's numbers: pictures, design positions, z-orders, tags and timings.
#pragma once

#include <array>

#include "menus/shared/DesignPicture.h"
#include "rig/RigLayout.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace HomeLayout {

using stagekit::Vec2;

using Placement = PicturePlacement;

inline constexpr Placement kCoinBoard{"coin board.png", {117, 963}, 100};
inline constexpr BalanceLabelLook kCoinLabel{"Babycakes", 25, {255, 0, 0}, {119, 42}, 100};

inline constexpr Placement kBackground{"main_bg.png", {384, 512}, 1};

// The welcome sign drops from one screen height above its place.
inline constexpr Placement kWelcomeSign{"wel.png", {127, 548}, 1};
inline constexpr float kWelcomeDropHeight = 1024;
inline constexpr float kWelcomeDropSeconds = 5.0f;

// The title rises from 700 points below its place while it grows. The title and the play
// button rest where the monkey's hop lands them.
inline constexpr Vec2 kTitlePosition = rig::layout::kHomeTitleRest;
inline constexpr int kTitleZ = 2;
inline constexpr float kTitleRiseDepth = 700;
inline constexpr float kTitleRiseSeconds = 1.0f;
inline constexpr float kTitleGrowDelay = 0.3f;
inline constexpr float kTitleGrowSeconds = 1.0f;
inline constexpr float kJingleDelay = 0.5f;
inline constexpr float kTitleFirstTapDelay = 2.79f;
inline constexpr float kTitleTapPause = 1.9f;
// The title's wobble on a tap: three pairs of tilts with a small squeeze, then upright.
inline constexpr float kWobbleStepSeconds = 0.22f;
inline constexpr float kWobbleDegrees = 5;
inline constexpr float kWobbleSqueeze = 0.96f;
inline constexpr int kWobblePairs = 3;
inline constexpr float kWobbleSettleSeconds = 0.05f;

inline constexpr Placement kPlayButton{"play.png", rig::layout::kHomePlayRest, 30};
inline constexpr float kPlayGrowDelay = 2.0f;
inline constexpr float kPlayGrowSeconds = 1.0f;
inline constexpr float kPlayPulseStart = 3.0f;
inline constexpr float kPlayPulseHigh = 1.2f;
inline constexpr float kPlayPulseLow = 0.9f;
inline constexpr float kPlayPulseHalfSeconds = 0.5f;

// The two rocking buttons grow from a flat line, then rock about their foot.
inline constexpr Vec2 kRockingAnchor{0.5f, 0.1f};
inline constexpr float kRockGrowSeconds = 1.0f;
inline constexpr float kRockDegrees = 10;
inline constexpr float kRockHalfSeconds = 5.0f;
inline constexpr Placement kMiniGameButton{"main_mini-game.png", {568, 317}, 3};
inline constexpr Placement kLanguageButton{"main_multi_language.png", {643, 178}, 4};
// Invisible tap areas behind the background; the touch handler tests these.
inline constexpr Placement kMiniGameHitArea{"dumy_3.png", {550, 468}, -4};
inline constexpr Placement kLanguageHitArea{"dumy_3.png", {625, 340}, -5};

inline constexpr Vec2 kSoundButtonPosition{671, 961};
inline constexpr int kSoundButtonZ = 3;
inline constexpr const char* kSoundOnPicture = "main_sound-on.png";
inline constexpr const char* kSoundOffPicture = "main_sound-off.png";
inline constexpr float kSoundShakeSeconds = 0.5f;

// The three notes over the sound button, each rising to its own point and snapping back.
struct NoteLoop {
  const char* picture;
  Vec2 top;
  float riseSeconds;
  float returnSeconds;
};
inline constexpr Vec2 kNoteStart{666, 931};
inline constexpr int kNoteZ = 10;
inline constexpr std::array<NoteLoop, 3> kNotes{{
    {"main_sound_sign_anim_3.png", {600, 1024}, 1.0f, 0.004f},
    {"main_sound_sign_anim_7.png", {618, 1024}, 1.5f, 0.004f},
    {"main_sound_sign_anim_5.png", {545, 1024}, 2.0f, 0.001f},
}};

// Birds: four per flock, a new flock every 5 s, each starting after 0 to 7 whole seconds and
// crossing from x 1000 to x -1300 at a random height below 800.
inline constexpr int kBirdsPerFlock = 4;
inline constexpr float kFlockPeriod = 5.0f;
inline constexpr int kBirdZ = 100;
inline constexpr float kBirdStartX = 1000;
inline constexpr float kBirdEndX = -1300;
inline constexpr unsigned kBirdHeightRange = 800;
inline constexpr unsigned kBirdDelayRange = 8;
inline constexpr float kBirdFlightSeconds = 6.0f;
inline constexpr float kBirdFlapSeconds = 0.1f;
// The most birds in the air at once: one lives at most its longest pause and its flight, so
// that many seconds of flocks overlap (three flocks of four).
inline constexpr int kMostBirdsFlying =
    kBirdsPerFlock *
    (static_cast<int>((static_cast<float>(kBirdDelayRange - 1) + kBirdFlightSeconds) /
                      kFlockPeriod) +
     1);
inline constexpr std::array<const char*, 5> kBirdFrames{"bird1.png", "bird2.png", "bird3.png",
                                                        "bird4.png", "bird5.png"};

inline constexpr float kBackKeyDelay = 2.0f;

// Tags of the popups this screen opens (their z-orders are those of ScreenPopups.h).
inline constexpr int kMiniGameListTag = 5001;
inline constexpr int kLanguagePopupTag = 2003;

// Sounds.
inline constexpr const char* kPlaySound = "Play Button.mp3";
inline constexpr const char* kButtonSound = "setting button.mp3";
inline constexpr const char* kJingle = "tamblewick.mp3";

}  // namespace HomeLayout
