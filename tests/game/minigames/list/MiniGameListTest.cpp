// The mini-game list: what opening it sets, its close item by `isShowMoreButton`, and its
// game items, built or not.
#include <gtest/gtest.h>

#include "game/menus/shared/MenuFixture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "menus/shared/MenuGlobals.h"
#include "core/ScreenNavigation.h"
#include "core/SceneSwitchAdditions.h"
#include "minigames/list/MiniGameListLayout.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"

using namespace stagekit;
namespace L = MiniGameListLayout;

namespace menus_test {
namespace {

class MiniGameListTest : public MenuFixture {
 protected:
  MiniGame_LevelScreen* open() {
    Scene* scene = Scene::create();
    host = Layer::create();
    scene->addChild(host);
    list = MiniGame_LevelScreen::create();
    host->addChild(list, 5000, 3000);
    run(scene);
    return list;
  }
  static Vec2 buttonAt(int tag) {
    for (const L::Button& b : L::kButtons) {
      if (b.tag == tag) return b.position;
    }
    return {};
  }

  Layer* host = nullptr;
  MiniGame_LevelScreen* list = nullptr;
};

TEST_F(MiniGameListTest, OpeningAsksForAnAdvertAndSetsEveryHelpFlag) {
  for (int n = 1; n <= 6; ++n) PersistentKeys::MiniGameHelp(n).write(false);
  open();
  EXPECT_EQ(hostCalls("showInterstitialAd()"), 1u);
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(PersistentKeys::MiniGameHelp(n).read()) << n;
  ASSERT_EQ(list->buttons.size(), 9u);
  EXPECT_EQ(list->buttons[8]->getTag(), L::kCloseTag);
  EXPECT_FLOAT_EQ(list->buttons[8]->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(list->buttons[8]->getScaleY(), 0.8f) << "full width, 0.8 of its height";
}

// The close item by the opener recorded in `isShowMoreButton`.
struct CloseCase {
  int opener;
  int after;
  std::vector<std::string> calls;
};

TEST_F(MiniGameListTest, CloseItemByOpener) {
  const CloseCase cases[] = {
      {1, 0, {"showMore()"}},
      {2, 0, {"showInterstitialAd()", "showMore()"}},
      {3, 3, {}},
      {0, 0, {}},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "isShowMoreButton " << c.opener);
    restartDirector();
    isOpenMore = 1;
    open();
    isShowMoreButton = c.opener;
    bridge.clear();
    services.audio().clearCalls();
    tap(buttonAt(L::kCloseTag));
    EXPECT_EQ(isShowMoreButton, c.after);
    EXPECT_EQ(bridge.calls(), c.calls);
    EXPECT_EQ(list->getPosition(), L::kParkedPosition);
    EXPECT_EQ(host->getChildByTag(3000), list) << "parked, still a child with its tag";
    EXPECT_EQ(isOpenMore, 1);
    EXPECT_EQ(services.audio().playCount(L::kButtonSound), 1);
  }
}

// A game item marks the game opened and clicks before anything else happens; a built game's
// scene is then pushed over the host, while one not built yet logs so and pushes nothing.
TEST_F(MiniGameListTest, GameItemsOpenBuiltGamesAndLogTheOthers) {
  const char* names[] = {"FallDown",        "JumpingPig_Playarea", "Bicycle_Playarea",
                         "Bubblel_Shooter", "SumOn_Playarea",      "ShootTheJelly_Playarea"};
  open();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(names[n - 1]);
    Screen screen;
    ASSERT_TRUE(miniGameScreen(n, screen));
    services.audio().clearCalls();
    tap(buttonAt(L::kFirstGameTag + n - 1));
    frames(1);
    EXPECT_EQ(PersistentKeys::RemainingMiniGameToPlay(n).read(), 1);
    ASSERT_FALSE(services.audio().calls().empty());
    EXPECT_EQ(services.audio().calls().front().name, L::kButtonSound) << "the click comes first";
    if (isScreenBuilt(screen)) {
      EXPECT_EQ(director->getSceneStackDepth(), 2u);
      director->popScene();
      frames(1);
    } else {
      EXPECT_EQ(logged(std::string(names[n - 1]) + " is not built yet"), 1u);
      EXPECT_EQ(services.audio().playCount(L::kButtonSound), 1);
    }
    EXPECT_EQ(director->getSceneStackDepth(), 1u);
  }
  Screen unused;
  EXPECT_FALSE(miniGameScreen(0, unused));
  EXPECT_FALSE(miniGameScreen(7, unused));
}

// The list is laid over its screen and parked again without a scene switch, so it settles the
// touches as a switch does: the second tap of a double tap on the button that opened it opens
// no game, and that of a double tap on its close presses nothing on the screen it uncovers
// (the sound button lies under the close); a tap once the time is over is heard.
TEST_F(MiniGameListTest, ADoubleTapsSecondTapPassesNeitherIntoNorOutOfTheList) {
  director->setTouchSettleSeconds(kTouchSettleSeconds);
  Scene* scene = Scene::create();
  host = Layer::create();
  scene->addChild(host);
  run(scene);
  int hostTouches = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&hostTouches](Touch*, Event*) { return ++hostTouches > 0; };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, host);
  seconds(1.0f);

  const Vec2 game = buttonAt(L::kFirstGameTag + 3);
  list = MiniGame_LevelScreen::create();
  host->addChild(list, 5000, 3000);
  seconds(0.1f);
  tap(game);
  frames(1);
  EXPECT_EQ(director->getSceneStackDepth(), 1u) << "the second tap opened a game";
  seconds(kTouchSettleSeconds);
  tap(game);
  frames(1);
  EXPECT_EQ(director->getSceneStackDepth(), 2u);
  director->popScene();
  seconds(1.0f);

  tap(buttonAt(L::kCloseTag));
  ASSERT_EQ(list->getPosition(), L::kParkedPosition);
  seconds(0.1f);
  tap(buttonAt(L::kCloseTag));
  EXPECT_EQ(hostTouches, 0) << "the second tap pressed the screen under the list";
  seconds(kTouchSettleSeconds);
  tap(buttonAt(L::kCloseTag));
  EXPECT_EQ(hostTouches, 1);
}

TEST_F(MiniGameListTest, TapsBetweenButtonsGoNowhere) {
  open();
  int hostTouches = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&hostTouches](Touch*, Event*) { return ++hostTouches > 0; };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, host);
  tap(384, 660);  // the board between the rows
  tap(20, 20);    // the blocker around the board
  EXPECT_EQ(hostTouches, 0);
  EXPECT_EQ(list->getPosition(), Vec2::ZERO);
}

}  // namespace
}  // namespace menus_test
