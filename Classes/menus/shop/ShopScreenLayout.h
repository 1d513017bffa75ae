// The tool shop's and the not-enough-coins popup's numbers: pictures, design positions,
// z-orders, fonts, timings and parking points.
#pragma once

#include <array>

#include "menus/shared/DesignPicture.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace ShopLayout {

using stagekit::Vec2;

inline constexpr const char* kBackdropPicture = "shop_Black_BG.png";
inline constexpr Vec2 kCentre{384, 512};
inline constexpr int kBackdropZ = 1;

inline constexpr const char* kBoardPicture = "shop_bord.png";
inline constexpr int kBoardZ = 2;

// Tool N's button is "shop_tool_%d.png" with N; its place in the grid of four rows of three.
inline constexpr const char* kToolPicturePrefix = "shop_tool_";
inline constexpr int kToolZ = 3;
inline constexpr std::array<Vec2, 13> kToolPositions{{
    {0, 0},  // unused: tools count from 1
    {206, 676},
    {384, 676},
    {564, 676},
    {206, 518},
    {384, 518},
    {564, 518},
    {206, 367},
    {384, 367},
    {564, 367},
    {206, 221},
    {384, 221},
    {564, 221},
}};
// On the tool button, in its own unscaled space.
inline constexpr Vec2 kPriceBadgeOnTool{72, 2};
inline constexpr int kPriceBadgeZ = 10;
inline constexpr const char* kTickPicture = "right.png";
inline constexpr Vec2 kTickOnTool{72, 54};
inline constexpr int kTickZ = 11;
inline constexpr uint8_t kOwnedOpacity = 100;

inline constexpr const char* kCoinBoardPicture = "coin board.png";
inline constexpr Vec2 kCoinBoardPosition{232, 813};
inline constexpr int kCoinBoardZ = 11;
inline constexpr BalanceLabelLook kCoinLabel{"Cookies", 30, {113, 68, 25}, {120, 42}, 1};

inline constexpr const char* kClosePicture = "shop_close.png";
inline constexpr Vec2 kClosePosition{658, 909};
inline constexpr int kCloseZ = 13;

inline constexpr int kNotEnoughCoinsZ = 1000;
inline constexpr Vec2 kParkedPosition{12132132, 23232324};

inline constexpr float kBackKeyDelay = 2.0f;
inline constexpr const char* kButtonSound = "setting button.mp3";
inline constexpr const char* kFont = "Cookies";

}  // namespace ShopLayout

namespace NotEnoughCoinsLayout {

using stagekit::Vec2;

inline constexpr const char* kBackdropPicture = "shop_Black_BG.png";
inline constexpr Vec2 kBackdropPosition{384, 512};
inline constexpr const char* kBoardPicture = "shop2_Board.png";
inline constexpr Vec2 kBoardPosition{387, 515};
inline constexpr const char* kPillPicture = "shop2_Button.png";
inline constexpr Vec2 kPillPosition{387, 652};
inline constexpr const char* kCoinPicture = "Coin2.png";
inline constexpr Vec2 kCoinPosition{222, 650};
inline constexpr float kCoinScale = 1.5f;  // times S
// The coin turns by -50 degrees per lap, a lap of 1 or 2 s chosen once.
inline constexpr float kCoinLapDegrees = -50;
inline constexpr const char* kPlayPicture = "shop2_Button.png";
inline constexpr Vec2 kPlayPosition{386, 510};
inline constexpr float kPlayLabelLift = 10;
inline constexpr const char* kCaptionKey = "PlayMiniGame";
inline constexpr float kCaptionSize = 40;
// Japanese (id 26) gets the smaller caption.
inline constexpr int kSmallCaptionLanguage = 26;
inline constexpr float kSmallCaptionSize = 32;
// A caption wider than the play button less this margin on each side shrinks a point at a
// time until it fits, down to the smallest size.
inline constexpr float kCaptionMargin = 12;
inline constexpr float kSmallestCaptionSize = 12;
inline constexpr float kBalanceSize = 40;
inline constexpr const char* kClosePicture = "shop2_Close_button.png";
inline constexpr Vec2 kClosePosition{661, 748};

inline constexpr Vec2 kParkedPosition{5656465, 55555};

inline constexpr float kBackKeyDelay = 2.0f;
inline constexpr const char* kButtonSound = "setting button.mp3";
inline constexpr const char* kFont = "Cookies";

}  // namespace NotEnoughCoinsLayout
