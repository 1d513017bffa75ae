// The activity picker's numbers: pictures, design positions, z-orders, tags and timings.
#pragma once

#include <array>

#include "menus/shared/DesignPicture.h"
#include "core/ScreenNavigation.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace PickerLayout {

using stagekit::Vec2;

using Placement = PicturePlacement;

inline constexpr Placement kBackground{"level_screen_bg.png", {384, 512}, 1};
inline constexpr Placement kWelcome{"wel.png", {127, 548}, 1};
inline constexpr Placement kBackButton{"setting_privios.png", {100, 870}, 3};
inline constexpr Placement kMiniGameButton{"mini-game.png", {426, 870}, 3};
inline constexpr Placement kLanguageButton{"multi_language.png", {622, 870}, 4};

// The badge sits on the mini-game button, its label on the badge (3 points above its centre).
inline constexpr Placement kBadge{"minigameCounter.png", {91, 18}, 3};
inline constexpr float kBadgeLabelLift = 3;
inline constexpr float kBadgeLabelSize = 50;
inline constexpr stagekit::Color3B kBadgeLabelColor{255, 250, 0};

// The mini-game button pulses between 0.9 and 1.1 of its scale, 0.5 s each way.
inline constexpr float kPulseLow = 0.9f;
inline constexpr float kPulseHigh = 1.1f;
inline constexpr float kPulseHalfSeconds = 0.5f;

inline constexpr Placement kCoinBoard{"coin board.png", {258, 960}, 100};
inline constexpr BalanceLabelLook kCoinLabel{"Babycakes", 25, {255, 0, 0}, {119, 42}, 100};

// The cards wait off-screen at the left and follow one another in: each passes through the
// stops of the cards before it, one stop every 0.5 s, the later ones starting 0.5 s apart.
inline constexpr Vec2 kCardStart{-500, 620};
inline constexpr int kCardZ = 5;
inline constexpr float kCardStepSeconds = 0.5f;
inline constexpr std::array<Vec2, 3> kCardStops{{{255, 620}, {599, 620}, {414, 305}}};

// A card: its picture, how many stops it makes, and its burst and destination.
struct Card {
  const char* picture;
  int stops;        // the card rests on stop stops - 1 of kCardStops
  Vec2 burstPoint;  // design point of its particle burst
  Screen destination;
  bool burstBeforeClick;  // the care card bursts before its click, the others after it
};
inline constexpr Card kCareCard{"care_view.png", 1, {257, 618}, Screen::CareView, true};
inline constexpr Card kDoctorCard{"doctor.png", 2, {600, 630}, Screen::DoctoreView, false};
inline constexpr Card kDressUpCard{"dressUp.png", 3, {420, 322}, Screen::DressUp, false};
inline constexpr const char* kBurstPlist = "Complete_Star_Blue_Particle.plist";
inline constexpr int kBurstZ = 10;
inline constexpr float kCardFadeSeconds = 1.0f;

inline constexpr float kBackKeyDelay = 2.0f;

// Tags of the popups this screen opens (their z-orders are those of ScreenPopups.h).
inline constexpr int kMiniGameListTag = 3000;
inline constexpr int kLanguagePopupTag = 20022;

inline constexpr const char* kButtonSound = "setting button.mp3";

}  // namespace PickerLayout
