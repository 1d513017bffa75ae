// The mini-game frame's numbers: pictures, fonts, design positions, tags, z-orders, timings.
#pragma once

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace MiniGameFrameLayout {

using stagekit::Vec2;

// Every frame node stands on the game layer at this z, in build order.
inline constexpr int kZ = 50;

inline constexpr const char* kNumberFont = "MyFont.fnt";
inline constexpr int kNumberLineWidth = 20;
inline constexpr const char* kCaptionFont = "Cars";

// The heads-up display.
inline constexpr const char* kHudPanel = "Panel_penal.png";
inline constexpr Vec2 kHudPanelAt{384, 950};
inline constexpr const char* kPauseButton = "FallDown_Pause.png";
inline constexpr Vec2 kPauseButtonAt{700, 970};
inline constexpr const char* kClockPanel = "Panel_clock.png";
inline constexpr Vec2 kClockPanelAt{50, 970};
inline constexpr Vec2 kTimerAt{140, 966};
inline constexpr float kTimerScale = 0.7f;
inline constexpr const char* kScorePanel = "Panel_score.png";
// The score group at x 384, or at x 500 beside the target group at x 300 in coin-earning mode.
inline constexpr float kScoreX = 384;
inline constexpr float kScoreXBesideTarget = 500;
inline constexpr float kTargetX = 300;
inline constexpr float kPanelY = 950;
inline constexpr float kCaptionY = 995;
inline constexpr float kNumberY = 946;
inline constexpr float kCaptionSize = 40;
inline constexpr float kNumberScale = 0.5f;
inline constexpr const char* kScoreKey = "Score";
inline constexpr const char* kTargetKey = "Target";

// The pause overlay; its box and buttons stand on the window's centre or at design points.
inline constexpr const char* kBlocker = "Pausegame_Bg.png";
inline constexpr float kBlockerExtraScaleY = 0.2f;
inline constexpr const char* kPauseBox = "Pausegame_Box.png";
inline constexpr const char* kCoinBoard = "coin board.png";
inline constexpr Vec2 kCoinBoardAt{570, 800};
inline constexpr const char* kCoinFont = "Babycakes";
inline constexpr float kCoinFontSize = 25;
inline constexpr stagekit::Color3B kCoinColour{255, 0, 0};
inline constexpr Vec2 kCoinLabelInBoard{119, 42};
inline constexpr int kCoinLabelZ = 100;
inline constexpr const char* kCloseButton = "Pausegame_Close.png";
inline constexpr Vec2 kCloseAt{625, 800};
inline constexpr const char* kOverlayButton = "Pausegame_Button.png";
inline constexpr Vec2 kRestartAt{384, 612};
inline constexpr float kRestartTextSize = 50;
inline constexpr const char* kRestartKey = "Restart";
inline constexpr Vec2 kQuitAt{384, 412};
inline constexpr float kQuitTextSize = 60;
inline constexpr const char* kQuitKey = "Quit";
inline constexpr stagekit::Color3B kButtonTextColour{0, 0, 0};
inline constexpr int kCloseTag = 2222;
inline constexpr int kRestartTag = 2223;
inline constexpr int kQuitTag = 2224;
inline constexpr const char* kScorePanelPicture = "GameOver_Score.png";
inline constexpr Vec2 kHighScorePanelAt{384, 485};
inline constexpr Vec2 kYourScorePanelAt{384, 635};
// The panel numbers stand at (width / 2, height / kPanelNumberHeightDivisor) of their panel.
inline constexpr float kPanelNumberHeightDivisor = 2.5f;
inline constexpr const char* kPanelPlaceholder = "5000";

// The how-to-play overlay: the full-screen button grows by this much on both axes, and its
// picture stands this far above the button's centre.
inline constexpr float kHintExtraScale = 0.2f;
inline constexpr float kHintPictureRaise = 44;

// The pause menu's entry: box and buttons grow from this fraction with a bounce.
inline constexpr float kPauseEntryScale = 0.8f;
inline constexpr float kPauseEntrySeconds = 0.5f;

// The game-over panel: the quit button moves down; two captions.
inline constexpr float kQuitYOnPanel = 350;
inline constexpr float kPanelCaptionSize = 50;
inline constexpr Vec2 kHighScoreCaptionAt{384, 560};
inline constexpr Vec2 kYourScoreCaptionAt{384, 715};
inline constexpr const char* kHighScoreKey = "High Score";
inline constexpr const char* kYourScoreKey = "your score";

// The reward: 10 coins; the "+10" shows 0.5 s after the panel, flies 0.8 s to the coin board,
// grows in 0.1 s, waits 0.8 s and shrinks in 0.1 s; the coins are paid 1.1 s after it shows.
inline constexpr int kRewardCoins = 10;
inline constexpr const char* kRewardText = "+10";
inline constexpr float kRewardFontSize = 100;
inline constexpr stagekit::Color3B kRewardColour{255, 0, 0};
inline constexpr float kRewardDelay = 0.5f;
inline constexpr float kRewardFlightSeconds = 0.8f;
inline constexpr float kRewardGrowSeconds = 0.1f;
inline constexpr float kRewardHoldSeconds = 0.8f;
inline constexpr float kRewardShrinkSeconds = 0.1f;
inline constexpr float kCreditDelay = 1.1f;

// Timings and values of the run.
inline constexpr int kStartTime = 60;
inline constexpr float kBackKeyDelay = 2.0f;
inline constexpr float kRestartFadeSeconds = 0.5f;

// Sounds.
inline constexpr const char* kClick = "Button_Sound_5.mp3";
inline constexpr const char* kPopUp = "pop up_2.mp3";

// Timer keys on the game layer.
inline constexpr const char* kTimerKey = "TimerMethod";
inline constexpr const char* kEnableKeyBackKey = "EnableKeyBack";

}  // namespace MiniGameFrameLayout
