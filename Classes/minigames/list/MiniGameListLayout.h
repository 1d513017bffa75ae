// The mini-game list's numbers: its nine buttons, in the order they are built and added.
#pragma once

#include <array>

#include "stagekit/Geometry.h"

namespace MiniGameListLayout {

// A button: picture, tag (INVALID for none), design position; `centred` buttons stand at the
// window centre instead.
struct Button {
  const char* picture;
  int tag;
  stagekit::Vec2 position;
  bool centred;
};

inline constexpr int kNoTag = -1;
inline constexpr int kFirstGameTag = 51;  // game N has tag 50 + N
inline constexpr int kCloseTag = 57;

inline constexpr std::array<Button, 9> kButtons{{
    {"Pausegame_Bg.png", kNoTag, {0, 0}, true},
    {"MiniGameLevel_minigame_levelscreen.png", kNoTag, {0, 0}, true},
    {"MiniGameLevel_fall-down.png", 51, {225, 800}, false},
    {"MiniGameLevel_jumping-pig.png", 52, {525, 800}, false},
    {"MiniGameLevel_cycle.png", 53, {225, 515}, false},
    {"MiniGameLevel_shoot-balloon.png", 54, {525, 515}, false},
    {"MiniGameLevel_sumon].png", 55, {225, 250}, false},
    {"MiniGameLevel_shoot-jelly.png", 56, {525, 250}, false},
    {"MiniGameLevel_close.png", kCloseTag, {715, 940}, false},
}};

// Where the close button parks the list (in its parent's units).
inline constexpr stagekit::Vec2 kParkedPosition{445454, 44444};

inline constexpr const char* kButtonSound = "Button_Sound_5.mp3";

}  // namespace MiniGameListLayout
