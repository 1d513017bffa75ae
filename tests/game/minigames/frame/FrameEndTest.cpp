// The end of a run inside the mini-game frame: the game-over panel, the high score and the coin
// reward, with a quit at every moment of the reward's flight.
#include <gtest/gtest.h>

#include <string>

#include "game/minigames/frame/FrameFixture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/QorMultiLanguageString.h"
#include "menus/shared/MenuGlobals.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/Label.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace frame_test {
namespace {

// Ends runs by calling Open_Game_Complete() directly, or by letting the countdown run out, and
// then follows the panel and the reward by the clock. In coin-earning mode the steps are: a 0.5 s
// delay, the "+10" label's flight, and the credit at about 1.6 s.
class FrameEndTest : public FrameFixture {
 protected:
  // Starts a game and ends its run at once with `finalScore`.
  void endWith(int finalScore) {
    start();
    var_score = finalScore;
    game->pause();
    game->frame.Open_Game_Complete();
  }
};

// One case of the high-score table: the record before the run, the score of the run, and the
// record afterwards, which is also the number the panel must show.
struct HighScoreCase {
  const char* name;
  int stored;
  int finalScore;
  int storedAfter;
};

TEST_F(FrameEndTest, PanelShowsTheScoreAndStoresANewHighScore) {
  const HighScoreCase cases[] = {
      {"new record", 30, 42, 42},
      {"old record stays", 50, 42, 50},
      {"equal score writes nothing", 42, 42, 42},
      {"zero with nothing stored", 0, 0, 0},
  };
  for (const HighScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    // Written after the reset and before the run ends, since the panel compares the final score
    // with the stored record when it opens.
    PersistentKeys::SumOn_PlayareaHighScore.write(c.stored);
    endWith(c.finalScore);
    MiniGameFrame& f = game->frame;
    EXPECT_TRUE(f.PauseOverlay->isVisible());
    EXPECT_EQ(f.yourScoreLabel->getString(), std::to_string(c.finalScore));
    EXPECT_EQ(f.highScoreLabel->getString(), std::to_string(c.storedAfter));
    EXPECT_TRUE(f.highScorePanel->isVisible());
    EXPECT_TRUE(f.yourScorePanel->isVisible());
    EXPECT_FALSE(f.restartMenu->isVisible());
    EXPECT_FALSE(f.restartMenu->isEnabled());
    EXPECT_FALSE(f.closeMenu->isVisible());
    // The pause menu has its quit button at 412; the game-over panel moves it to 350. Tests that
    // leave from this panel tap there.
    EXPECT_FLOAT_EQ(f.quitMenu->getPositionY(), 350);
    EXPECT_FALSE(f.overlayCoinBoard->isVisible());
    EXPECT_EQ(f.reward(), CoinReward::None);
    ASSERT_NE(f.highScoreCaption, nullptr);
    EXPECT_EQ(services.audio().playCount("pop up_2.mp3"), 1);
    // Stored at once, and still there for the next launch.
    EXPECT_EQ(services.reopenStore().getIntegerForKey("SumOn_PlayareaHighScore"), c.storedAfter);
  }
}

TEST_F(FrameEndTest, APanelCannotBeResumedOrRestarted) {
  endWith(10);
  tap(625, 800);  // where close was
  tap(384, 612);  // where restart was
  // Gives a close or a restart started by those taps 40 frames to show itself before the checks.
  frames(40);
  EXPECT_EQ(runningGame(), game);
  EXPECT_TRUE(game->frame.isOver());
  EXPECT_EQ(FrameTestGame::instances, 1);
  tapPause();
  EXPECT_FALSE(game->frame.isPaused()) << "the pause button cannot reopen the pause menu";
}

TEST_F(FrameEndTest, CoinEarningModeShowsTheTargetAndPaysAboveIt) {
  struct Case {
    const char* name;
    int finalScore;
    int coinsAfter;
  };
  // The target of 60 is inclusive: a score of 60 turns 100 coins into 110, while 59 leaves them at
  // 100.
  const Case cases[] = {{"59 misses the target", 59, 100}, {"60 reaches it", 60, 110}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    isComeFromToolsShopScreen = true;
    // The running total and the stored total start equal, so the checks below can tell whether the
    // credit reaches both.
    totalGameCoin = 100;
    PersistentKeys::TotalCoinsInGame.write(100);
    PersistentKeys::SumOn_PlayareaHighScore.write(5);
    endWith(c.finalScore);
    MiniGameFrame& f = game->frame;
    // The label that otherwise holds the record shows the target here: 60, although 5 was stored
    // before the run. The record itself is still updated, even by the run that misses the target.
    EXPECT_EQ(f.highScoreLabel->getString(), "60");
    EXPECT_EQ(PersistentKeys::SumOn_PlayareaHighScore.read(), c.finalScore)
        << "the high score is still stored";
    EXPECT_TRUE(f.overlayCoinBoard->isVisible());
    EXPECT_EQ(f.overlayCoinLabel->getString(), "100");
    after(1.55f);
    EXPECT_EQ(totalGameCoin, 100) << "nothing before 1.6 s";
    // The two waits add up to 1.65 s, so together they bracket the credit at 1.6 s.
    after(0.1f);
    EXPECT_EQ(totalGameCoin, c.coinsAfter);
    EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), c.coinsAfter);
    EXPECT_EQ(f.overlayCoinLabel->getString(), std::to_string(c.coinsAfter));
    // The flying label is made only for a run that pays; after a missed target the pointer stays
    // null.
    EXPECT_EQ(f.coinRewardLabel != nullptr, c.coinsAfter > 100);
    after(5);
    EXPECT_EQ(totalGameCoin, c.coinsAfter) << "paid once";
  }
}

// A quit at any moment of the reward pays the 10 coins exactly once; so does the back key,
// where the game's panel leaves it heard.
TEST_F(FrameEndTest, LeavingDuringTheRewardPaysExactlyOnce) {
  // The moments fall before the label appears (0 and 0.3), at its start (0.5), during its flight,
  // just before the credit (1.55), on it (1.6) and after it (2.0).
  const float moments[] = {0.0f, 0.3f, 0.5f, 1.0f, 1.4f, 1.55f, 1.6f, 2.0f};
  for (bool byBackKey : {false, true}) {
    for (float moment : moments) {
      SCOPED_TRACE(testing::Message() << (byBackKey ? "back key" : "quit") << " at " << moment);
      newCase();
      isComeFromToolsShopScreen = true;
      totalGameCoin = 0;
      start();
      after(2.1f);  // the back key is on
      // The score equals the target, so a reward is owed from the moment the panel opens.
      var_score = 60;
      game->frame.Open_Game_Complete();  // the layer left running, as a game's own end may
      after(moment);
      if (byBackKey) {
        pressBack();
      } else {
        tap(384, 350);
      }
      // Checked straight after the tap or key press. For the moments before 1.6 s the delayed
      // credit has not run yet, so the way out itself has to pay.
      EXPECT_EQ(totalGameCoin, 10);
      EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), 10);
      // The game can still be read after leaving because the fixture holds a reference to it.
      EXPECT_EQ(game->frame.reward(), CoinReward::Paid);
      // Long enough for the scene change to finish and for a leftover reward timer to pay again if
      // leaving had not settled the reward.
      frames(200);
      EXPECT_EQ(runningScene(), host);
      EXPECT_EQ(totalGameCoin, 10);
    }
  }
}

TEST_F(FrameEndTest, TheDelayedCreditCannotPayASecondTime) {
  isComeFromToolsShopScreen = true;
  endWith(70);
  after(1.0f);
  game->frame.addCoin();  // paid early, as a way out of the scene does
  EXPECT_EQ(totalGameCoin, 10);
  // The clock goes from 1.0 s to 2.0 s and so passes the credit at 1.6 s; the total must stay at
  // 10, not become 20.
  after(1.0f);  // the credit delay fires
  EXPECT_EQ(totalGameCoin, 10);
}

TEST_F(FrameEndTest, TheRewardFliesFromTheCentreToTheCoinBoard) {
  isComeFromToolsShopScreen = true;
  endWith(60);
  // The waits add up along the flight: no label at 0.45 s, a label at 0.55 s, full size at 0.65 s,
  // at the coin board by 1.4 s, and shrunk to nothing by 1.6 s, when the coins are credited.
  after(0.45f);
  EXPECT_EQ(game->frame.coinRewardLabel, nullptr);
  after(0.1f);
  Label* label = game->frame.coinRewardLabel;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "+10");
  EXPECT_EQ(label->getParent(), game);
  after(0.1f);
  EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
  after(0.75f);
  EXPECT_EQ(label->getPosition(), Vec2(570, 800));
  after(0.2f);
  EXPECT_FLOAT_EQ(label->getScale(), 0.0f);
}

TEST_F(FrameEndTest, CountdownWaitsForAnIdleRewardRunnerWhereTheRowSaysSo) {
  row.countdownEndWaitsForIdleRunner = true;
  row.time = TimeHolder::timeLeft;
  // Without the reset the time stays at 0, which shows below that the countdown did run out and
  // only the game over was held back.
  row.countdownEndResetsTime = false;
  start();
  // A runner with an action in progress counts as busy, and this move outlasts the countdown.
  game->runnerNode = game->mover;  // runs its long move
  after(60.1f);
  EXPECT_FALSE(game->frame.isOver());
  EXPECT_EQ(game->frame.timeLeft, 0);
}

TEST_F(FrameEndTest, CountdownThatStopsEverythingHoldsEachChildAndEveryTimer) {
  row.countdownEndStopsEverything = true;
  start();
  // Sixty one-second ticks from 60 to 0, with a small margin.
  after(60.1f);
  ASSERT_TRUE(game->frame.isOver());
  // The game is told of the countdown's end once, although the stop reaches its children and
  // timers as well.
  EXPECT_EQ(game->countdownEnds, 1);
  EXPECT_TRUE(game->mover->isPaused());
  EXPECT_FALSE(game->frame.isCountingDown());
}

// The reward label by the row: where it hangs, and whether it grows in or is full size at once.
TEST_F(FrameEndTest, RewardLabelLivesWhereTheRowSays) {
  struct Case {
    const char* name;
    bool onOverlay;
    int z;
    float startScale;
    float scaleAtFirstFrame;
  };
  // 1/6 is the first frame of a label that grows to full size in six frames; a start scale of 1
  // leaves nothing to grow.
  const Case cases[] = {{"game layer, grows in", false, 100, 0.0f, 1.0f / 6},
                        {"overlay, full size at once", true, 1000, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    row.rewardLabelOnOverlay = c.onOverlay;
    row.rewardLabelZ = c.z;
    row.rewardLabelStartScale = c.startScale;
    isComeFromToolsShopScreen = true;
    endWith(60);
    // The label appears when the 0.5 s delay ends; one more frame takes the first step of its
    // growth.
    after(0.5f);
    frames(1);
    Label* label = game->frame.coinRewardLabel;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), c.onOverlay ? static_cast<Node*>(game->frame.PauseOverlay)
                                              : static_cast<Node*>(game));
    EXPECT_EQ(label->getLocalZOrder(), c.z);
    EXPECT_NEAR(label->getScale(), c.scaleAtFirstFrame, 0.02f);
  }
}

TEST_F(FrameEndTest, TheRewardRunsOnTheGamesRunnerWhileTheLayerRests) {
  isComeFromToolsShopScreen = true;
  start();
  game->runnerNode = game->mover;
  // Removes the mover's own long move, so the count below is the reward's delay alone and the
  // pause has no action to hold.
  game->mover->stopAllActions();
  var_score = 80;
  game->pause();
  game->mover->pause();  // paused with nothing held: what starts later runs
  game->frame.Open_Game_Complete();
  EXPECT_EQ(game->mover->getNumberOfRunningActions(), 1u) << "the 0.5 s delay runs on it";
  after(1.7f);
  EXPECT_EQ(totalGameCoin, 10);
}

TEST_F(FrameEndTest, GameOverFirstStepsAndLastStepByTheRow) {
  row.score = ScoreHolder::Current_Level_Score;
  row.gameOverPausesAll = true;
  row.gameOverStopsEffects = true;
  row.gameOverSound = "character fall on floor.mp3";
  row.gameOverClearsLevelScore = true;
  start();
  // A looping effect does not end by itself, so if it is silent afterwards the game over stopped
  // it.
  const unsigned loop = services.audio().playEffect("engine.mp3", true);
  Current_Level_Score = 26;
  game->frame.Open_Game_Complete();
  EXPECT_FALSE(services.audio().isEffectPlaying(loop));
  EXPECT_EQ(services.audio().playCount("character fall on floor.mp3"), 1);
  EXPECT_TRUE(game->isPaused());
  EXPECT_TRUE(game->mover->isPaused());
  // The level score is 0, yet the panel and the store have 26. Clearing therefore has to come
  // last, after the score has been shown and stored; done earlier, both would get 0.
  EXPECT_EQ(Current_Level_Score, 0);
  EXPECT_EQ(game->frame.yourScoreLabel->getString(), "26");
  EXPECT_EQ(PersistentKeys::SumOn_PlayareaHighScore.read(), 26);
}

TEST_F(FrameEndTest, TiltIsOnOnlyWhilePlaying) {
  row.tilt = true;
  row.pauseHold = PauseHold::GameLayerAndChildren;
  start();
  EXPECT_TRUE(game->isAccelerometerEnabled()) << "on from the start";
  tapPause();
  EXPECT_FALSE(game->isAccelerometerEnabled());
  // The close button of the pause menu: resuming turns the tilt back on, and the game over then
  // turns it off for good.
  tap(625, 800);
  EXPECT_TRUE(game->isAccelerometerEnabled());
  game->frame.Open_Game_Complete();
  EXPECT_FALSE(game->isAccelerometerEnabled());
}

TEST_F(FrameEndTest, CoinEarningCaptionByTheRow) {
  // Loaded before the game is built, so that the captions can be looked up in the table.
  towerPositions = loadLocalisationTable(kLocalisationTableFile);
  isComeFromToolsShopScreen = true;
  row.targetCaptionKey = "Target";
  endWith(3);
  ASSERT_NE(game->frame.highScoreCaption, nullptr);
  EXPECT_EQ(game->frame.highScoreCaption->getString(), "Target");
  // Makes sure that the row's key replaced the usual target caption; the caption of the player's
  // own score is not affected by it.
  EXPECT_NE(game->frame.highScoreCaption->getString(), QorMultiLanguageString("Target Score"));
  EXPECT_EQ(game->frame.yourScoreCaption->getString(), QorMultiLanguageString("your score"));
}

}  // namespace
}  // namespace frame_test
