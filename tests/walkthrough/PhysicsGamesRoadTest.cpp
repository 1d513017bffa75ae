// The two physics games played as a player would, from the home screen's mini-game list in
// coin-earning mode (as the not-enough-coins popup opens it) to their game-over panels and
// the reward, on the real asset pack.
#include <gtest/gtest.h>

#include <vector>

#include <box2d/box2d.h>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "menus/home/HelloWorld.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shop/ShopScreen2.h"
#include "minigames/falling/FallDown.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "minigames/list/MiniGameListLayout.h"
#include "minigames/numbersum/SumOn_Playarea.h"
#include "minigames/physics/AddBox.h"
#include "minigames/physics/GB2ShapeCache-x.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

class PhysicsGamesRoadTest : public ::testing::Test {
 protected:
  PhysicsGamesRoadTest() {
    test::GameGlobalsGuard::setLaunchValues();
    h.setTextureSource(&pictures);
    h.runScene(HelloWorld::scene());
    h.step();
  }
  ~PhysicsGamesRoadTest() override { gbox2d::GB2ShapeCache::getInstance()->removeAllShapes(); }

  // The not-enough-coins popup over the home screen opens the list in coin-earning mode; the
  // game's card is tapped and the how-to-play card dismissed with a tap. Returns the game.
  template <class Game>
  Game* openFromList(int cardIndex) {
    ShopScreen2* notEnough = ShopScreen2::create();
    h.screen<HelloWorld>()->addChild(notEnough, 1000);
    notEnough->miniGame();
    h.step();
    beforeCard();
    h.tap(MiniGameListLayout::kButtons[cardIndex].position);
    h.step();
    Game* game = h.screen<Game>();
    if (!game) return nullptr;
    EXPECT_TRUE(game->frame.HintOverlay->isVisible());
    EXPECT_EQ(game->frame.targetLabel->getString(), "60");
    h.tap(384, 512);
    EXPECT_FALSE(game->frame.HintOverlay->isVisible());
    return game;
  }
  virtual void beforeCard() {}

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
};

class SumOnRoadTest : public PhysicsGamesRoadTest {
 protected:
  // Every board: layout 1, nine boxes of 1, so every target is 3.
  void beforeCard() override {
    for (int board = 0; board < 6; ++board) {
      h.random().push(0);
      for (int box = 0; box < 9; ++box) h.random().push(0);
    }
  }
};

TEST_F(SumOnRoadTest, TenMatchesBeforeTheCountdownEndsEarnTheReward) {
  ASSERT_NE(openFromList<SumOn_Playarea>(6), nullptr);
  int matches = 0;
  while (matches < 10) {
    SumOn_Playarea* game = h.screen<SumOn_Playarea>();
    ASSERT_NE(game, nullptr);
    h.advanceSeconds(1.0f);  // the board settles (or the next target comes)
    std::vector<AddBox*> inPlay;
    for (int i = 0; i < game->boxIndex; ++i) {
      if (game->boxes[i]->isExist()) inPlay.push_back(game->boxes[i]);
    }
    ASSERT_GE(inPlay.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const Size s = inPlay[i]->getContentSize();
      h.tap(inPlay[i]->convertToWorldSpace(Vec2(s.width / 2, s.height / 2)));
    }
    ++matches;
    h.advanceSeconds(1.6f);
  }
  EXPECT_EQ(var_score, 60);
  const int coins = totalGameCoin;
  h.advanceSeconds(static_cast<float>(var_timer) + 0.1f);
  SumOn_Playarea* game = h.screen<SumOn_Playarea>();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->frame.isOver());
  EXPECT_EQ(game->frame.yourScoreLabel->getString(), "60");
  h.advanceSeconds(1.7f);
  EXPECT_EQ(totalGameCoin, coins + 10);
  EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), coins + 10);
  EXPECT_EQ(PersistentKeys::SumOn_PlayareaHighScore.read(), 60);
}

TEST_F(PhysicsGamesRoadTest, TheFallingGameRunsFromTheListToItsGameOver) {
  FallDown* game = openFromList<FallDown>(2);
  ASSERT_NE(game, nullptr);
  // The player rocks the phone; the character rolls from ledge to ledge.
  for (int i = 0; i < 6; ++i) {
    h.tilt(i % 2 ? -0.5 : 0.5, 0, -1);
    h.advanceSeconds(0.5f);
  }
  EXPECT_GT(game->getPositionY(), 300);
  // Thirty pickups' worth of points, then the run goes on until the character leaves the
  // screen or the countdown ends.
  game->frame.gameScore = 60;
  const int coins = totalGameCoin;
  for (int s = 0; s < 70 && !game->frame.isOver(); ++s) h.advanceSeconds(1.0f);
  ASSERT_TRUE(game->frame.isOver());
  EXPECT_EQ(services.audio().playCount("character fall on floor.mp3"), 1);
  h.advanceSeconds(1.7f);
  EXPECT_EQ(totalGameCoin, coins + 10);
  EXPECT_EQ(PersistentKeys::FallDownHighScore.read(), 60);
  // Quit goes back to the home screen, where the list is still open.
  const Vec2 quit = game->frame.quitMenu->convertToWorldSpace(Vec2::ZERO);
  h.tap(quit);
  h.step();
  EXPECT_NE(h.screen<HelloWorld>(), nullptr);
}

}  // namespace
