// What makes one mini-game's frame its own: a row of plain data (MiniGameFrameRow) and the few
// hooks the game gives the frame (MiniGamePlay). Each game defines its row once, as a constant
// beside its class, and passes it to its MiniGameFrame member; the frame's code is written once
// and reads the row wherever the games differ.
#pragma once

#include "core/PersistentKeys.h"

namespace stagekit {
class Node;
class Scene;
}  // namespace stagekit

// Where a game keeps its score: the globals var_score or Current_Level_Score, or the frame's
// own member `gameScore` (the balloon shooter, the falling game, the jelly shooter). A game on
// the member starts every instance from 0, shown "00".
enum class ScoreHolder { var_score, Current_Level_Score, gameScore };
// Where a game keeps its time left: the global var_timer (left as it is at build), or the
// frame's own member `timeLeft` (set to 60 at build).
enum class TimeHolder { var_timer, timeLeft };
// What a touch on the pause button holds until the pause menu closes: nothing (only the
// countdown stops), the game layer alone, or the game layer and each of its direct children.
// Close_Pause_Screen resumes the same nodes.
enum class PauseHold { Nothing, GameLayer, GameLayerAndChildren };
// The phase of the game's touch in which the pause button opens the pause menu.
enum class PausePhase { Began, Ended };

// One game's row of the frame's tables. All pointers are to constants that live for the run.
struct MiniGameFrameRow {
  // The game's class name, for logs.
  const char* name;
  // The game's scene(): a new scene with a new instance; restart replaces the running scene
  // with it through a 0.5 s fade.
  stagekit::Scene* (*scene)();

  // --- Display and how-to-play ----------------------------------------------------------------
  ScoreHolder score;
  TimeHolder time;
  // The target shown in coin-earning mode ("60", "45").
  const char* targetText;
  // The reward is paid when the final score is strictly above this (59, 44).
  int rewardAbove;
  // The help flag: true shows the how-to-play overlay; Hint_Method clears it.
  const BoolKey* helpKey;
  // The how-to-play picture on the overlay.
  const char* hintPicture;
  // The high-score key Open_Game_Complete reads and writes.
  const IntKey* highScoreKey;

  // --- Countdown and pause --------------------------------------------------------------------
  // Seconds between two countdown ticks (1.0; 0.75 in the pig game).
  float countdownPeriod;
  // Tilt steering: the game layer's accelerometer input goes on when play starts and on close,
  // off on the pause and at game over.
  bool tilt;
  // The pause button: the touch phase that opens the menu, its click, and what it holds.
  PausePhase pausePhase;
  bool pauseClick;
  PauseHold pauseHold;
  // The pause menu unschedules the countdown and its close schedules a fresh full period
  // (number-sum, bicycle, pig); otherwise a held countdown resumes where it stopped.
  bool freshCountdownOnClose;
  // The countdown reaching 0: puts the time back to 60 (number-sum, bicycle, pig); ends the
  // run only while the reward runner runs no action (balloon, falling); stops everything:
  // pauses the layer and each direct child and unschedules every timer of the layer, instead
  // of pausing the layer alone (balloon, jelly).
  bool countdownEndResetsTime;
  bool countdownEndWaitsForIdleRunner;
  bool countdownEndStopsEverything;

  // --- Game over ------------------------------------------------------------------------------
  // First steps of Open_Game_Complete: pause the game layer and each direct child (balloon,
  // pig); stop all sound effects (pig); play this effect once (falling game; null for none).
  bool gameOverPausesAll;
  bool gameOverStopsEffects;
  const char* gameOverSound;
  // Current_Level_Score := 0 once the panel is filled (pig).
  bool gameOverClearsLevelScore;
  // The localised caption over the target in coin-earning mode ("Target Score", "Target").
  const char* targetCaptionKey;
  // The flying "+10": on the pause overlay rather than on the game layer, its z, its font and
  // its starting scale (0 grows in; 1 is full size from its first frame).
  bool rewardLabelOnOverlay;
  int rewardLabelZ;
  const char* rewardLabelFont;
  float rewardLabelStartScale;

  // --- Leaving --------------------------------------------------------------------------------
  // Restart sets var_timer to 60 and var_score to 0 first (number-sum).
  bool restartResetsGlobals;
  // Quit and the back key set var_timer to 60 / var_score to 0.
  bool leaveResetsTimer;
  bool leaveResetsScore;
  // The back key sets the help flag true (all but the bicycle race) and stops all sound
  // effects (number-sum, balloon, pig, jelly).
  bool backSetsHelp;
  bool backStopsEffects;
};

// The hooks a game gives its frame. The game layer derives from this beside stagekit::Layer and
// passes itself to its frame.
class MiniGamePlay {
 public:
  virtual ~MiniGamePlay() = default;

  // Starts the game: what Hint_Method starts once the how-to-play overlay goes (timers, the
  // per-frame update, the countdown through MiniGameFrame::startCountdown()). Runs during the
  // game's own creation when the help flag is false.
  virtual void startPlay() = 0;
  // The node on which the reward's two delays run; null means the game layer.
  virtual stagekit::Node* rewardRunner() { return nullptr; }
  // Called by the countdown's end after the game has been stopped and before the game-over
  // panel opens (the jelly shooter hides its jellies).
  virtual void countdownEnded() {}
  // Called by the back key just before the scene is popped (the bicycle race clears its start).
  virtual void leavingByBackKey() {}
  // Called by every way out (quit, restart, back key) before the scene switch is asked for:
  // the game cancels what it scheduled that would change the scene stack itself (the
  // number-sum game's next board), since a switch asked for after the way out's would act on
  // the host's scene.
  virtual void leaving() {}
};
