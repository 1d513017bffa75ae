// The frame as a game builds it: the heads-up display by score and time holders and by
// coin-earning mode, and the overlays hidden until they are needed.
#include <gtest/gtest.h>

#include <string>

#include "game/minigames/frame/FrameFixture.h"
#include "menus/shared/MenuGlobals.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Label.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace frame_test {
namespace {

class FrameBuildTest : public FrameFixture {};

// One case of the holder table: where the frame takes score and time from, and the exact text each
// label must then show.
struct HolderCase {
  const char* name;
  ScoreHolder score;
  TimeHolder time;
  const char* scoreText;
  const char* timeText;
};

// The globals outlive an instance (a new board shows what the last one left); a game on its
// own members starts from 0 and 60.
TEST_F(FrameBuildTest, HudShowsTheRowsHoldersFromTheFirstFrame) {
  const HolderCase cases[] = {
      {"number-sum: both globals", ScoreHolder::var_score, TimeHolder::var_timer, "12", "37"},
      {"bicycle: level score and global time", ScoreHolder::Current_Level_Score,
       TimeHolder::var_timer, "8", "37"},
      {"pig: level score and own time", ScoreHolder::Current_Level_Score, TimeHolder::timeLeft, "8",
       "60"},
      {"shooters: own score and time", ScoreHolder::gameScore, TimeHolder::timeLeft, "00", "60"},
  };
  for (const HolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    newCase();
    // The holders go in after newCase(), which puts the reference row back, and before start(),
    // which builds the frame from the row.
    row.score = c.score;
    row.time = c.time;
    // The three globals get different values, so a label fed from the wrong holder shows the wrong
    // number. The texts also fix the format: an own score of 0 reads "00", while a level score of
    // 8 reads "8" without padding.
    var_score = 12;
    var_timer = 37;
    Current_Level_Score = 8;
    start();
    EXPECT_EQ(game->frame.scoreLabel->getString(), c.scoreText);
    EXPECT_EQ(game->frame.timerLabel->getString(), c.timeText);
    EXPECT_EQ(var_timer, 37) << "the build never touches the global time";
  }
}

TEST_F(FrameBuildTest, CoinEarningModeAddsTheTargetBesideTheScore) {
  for (bool coinEarning : {false, true}) {
    SCOPED_TRACE(coinEarning ? "coin-earning" : "plain");
    newCase();
    isComeFromToolsShopScreen = coinEarning;
    row.targetText = "45";
    start();
    isComeFromToolsShopScreen = !coinEarning;  // read once, at build
    const MiniGameFrame& f = game->frame;
    // In coin-earning mode the whole score group moves right, from 384 to 500, which leaves room
    // for the target panel at 300.
    const float scoreX = coinEarning ? 500 : 384;
    EXPECT_FLOAT_EQ(f.scorePanel->getPositionX(), scoreX);
    EXPECT_FLOAT_EQ(f.scoreCaption->getPositionX(), scoreX);
    EXPECT_FLOAT_EQ(f.scoreLabel->getPositionX(), scoreX);
    // The global holds the opposite value by now, so this passes only if the frame kept the mode
    // it was built with.
    EXPECT_EQ(f.coinEarning(), coinEarning);
    // Outside coin-earning mode the target nodes are not created at all, so code that uses them
    // has to check for null.
    if (!coinEarning) {
      EXPECT_EQ(f.targetPanel, nullptr);
      EXPECT_EQ(f.targetLabel, nullptr);
      continue;
    }
    ASSERT_NE(f.targetLabel, nullptr);
    EXPECT_EQ(f.targetLabel->getString(), "45");
    EXPECT_FLOAT_EQ(f.targetPanel->getPositionX(), 300);
  }
}

TEST_F(FrameBuildTest, OverlaysWaitHiddenAndTheirButtonsTakeNoTaps) {
  start();
  const MiniGameFrame& f = game->frame;
  EXPECT_FALSE(f.PauseOverlay->isVisible());
  EXPECT_FALSE(f.PauseOverlay->isTouchEnabled());
  EXPECT_FALSE(f.highScorePanel->isVisible());
  EXPECT_FALSE(f.yourScorePanel->isVisible());
  EXPECT_FALSE(f.overlayCoinBoard->isVisible());
  const int touches = game->touchesEnded;
  tap(384, 612);  // where restart would be
  tap(384, 412);  // where quit would be
  EXPECT_EQ(game->touchesEnded, touches + 2) << "the taps reach the game";
  // A quit that got through would bring the host back and make runningGame() null; a restart would
  // raise the instance count to 2.
  EXPECT_EQ(runningGame(), game);
  EXPECT_EQ(FrameTestGame::instances, 1);
}

TEST_F(FrameBuildTest, ThePauseMenuNeverShowsTheCoinBoard) {
  // Coin-earning mode is the one in which the game-over panel does show the coin board, so a board
  // left visible by the pause menu would be noticed here.
  isComeFromToolsShopScreen = true;
  start();
  tapPause();
  EXPECT_TRUE(game->frame.PauseOverlay->isVisible());
  EXPECT_FALSE(game->frame.overlayCoinBoard->isVisible());
  EXPECT_FALSE(game->frame.highScorePanel->isVisible()) << "no placeholder number shows";
}

TEST_F(FrameBuildTest, TheGameSwallowsItsTouches) {
  start();
  Layer* behind = Layer::create();
  // The extra layer is a sibling of the game at z -1. With scene-graph priority the game in front
  // is offered the touch first, and the listener hears it only if the game lets it through.
  game->getParent()->addChild(behind, -1);
  int heardBehind = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](Touch*, Event*) {
    ++heardBehind;
    return true;
  };
  behind->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
  tap(200, 300);
  EXPECT_EQ(game->touchesEnded, 1);
  EXPECT_EQ(heardBehind, 0);
}

}  // namespace
}  // namespace frame_test
