// The language popup: which id each item stores and reports, the new home screen 0.3 s
// later, the menu that takes no second tap, the close button and the host's back key.
#include <gtest/gtest.h>

#include "game/menus/shared/MenuFixture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "game/core/StoreSnapshots.h"
#include "menus/home/HelloWorld.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/language/LanguageSelection.h"
#include "menus/language/LanguageSelectionLayout.h"
#include "menus/picker/LavelScreen.h"
#include "menus/picker/LavelScreenLayout.h"
#include "menus/shared/OfferedLanguages.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace menus_test {
namespace {

class LanguageSelectionTest : public MenuFixture {
 protected:
  // The home screen with its popup open, past the back key's 2.0 s.
  LanguageSelection* openOnHome() {
    run(HelloWorld::scene());
    home = screen<HelloWorld>();
    seconds(2.1f);
    tap(HomeLayout::kLanguageHitArea.position);
    return dynamic_cast<LanguageSelection*>(home->getChildByTag(HomeLayout::kLanguagePopupTag));
  }
  // A design point of the popup under its 0.8 vertical squeeze about the window's centre.
  static Vec2 onPopup(Vec2 p) { return {p.x, 512 + (p.y - 512) * 0.8f}; }

  HelloWorld* home = nullptr;
};

struct Choice {
  int item;
  int id;
  const char* title;
};

// German (2) and English (10) both store 10, and a new home screen shows the chosen title.
TEST_F(LanguageSelectionTest, EachItemStoresReportsAndRebuildsHome) {
  const Choice cases[] = {
      {0, 54, "title_Chinise.png"},  {1, 19, "title_French.png"},  {2, 10, "title_eng.png"},
      {3, 15, "title_Spanish.png"},  {4, 41, "title_Russian.png"}, {5, 29, "title_Korian.png"},
      {6, 26, "title_Japanese.png"}, {7, 34, "title_Dutch.png"},   {8, 2, "title_Arabic.png"},
      {9, 21, "title_Hindi.png"},    {10, 10, "title_eng.png"},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item);
    restartDirector();
    PersistentKeys::IsLocalAppLanguage.write(false);
    PersistentKeys::MyMultiLanguageID.write(-1);
    LanguageID = 10;
    bridge.clear();
    LanguageSelection* popup = openOnHome();
    ASSERT_NE(popup, nullptr);

    tap(onPopup(kOfferedLanguages[static_cast<std::size_t>(c.item)].itemPosition));
    EXPECT_EQ(LanguageID, c.id);
    EXPECT_TRUE(PersistentKeys::IsLocalAppLanguage.read());
    EXPECT_EQ(PersistentKeys::MyMultiLanguageID.read(), c.id);
    EXPECT_EQ(hostCalls("call_multilang(" + std::to_string(c.id) + ")"), 1u);
    EXPECT_FALSE(popup->itemsMenu->isEnabled());
    EXPECT_EQ(screen<HelloWorld>(), home) << "the same home screen until 0.3 s have passed";

    seconds(0.35f);
    HelloWorld* fresh = screen<HelloWorld>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, home);
    EXPECT_EQ(fresh->title->getPictureName(), c.title);
  }
}

// A kill at any moment leaves the former choice or the new one, never half of each.
TEST_F(LanguageSelectionTest, TheChoiceReachesTheStoreAsOnePair) {
  PersistentKeys::IsLocalAppLanguage.write(false);
  PersistentKeys::MyMultiLanguageID.write(3);
  LanguageSelection* popup = openOnHome();
  ASSERT_NE(popup, nullptr);
  game_test::StoreSnapshots disk(services.store(), {"IsLocalAppLanguage", "MyMultiLanguageID"});
  tap(onPopup(kOfferedLanguages[1].itemPosition));  // French, id 19
  const game_test::StoreSnapshots::Snapshot before{"0", "3"}, after{"1", "19"};
  ASSERT_FALSE(disk.snapshots().empty());
  for (const auto& snapshot : disk.snapshots()) {
    if (snapshot != after) {
      EXPECT_EQ(snapshot, before);
    }
  }
  EXPECT_EQ(disk.now(), after);
}

TEST_F(LanguageSelectionTest, SecondTapWithinTheDelayDoesNothing) {
  LanguageSelection* popup = openOnHome();
  ASSERT_NE(popup, nullptr);
  tap(onPopup(kOfferedLanguages[1].itemPosition));  // French
  tap(onPopup(kOfferedLanguages[0].itemPosition));  // Chinese, ignored
  tap(onPopup(LanguagePopupLayout::kClosePosition));
  EXPECT_EQ(LanguageID, 19);
  EXPECT_EQ(PersistentKeys::MyMultiLanguageID.read(), 19);
  EXPECT_EQ(hostCalls("call_multilang(54)"), 0u);
  EXPECT_EQ(services.audio().playCount(LanguagePopupLayout::kTapSound), 1);
}

TEST_F(LanguageSelectionTest, TapOnTheBackdropDoesNothingAndReachesNothingBelow) {
  LanguageSelection* popup = openOnHome();
  ASSERT_NE(popup, nullptr);
  // Over the home screen's sound button, away from every item.
  tap(HomeLayout::kSoundButtonPosition.x, 700);
  tap(onPopup({700, 300}));
  EXPECT_EQ(home->getChildByTag(HomeLayout::kLanguagePopupTag), popup);
  EXPECT_TRUE(popup->itemsMenu->isEnabled());
  EXPECT_EQ(music, 1);
}

// The close button takes the popup away 0.3 s later and shows the promotion button; over the
// home screen it also reports the home screen as showing again, over the picker it does not.
TEST_F(LanguageSelectionTest, CloseButtonRemovesThePopup) {
  for (bool overHome : {true, false}) {
    SCOPED_TRACE(overHome ? "over the home screen" : "over the picker");
    restartDirector();
    bridge.clear();
    Layer* host = nullptr;
    int tag = 0;
    if (overHome) {
      openOnHome();
      host = home;
      tag = HomeLayout::kLanguagePopupTag;
    } else {
      run(LavelScreen::scene());
      host = screen<LavelScreen>();
      tap(PickerLayout::kLanguageButton.position);
      tag = PickerLayout::kLanguagePopupTag;
    }
    auto* popup = dynamic_cast<LanguageSelection*>(host->getChildByTag(tag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(hostCalls("mainScreenFalse()"), 1u);
    bridge.clear();
    tap(onPopup(LanguagePopupLayout::kClosePosition));
    EXPECT_FALSE(popup->itemsMenu->isEnabled());
    EXPECT_NE(host->getChildByTag(tag), nullptr);
    seconds(0.35f);
    EXPECT_EQ(host->getChildByTag(tag), nullptr);
    EXPECT_EQ(hostCalls("showMore()"), 1u);
    EXPECT_EQ(hostCalls("mainScreenTrue()"), overHome ? 1u : 0u);
    EXPECT_EQ(screen<Layer>(), host);
  }
}

TEST_F(LanguageSelectionTest, BackKeyAfterAChoiceKeepsTheChoiceAndTheHost) {
  LanguageSelection* popup = openOnHome();
  ASSERT_NE(popup, nullptr);
  tap(onPopup(kOfferedLanguages[3].itemPosition));  // Spanish
  pressBack();
  EXPECT_EQ(home->getChildByTag(HomeLayout::kLanguagePopupTag), nullptr);
  seconds(0.5f);
  EXPECT_EQ(screen<HelloWorld>(), home) << "the pending return went with the popup";
  EXPECT_EQ(PersistentKeys::MyMultiLanguageID.read(), 15);
  EXPECT_EQ(home->title->getPictureName(), "title_eng.png");
}

TEST_F(LanguageSelectionTest, ChoiceFromThePickerLeadsHome) {
  run(LavelScreen::scene());
  LavelScreen* picker = screen<LavelScreen>();
  tap(PickerLayout::kLanguageButton.position);
  auto* popup =
      dynamic_cast<LanguageSelection*>(picker->getChildByTag(PickerLayout::kLanguagePopupTag));
  ASSERT_NE(popup, nullptr);
  tap(onPopup(kOfferedLanguages[4].itemPosition));  // Russian
  seconds(0.35f);
  HelloWorld* fresh = screen<HelloWorld>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->title->getPictureName(), "title_Russian.png");
}

}  // namespace
}  // namespace menus_test
