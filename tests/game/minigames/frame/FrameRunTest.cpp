// The run inside the mini-game frame: the how-to-play overlay, the countdown, the pause menu,
// restart, quit and the back key.
#include <gtest/gtest.h>

#include <string>

#include "game/minigames/frame/FrameFixture.h"
#include "core/PersistentKeys.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/EventListener.h"
#include "stagekit/Label.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace frame_test {
namespace {

// Adds nothing of its own: the game, the row, the services and the touch helpers used below come
// from FrameFixture.
class FrameRunTest : public FrameFixture {};

// Follows the help flag until it is used up. While it is set, startPlay is not called, so starts
// stays 0 and the countdown, which startPlay begins, is not running. The tap then hides the
// overlay, calls startPlay, clears the flag and plays the click.
TEST_F(FrameRunTest, HelpFlagShowsTheOverlayUntilATapStartsTheGame) {
  PersistentKeys::SumOnHelp.write(true);
  start();
  EXPECT_TRUE(game->frame.HintOverlay->isVisible());
  EXPECT_EQ(game->starts, 0);
  EXPECT_FALSE(game->frame.isCountingDown());
  EXPECT_EQ(services.audio().playCount("Button_Sound_5.mp3"), 0);
  // A running countdown would have ticked three times by now and shown 57.
  after(3);
  EXPECT_EQ(var_timer, 60) << "no countdown while the overlay waits";

  tap(100, 100);
  EXPECT_FALSE(game->frame.HintOverlay->isVisible());
  EXPECT_FALSE(game->frame.HintOverlay->isEnabled());
  EXPECT_EQ(game->starts, 1);
  EXPECT_FALSE(PersistentKeys::SumOnHelp.read());
  EXPECT_EQ(services.audio().playCount("Button_Sound_5.mp3"), 1);
  EXPECT_EQ(game->touchesEnded, 0) << "the overlay swallows the tap";
}

// With the flag off there is no tap to wait for: startPlay has run and the click has sounded by
// the time start() returns.
TEST_F(FrameRunTest, NoHelpFlagStartsTheGameDuringItsCreation) {
  PersistentKeys::SumOnHelp.write(false);
  start();
  EXPECT_FALSE(game->frame.HintOverlay->isVisible());
  EXPECT_EQ(game->starts, 1);
  EXPECT_EQ(services.audio().playCount("Button_Sound_5.mp3"), 1);
  EXPECT_EQ(game->frame.timerLabel->getString(), "60");
  // The two waits put the first tick between 0.9 s and 1.1 s after the start, so a countdown that
  // ticked at once would already show 59 here.
  after(0.9f);
  EXPECT_EQ(var_timer, 60) << "the first tick comes one period after the start";
  after(0.2f);
  EXPECT_EQ(var_timer, 59);
  EXPECT_EQ(game->frame.timerLabel->getString(), "59");
}

// One way for the countdown to end. The label and the stored time are checked apart, because the
// label stays at "0" even where the row sets the time back to 60 behind the panel.
struct CountdownCase {
  const char* name;
  // Where the remaining time is kept: the global var_timer or the frame's own timeLeft.
  TimeHolder time;
  float period;
  bool resetsAtEnd;
  // Sixty ticks times the period: 60 x 1.0 s = 60 s, and 60 x 0.75 s = 45 s.
  float secondsToEnd;
  // What frame.time() gives once the run is over: 60 where the row resets it, 0 where it is left
  // as the last tick made it.
  int timeBehindPanel;
};

TEST_F(FrameRunTest, CountdownEndsTheRunAtExactlyZero) {
  const CountdownCase cases[] = {
      {"global time, reset behind the panel", TimeHolder::var_timer, 1.0f, true, 60, 60},
      {"member time, left at 0", TimeHolder::timeLeft, 1.0f, false, 60, 0},
      {"pig period: 60 ticks of 0.75 s", TimeHolder::timeLeft, 0.75f, true, 45, 60},
  };
  for (const CountdownCase& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    // The row is filled in before start(), because FrameTestGame hands it to its frame in the
    // constructor.
    row.time = c.time;
    row.countdownPeriod = c.period;
    row.countdownEndResetsTime = c.resetsAtEnd;
    start();
    // Stops 0.1 s short of the last tick. With the 0.75 s period that is 44.9 s: the 59th tick
    // came at 44.25 s and the 60th is due at 45 s, so the label reads "1".
    after(c.secondsToEnd - 0.1f);
    EXPECT_FALSE(game->frame.isOver());
    EXPECT_EQ(game->frame.timerLabel->getString(), "1");
    after(0.2f);
    EXPECT_TRUE(game->frame.isOver());
    EXPECT_EQ(game->frame.timerLabel->getString(), "0");
    EXPECT_EQ(game->frame.time(), c.timeBehindPanel);
    EXPECT_TRUE(game->isPaused()) << "the game layer rests behind the panel";
    // Taken once the run is over, so an equal count two seconds later shows that the layer's
    // update no longer runs.
    const int updates = game->updates;
    after(2);
    EXPECT_EQ(game->updates, updates);
  }
}

// The run ends when a tick lands on zero, not whenever the time is zero or less. Starting from 0,
// the ticks give -1, -2 and -3, so none of them lands on zero and the run goes on. An end test of
// "zero or below" would fail here.
TEST_F(FrameRunTest, ATimeAlreadyBelowZeroNeverEndsTheRun) {
  var_timer = 0;
  start();
  after(3.05f);
  EXPECT_EQ(var_timer, -3);
  EXPECT_FALSE(game->frame.isOver());
}

// What the pause button holds, by the row: the layer's update, its child's move, the countdown.
struct PauseCase {
  const char* name;
  PauseHold hold;
  // Goes into freshCountdownOnClose. Where nothing is held, closing the menu begins a whole new
  // period; a countdown held with the layer carries on with the rest of its old one.
  bool freshCountdown;
  bool updatesRun;
  bool childMoves;
};

TEST_F(FrameRunTest, PauseHoldsWhatTheRowSaysAndCloseReleasesIt) {
  const PauseCase cases[] = {
      {"nothing held, countdown stopped", PauseHold::Nothing, true, true, true},
      {"game layer held", PauseHold::GameLayer, false, false, true},
      {"game layer and children held", PauseHold::GameLayerAndChildren, false, false, false},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    row.pauseHold = c.hold;
    row.freshCountdownOnClose = c.freshCountdown;
    start();
    tapPause();
    ASSERT_TRUE(game->frame.isPaused());
    EXPECT_TRUE(game->frame.PauseOverlay->isVisible());
    EXPECT_EQ(services.audio().playCount("pop up_2.mp3"), 1);
    // Both readings are taken after the menu has opened, so the comparisons below cover just the
    // five seconds under it. The child moves 1000 to the right in 100 s, which is about 50 in that
    // time if it is not held.
    const int updates = game->updates;
    const float moverX = game->mover->getPositionX();
    after(5);
    EXPECT_EQ(var_timer, 60) << "the countdown holds";
    // Holding the layer does not hold its children: in the second row the update stands still
    // while the child keeps moving. The third row stops both.
    EXPECT_EQ(game->updates > updates, c.updatesRun);
    EXPECT_EQ(game->mover->getPositionX() > moverX, c.childMoves);
    // Started after the pause, the menu's bounce runs to full size whatever is held.
    EXPECT_FLOAT_EQ(game->frame.pauseBox->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(game->frame.quitButton->getScaleY(), 1.0f);

    tap(625, 800);
    EXPECT_FALSE(game->frame.isPaused());
    EXPECT_FALSE(game->frame.PauseOverlay->isVisible());
    const int resumed = game->updates;
    // Long enough for one tick in each row, whether the close began a new period or resumed one
    // that had hardly begun, and too short for a second.
    after(1.1f);
    EXPECT_EQ(var_timer, 59);
    EXPECT_GT(game->updates, resumed);
  }
}

TEST_F(FrameRunTest, ACountdownHeldByThePauseResumesWhereItStopped) {
  struct Case {
    const char* name;
    PauseHold hold;
    bool fresh;
    // A fresh period takes the full 1.0 s; a resumed one takes what was left of it, 1.0 - 0.4 =
    // 0.6 s.
    float nextTickAfterClose;
  };
  const Case cases[] = {
      {"fresh period on close", PauseHold::Nothing, true, 1.0f},
      {"held timer resumes", PauseHold::GameLayer, false, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    row.pauseHold = c.hold;
    row.freshCountdownOnClose = c.fresh;
    start();
    after(0.4f - kFrame);  // 0.4 s into the first second when the pause opens
    tapPause();
    after(3);
    tap(625, 800);
    // Pins the tick to a narrow window: 0.9 to 1.05 s after the close for the fresh period, 0.5 to
    // 0.65 s for the resumed one. The windows do not overlap, so neither row could pass with the
    // other's behaviour.
    after(c.nextTickAfterClose - 0.1f);
    EXPECT_EQ(var_timer, 60);
    after(0.15f);
    EXPECT_EQ(var_timer, 59);
  }
}

TEST_F(FrameRunTest, PauseOpensOnlyInTheRowsPhaseAndNotOnACancelledTouch) {
  // FrameTestGame reports both the landing and the lifting of a finger to the frame, and the frame
  // acts on the phase named here.
  row.pausePhase = PausePhase::Ended;
  start();
  h.touchDown(700, 970, 1);
  EXPECT_FALSE(game->frame.isPaused()) << "not when the finger lands";
  // The cancelled touch also reaches onTouchesEnded, which passes it on as PausePhase::Ended. The
  // frame itself therefore has to tell it from a finger that was really lifted.
  h.touchCancel(700, 970, 1);
  EXPECT_EQ(game->touchesEnded, 1) << "a cancelled touch is cleaned up like an ended one";
  EXPECT_FALSE(game->frame.isPaused()) << "but never opens the pause menu";
  tapPause();
  EXPECT_TRUE(game->frame.isPaused()) << "a touch that ends on the button does";
}

TEST_F(FrameRunTest, ATapOnThePauseBlockerChangesNothing) {
  start();
  tapPause();
  // Read after the menu is open, so that the tap that opened it does not count.
  const int touches = game->touchesEnded;
  tap(50, 50);
  EXPECT_TRUE(game->frame.isPaused());
  // The same instance still running means the tap set off neither a restart nor a quit.
  EXPECT_EQ(runningGame(), game);
  EXPECT_EQ(game->touchesEnded, touches) << "the blocker swallows the tap";
}

TEST_F(FrameRunTest, RestartMakesANewInstanceThroughAFade) {
  // Together with the five seconds played below, this moves both globals away from their starting
  // values, so the 60 and 0 after the restart must come from a reset.
  var_score = 12;
  start();
  after(5);
  tapPause();
  tap(384, 612);
  // The globals are back at their starting values before the wait for the fade, so the new
  // instance is built with them already reset.
  EXPECT_EQ(var_timer, 60);
  EXPECT_EQ(var_score, 0);
  after(0.6f);
  FrameTestGame* next = runningGame();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, game);
  EXPECT_EQ(FrameTestGame::instances, 2);
  EXPECT_EQ(next->starts, 1) << "the help flag is off since the first run: no overlay";
  EXPECT_EQ(next->frame.scoreLabel->getString(), "0");
  // One pop must be enough to reach the host. Had the restart pushed its scene on top of the old
  // one, the old game would come up here instead.
  director->popScene();
  frames(1);
  EXPECT_EQ(runningScene(), host) << "a later quit still comes back to the host";
}

TEST_F(FrameRunTest, QuitPopsBackToTheHostWithTheRowsResets) {
  struct Case {
    const char* name;
    bool resetsTimer;
    bool resetsScore;
  };
  const Case cases[] = {
      {"both globals", true, true}, {"time only", true, false}, {"nothing", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    row.leaveResetsTimer = c.resetsTimer;
    row.leaveResetsScore = c.resetsScore;
    // Known values for the rows that keep them: the score stays 7, and the time is 60 - 23 = 37
    // when the menu opens.
    var_score = 7;
    var_timer = 60;
    start();
    after(23);
    tapPause();
    // Drops whatever was recorded so far, so the one advertisement counted below belongs to the
    // quit.
    bridge.clear();
    tap(384, 412);
    frames(1);
    EXPECT_EQ(runningScene(), host);
    EXPECT_EQ(var_timer, c.resetsTimer ? 60 : 37);
    EXPECT_EQ(var_score, c.resetsScore ? 0 : 7);
    // Quitting turns the flag on again in each row, whatever it resets, so the next game opened
    // shows how to play.
    EXPECT_TRUE(PersistentKeys::SumOnHelp.read());
    EXPECT_EQ(hostCalls("showInterstitialAd()"), 1u);
  }
}

// The two seconds are counted on the layer's own time, which stands still while the pause holds
// the layer. At the first press about 4 s have gone by but only 1 s of it counts, so the key is
// ignored; one more second makes it heard.
TEST_F(FrameRunTest, BackKeyIsHeardFromTwoSecondsOfTheGamesOwnTime) {
  row.pauseHold = PauseHold::GameLayerAndChildren;
  start();
  after(1 - 2 * kFrame);
  tapPause();  // at 1 s; the layer's time stops for 3 s
  after(3);
  tap(625, 800);
  pressBack();
  EXPECT_EQ(runningGame(), game) << "only 1 s of the game's own time has passed";
  after(1.0f);
  pressBack();
  frames(1);
  EXPECT_EQ(runningScene(), host);
}

// The back key at each stage, by the row's pause hold: heard while waiting, running, in the
// pause menu only when the pause holds nothing, never on a panel reached by the countdown.
TEST_F(FrameRunTest, BackKeyAtEachStage) {
  struct Case {
    const char* name;
    bool help;
    PauseHold hold;
    bool openPause;
    bool endRun;
    // Whether the press brings the host back. The further checks apply just to the rows where it
    // does.
    bool leaves;
  };
  const Case cases[] = {
      {"waiting for the how-to-play tap", true, PauseHold::Nothing, false, false, true},
      {"running", false, PauseHold::Nothing, false, false, true},
      {"pause menu holding nothing", false, PauseHold::Nothing, true, false, true},
      {"pause menu holding the layer", false, PauseHold::GameLayer, true, false, false},
      {"game-over panel after the countdown", false, PauseHold::Nothing, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    row.pauseHold = c.hold;
    PersistentKeys::SumOnHelp.write(c.help);
    var_score = 5;
    start();
    if (c.endRun) {
      // Just past the 60th tick, so the game-over panel is up. The other wait, 2.1 s, is just past
      // the two seconds before which the key is not heard; the first row shows that this time also
      // runs while the overlay waits.
      after(60.1f);
    } else {
      after(2.1f);
    }
    if (c.openPause) tapPause();
    // Cleared after the start, so a flag found set later was set by the key and is not left over
    // from the row that opened with help.
    PersistentKeys::SumOnHelp.write(false);
    // The click played at the start would otherwise be counted against the key.
    services.audio().clearCalls();
    bridge.clear();
    pressBack();
    frames(1);
    EXPECT_EQ(runningScene() == host, c.leaves);
    if (!c.leaves) continue;
    EXPECT_EQ(var_timer, 60);
    EXPECT_EQ(var_score, 0);
    EXPECT_TRUE(PersistentKeys::SumOnHelp.read());
    EXPECT_EQ(game->backKeyLeaves, 1);
    EXPECT_EQ(services.audio().playCount("Button_Sound_5.mp3"), 0) << "no click";
    EXPECT_EQ(hostCalls("showInterstitialAd()"), 0u) << "no advertisement";
  }
}

TEST_F(FrameRunTest, BackKeyKeepsTheHelpFlagAndSoundsWhereTheRowSaysSo) {
  row.backSetsHelp = false;
  row.backStopsEffects = false;
  start();
  after(2.1f);
  PersistentKeys::SumOnHelp.write(false);
  // Played straight through the audio service and not through the frame's playLoop: loops of the
  // frame are stopped on every way out, whatever backStopsEffects says, and would prove nothing
  // here.
  const unsigned loop = services.audio().playEffect("engine.mp3", true);
  pressBack();
  EXPECT_FALSE(PersistentKeys::SumOnHelp.read());
  EXPECT_TRUE(services.audio().isEffectPlaying(loop));
}

// Both ways out arrive together, and the second must find the game already leaving. If each of
// them popped a scene, the host would be popped as well.
TEST_F(FrameRunTest, AQuitAndABackPressInOneFrameLeaveOnce) {
  start();
  after(2.1f);
  tapPause();  // the pause holds nothing: the back key is still heard
  // The queue takes view coordinates, so the quit button's position is converted first. All three
  // events are queued before a frame runs, which makes them arrive in the same one.
  const Vec2 quit = director->convertToUI(Vec2(384, 412));
  director->queueTouchBegan(1, quit);
  director->queueTouchEnded(1, quit);
  director->queueKeyReleased(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK));
  frames(2);
  EXPECT_EQ(runningScene(), host) << "the host stays";
}

// Every way out stops the loops the game started through its frame, and only those, and tells
// the game it is leaving (so it can cancel its own scene switches).
TEST_F(FrameRunTest, EveryWayOutStopsTheGamesLoopsAndTellsTheGame) {
  enum class Way { QuitFromPause, Restart, BackKey, QuitOnPanel };
  struct Case {
    const char* name;
    Way way;
  };
  const Case cases[] = {{"quit from the pause menu", Way::QuitFromPause},
                        {"restart", Way::Restart},
                        {"back key", Way::BackKey},
                        {"quit on the game-over panel", Way::QuitOnPanel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    row.backStopsEffects = false;  // the back key's own stop of every effect is another rule
    start();
    after(2.1f);
    // Two loops that differ in who started them: the frame has a record of the first, while the
    // second was started past it and must survive.
    const unsigned loop = game->frame.playLoop("engine.mp3");
    const unsigned others = services.audio().playEffect("birds.mp3", true);
    switch (c.way) {
      case Way::QuitFromPause:
        tapPause();
        tap(384, 412);
        break;
      case Way::Restart:
        tapPause();
        tap(384, 612);
        break;
      case Way::BackKey:
        pressBack();
        break;
      case Way::QuitOnPanel:
        // 2.1 + 58 = 60.1 s, just past the last tick, so the panel and its quit button are there
        // for the tap.
        after(58);
        ASSERT_TRUE(game->frame.isOver());
        tap(384, 350);
        break;
    }
    EXPECT_TRUE(game->frame.isLeaving());
    EXPECT_FALSE(services.audio().isEffectPlaying(loop));
    EXPECT_TRUE(services.audio().isEffectPlaying(others)) << "not a loop of the game";
    // Exactly one call, so a game may do its own cleanup there without guarding against a second.
    EXPECT_EQ(game->leavings, 1);
  }
}

// The pause menu holds the game's loops with the game: a game held under the menu is silent
// there and sounds again when the menu closes; a game that runs on under it keeps its sound.
TEST_F(FrameRunTest, ThePauseMenuHoldsTheLoopsOfAHeldGame) {
  struct Case {
    const char* name;
    PauseHold hold;
    bool loopsHeld;
  };
  const Case cases[] = {{"nothing held", PauseHold::Nothing, false},
                        {"the game layer held", PauseHold::GameLayer, true},
                        {"the layer and its children held", PauseHold::GameLayerAndChildren, true}};
  // Counts the recorded calls of one kind for one sound. The pause is looked for among the calls
  // because the question is whether the frame asked for it, and for which loop.
  auto count = [this](AudioCall::Kind kind, unsigned id) {
    int n = 0;
    for (const AudioCall& call : services.audio().calls()) n += call.kind == kind && call.id == id;
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    row.pauseHold = c.hold;
    start();
    after(2.1f);
    const unsigned loop = game->frame.playLoop("engine.mp3");
    const unsigned others = services.audio().playEffect("birds.mp3", true);
    tapPause();
    EXPECT_EQ(count(AudioCall::Kind::PAUSE, loop), c.loopsHeld ? 1 : 0);
    EXPECT_EQ(count(AudioCall::Kind::PAUSE, others), 0) << "not a loop of the game";
    tap(625, 800);  // the menu's close button
    // One resume for one pause, and none where nothing was paused.
    EXPECT_EQ(count(AudioCall::Kind::RESUME, loop), c.loopsHeld ? 1 : 0);
    EXPECT_TRUE(services.audio().isEffectPlaying(loop));
  }
}

TEST_F(FrameRunTest, KeysOtherThanBackDoNothing) {
  start();
  // Past the two seconds, so the key's being ignored cannot be put down to the time.
  after(2.1f);
  director->queueKeyReleased(static_cast<int>(EventKeyboard::KeyCode::KEY_BACKSPACE));
  frames(2);
  EXPECT_EQ(runningGame(), game);
}

}  // namespace
}  // namespace frame_test
