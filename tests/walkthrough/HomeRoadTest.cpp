// From start-up through the menus, as a player would go, on the real asset pack: the home
// screen, play, the picker, back, the language popup choosing French, the mini-game list
// opened and closed, and a tool bought in a shop that a test host opens.
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/SceneSwitchAdditions.h"
#include "menus/shared/CoinWallet.h"
#include "menus/home/HelloWorld.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/language/LanguageSelection.h"
#include "menus/picker/LavelScreen.h"
#include "menus/picker/LavelScreenLayout.h"
#include "menus/shared/OfferedLanguages.h"
#include "menus/shop/ShopScreen.h"
#include "menus/shop/ShopScreenLayout.h"
#include "minigames/list/MiniGameListLayout.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Layer.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

class HomeRoadTest : public ::testing::Test {
 protected:
  HomeRoadTest() { h.setTextureSource(&pictures); }

  void seconds(float s) { h.advanceSeconds(s); }
  // A player's tap and back key, each with the frame after it, so a screen they ask for is
  // running (a replaced scene runs from the frame after the one that asked).
  void choose(Vec2 p) {
    h.tap(p);
    h.step();
  }
  void goBack() {
    h.pressBack();
    h.step();
  }
  template <class T>
  T* screen() const {
    return h.screen<T>();
  }
  // A point of the language popup under its 0.8 vertical squeeze about the window's centre.
  static Vec2 onPopup(Vec2 p) { return {p.x, 512 + (p.y - 512) * 0.8f}; }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
  RecordingHostBridge& bridge = h.bridge();
  Director* director = &h.director();
};

TEST_F(HomeRoadTest, FromStartUpThroughTheMenusToABoughtTool) {
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  seconds(0.1f);

  // The home screen, with the monkey dropping in.
  HelloWorld* home = screen<HelloWorld>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->title->getPictureName(), "title_eng.png");
  EXPECT_FALSE(home->title->getTexture()->isPlaceholder());
  ASSERT_NE(home->monkey.rigRoot, nullptr);
  const float monkeyStart = home->monkey.rigRoot->getPositionY();
  seconds(3.0f);
  EXPECT_LT(home->monkey.rigRoot->getPositionY(), monkeyStart) << "the monkey dropped in";

  // Play, then back.
  choose(HomeLayout::kPlayButton.position);
  LavelScreen* picker = screen<LavelScreen>();
  ASSERT_NE(picker, nullptr);
  seconds(1.6f);
  choose(PickerLayout::kBackButton.position);
  home = screen<HelloWorld>();
  ASSERT_NE(home, nullptr);

  // The language popup, choosing French: a new home screen with the French title.
  seconds(0.5f);
  choose(HomeLayout::kLanguageHitArea.position);
  ASSERT_NE(dynamic_cast<LanguageSelection*>(home->getChildByTag(HomeLayout::kLanguagePopupTag)),
            nullptr);
  choose(onPopup(kOfferedLanguages[1].itemPosition));
  seconds(0.4f);
  HelloWorld* french = screen<HelloWorld>();
  ASSERT_NE(french, nullptr);
  EXPECT_NE(french, home);
  EXPECT_EQ(french->title->getPictureName(), "title_French.png");
  EXPECT_EQ(PersistentKeys::MyMultiLanguageID.read(), 19);
  EXPECT_EQ(bridge.count("call_multilang(19)"), 1u);

  // The mini-game list, opened, closed by its own button, then taken away by the back key.
  seconds(2.1f);
  choose(HomeLayout::kMiniGameHitArea.position);
  Node* list = french->getChildByTag(HomeLayout::kMiniGameListTag);
  ASSERT_NE(dynamic_cast<MiniGame_LevelScreen*>(list), nullptr);
  seconds(kTouchSettleSeconds);  // a finger waits for the list to settle
  choose(MiniGameListLayout::kButtons[8].position);
  EXPECT_EQ(list->getPosition(), MiniGameListLayout::kParkedPosition);
  goBack();
  EXPECT_EQ(french->getChildByTag(HomeLayout::kMiniGameListTag), nullptr);
  EXPECT_EQ(screen<HelloWorld>(), french);

  // A test host opens the shop with enough coins; the hair dryer is bought.
  CoinWallet::earn(150);
  Scene* hostScene = Scene::create();
  Layer* host = Layer::create();
  hostScene->addChild(host);
  ShopScreen* shop = ShopScreen::create();
  ASSERT_NE(shop, nullptr);
  host->addChild(shop, 1000);
  director->replaceScene(hostScene);
  // A finger waits for the new scene to settle.
  seconds(kTouchSettleSeconds + 0.1f);
  choose(ShopLayout::kToolPositions[2]);
  seconds(0.1f);
  EXPECT_EQ(totalGameCoin, 50);
  EXPECT_TRUE(shop->ownedTicks[2]->isVisible());
  services.reopenStore();
  EXPECT_TRUE(QORCoinInapp::IsCoinInapp2());
  EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), 50);
}

}  // namespace
