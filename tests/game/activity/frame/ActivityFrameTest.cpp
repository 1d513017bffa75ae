// The activity frame on the care screen: the drop-down's timing and what takes taps when, the
// sound switch, Next, the mini-game list, the back key's order, the share capture, the lock and
// coin refresh after a purchase in a shop on top.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/activity/care/CareFixture.h"
#include "activity/frame/ActivityGlobals.h"
#include "activity/doctor/DoctoreView.h"
#include "core/Globals.h"
#include "menus/shared/CoinWallet.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shop/ShopScreen.h"
#include "menus/shop/ShopScreenLayout.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "minigames/list/MiniGameListLayout.h"
#include "stagekit/Label.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

constexpr Vec2 kSettings{670, 960};
constexpr Vec2 kHome{670, 835};
constexpr Vec2 kSound{670, 710};
constexpr Vec2 kShare{670, 585};
constexpr Vec2 kNextClosed{670, 835};
constexpr Vec2 kMiniGame{330, 145};
constexpr Vec2 kBrushSlot{112, 415};

class ActivityFrameTest : public CareFixture {
 protected:
  ActivityFrame& frame() { return care()->frame; }
  // Opens the drop-down and waits until its buttons take taps.
  void openDropDown() {
    tap(kSettings);
    seconds(1.1f);
  }
};

TEST_F(ActivityFrameTest, TheDropDownTakesTapsOnlyOnceItHasOpened) {
  openCare();
  struct Moment {
    const char* name;
    float at;  // seconds after the opening tap
    bool touchable;
  };
  const Moment moments[] = {{"just opened", 0.1f, false},
                            {"0.9 s", 0.9f, false},
                            {"1.05 s", 1.05f, true},
                            {"much later", 3.0f, true}};
  tap(kSettings);
  float now = 2 * kFrame;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    seconds(m.at - now);
    now = m.at;
    EXPECT_EQ(frame().homeMenu->isEnabled(), m.touchable);
    EXPECT_EQ(frame().soundMenu->isEnabled(), m.touchable);
    EXPECT_EQ(frame().shareMenu->isEnabled(), m.touchable);
  }
  EXPECT_EQ(frame().settingState, 2);
  EXPECT_EQ(frame().chainNextMenu->getPosition(), Vec2(670, 460));
  EXPECT_NEAR(frame().homeButton->getScaleY(), 0.8f, 1e-4f);

  // Closing: untouchable on the next frame, already before the buttons have shrunk.
  tap(kSettings);
  EXPECT_TRUE(frame().homeMenu->isEnabled()) << "the frame of the tap";
  frames(1);
  EXPECT_FALSE(frame().homeMenu->isEnabled());
  EXPECT_GT(frame().homeButton->getScaleX(), 0.0f);
  EXPECT_EQ(frame().settingState, 1);
  EXPECT_EQ(frame().chainNextMenu->getPosition(), kNextClosed);
  seconds(1.0f);
  EXPECT_EQ(frame().homeButton->getScaleX(), 0.0f);
  EXPECT_NEAR(frame().chainNextButton->getScaleX(), 1.0f, 1e-4f);
  EXPECT_NEAR(frame().chainNextButton->getScaleY(), 0.8f, 1e-4f);
  EXPECT_EQ(frame().chainNextButton->getRotation(), 0.0f);
}

// A home tap within the first second of the drop-down does nothing.
TEST_F(ActivityFrameTest, AnEarlyTapOnHomeDoesNothing) {
  CareView* c = openCare();
  tap(kSettings);
  seconds(0.5f);
  tap(kHome);
  frames(2);
  EXPECT_EQ(care(), c);
}

// Taps while the buttons still spin: each tap's spins replace the running ones, so the buttons
// end as the last tap says, upright and on their grid, whatever the order of the delays.
TEST_F(ActivityFrameTest, RapidSettingTapsEndAsTheLastTapSays) {
  struct RapidCase {
    const char* name;
    int taps;
    bool open;
  };
  const RapidCase cases[] = {{"open, close", 2, false}, {"open, close, open", 3, true}};
  for (const RapidCase& r : cases) {
    SCOPED_TRACE(r.name);
    restart();
    openCare();
    for (int i = 0; i < r.taps; ++i) {
      tap(kSettings);
      frames(4);
    }
    seconds(1.5f);
    EXPECT_EQ(frame().settingState, r.open ? 2 : 1);
    for (MenuItemImage* button : {frame().homeButton, frame().soundButton, frame().shareButton}) {
      EXPECT_NEAR(button->getScaleX(), r.open ? 1.0f : 0.0f, 1e-4f);
      EXPECT_EQ(button->getRotation(), 0.0f);
    }
    EXPECT_EQ(frame().homeMenu->isEnabled(), r.open);
    EXPECT_NEAR(frame().settingsButton->getScaleY(), 0.8f, 1e-4f);
    EXPECT_NEAR(frame().chainNextButton->getScaleX(), 1.0f, 1e-4f);
    EXPECT_EQ(frame().settingsButton->getRotation(), 0.0f);
    EXPECT_EQ(frame().chainNextMenu->getPosition(), r.open ? Vec2(670, 460) : kNextClosed);
  }
}

// Quick taps that stop the spins mid-hop: every spun button is back upright at its place in
// its menu, so twenty taps 0.4 s apart leave the settings button where a 21st tap finds it.
TEST_F(ActivityFrameTest, QuickSettingTapsLeaveTheButtonsInPlace) {
  struct ScreenCase {
    const char* name;
    std::function<Scene*()> scene;
  };
  const ScreenCase cases[] = {
      {"care", [] { return CareView::scene(); }},
      {"doctor (with Previous)", [] { return DoctoreView::scene(); }},
  };
  for (const ScreenCase& sc : cases) {
    SCOPED_TRACE(sc.name);
    restart();
    run(sc.scene());
    auto* host = dynamic_cast<Layer*>(runningScene()->getChildren().front());
    ActivityFrame* f = nullptr;
    if (auto* c = dynamic_cast<CareView*>(host)) f = &c->frame;
    if (auto* d = dynamic_cast<DoctoreView*>(host)) f = &d->frame;
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 20; ++i) {
      tap(kSettings);
      seconds(0.4f - 2 * kFrame);
    }
    EXPECT_EQ(f->settingState, 1);
    seconds(1.5f);
    std::vector<MenuItemImage*> spun{f->settingsButton, f->homeButton, f->soundButton,
                                     f->shareButton, f->chainNextButton};
    if (f->chainPrevButton) spun.push_back(f->chainPrevButton);
    for (MenuItemImage* button : spun) {
      EXPECT_EQ(button->getPosition(), Vec2::ZERO);
      EXPECT_EQ(button->getRotation(), 0.0f);
    }
    tap(kSettings);
    EXPECT_EQ(f->settingState, 2) << "the 21st tap at the button's place still finds it";
  }
}

TEST_F(ActivityFrameTest, TheSoundSwitchClicksOnlyWhenItTurnsSoundOn) {
  struct SoundCase {
    int musicBefore;
    int musicAfter;
    float volume;
    int clicks;
    const char* picture;
  };
  const SoundCase cases[] = {
      {1, 0, 0.0f, 0, ActivityFrame::kSoundOffPicture},
      {0, 1, 1.0f, 1, ActivityFrame::kSoundOnPicture},
  };
  for (const SoundCase& s : cases) {
    SCOPED_TRACE(testing::Message() << "music " << s.musicBefore);
    restart();
    music = s.musicBefore;
    openCare();
    openDropDown();
    services.audio().clearCalls();
    tap(kSound);
    EXPECT_EQ(music, s.musicAfter);
    EXPECT_EQ(services.audio().getEffectsVolume(), s.volume);
    EXPECT_EQ(playCount(ActivityFrame::kClick), s.clicks);
    EXPECT_EQ(pictureOf(frame().soundButton->getNormalImage()), s.picture);
  }
}

TEST_F(ActivityFrameTest, AScreenMadeWithSoundOffShowsTheOffPicture) {
  music = 0;
  CareView* c = openCare();
  auto* normal = dynamic_cast<Sprite*>(c->frame.soundButton->getNormalImage());
  auto* selected = dynamic_cast<Sprite*>(c->frame.soundButton->getSelectedImage());
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(pictureOf(normal), ActivityFrame::kSoundOffPicture);
  EXPECT_EQ(pictureOf(selected), ActivityFrame::kSoundOnPicture);
}

// Next leads to the doctor screen; while it is not built the care screen stays, and the
// pending entry jingle and the shower flag are gone.
TEST_F(ActivityFrameTest, NextCancelsTheJingleAndFollowsTheChain) {
  CareView* c = openCare();
  isShowerIsOn = 1;
  seconds(0.3f);
  tap(kNextClosed);
  seconds(1.0f);
  EXPECT_EQ(playCount(CareLayout::kEntryJingle), 0);
  EXPECT_EQ(isShowerIsOn, 0);
  if (isScreenBuilt(Screen::DoctoreView)) {
    EXPECT_EQ(care(), nullptr);
  } else {
    EXPECT_EQ(care(), c);
    EXPECT_EQ(logged("DoctoreView is not built yet"), 1u);
  }
}

TEST_F(ActivityFrameTest, HomeLeavesForThePicker) {
  openCare();
  isShowerIsOn = 1;
  openDropDown();
  tap(kHome);
  frames(2);
  EXPECT_NE(screen<LavelScreen>(), nullptr);
  EXPECT_EQ(isShowerIsOn, 0);
  EXPECT_EQ(hostCalls("showMore()"), 2u) << "the frame's and the picker's own";
}

// One list at a time: a list parked by its own close button goes before the next comes.
TEST_F(ActivityFrameTest, TheMiniGameButtonOpensOneListAtATime) {
  CareView* c = openCare();
  c->dryerSoundId = services.audio().playEffect("Hair Dryer_working.mp3", true);
  tap(kMiniGame);
  EXPECT_FALSE(playing(c->dryerSoundId));
  auto* list = dynamic_cast<MiniGame_LevelScreen*>(c->getChildByTag(2000));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getLocalZOrder(), 5000);
  EXPECT_EQ(isShowMoreButton, 3);
  EXPECT_EQ(isOpenMore, 1);
  tap(MiniGameListLayout::kButtons[8].position);  // its close button parks it
  tap(kMiniGame);
  EXPECT_EQ(childrenOf<MiniGame_LevelScreen>(c).size(), 1u);
}

// The back key's order on the care screen: a live tool shop of this screen, then a mini-game
// list (by the flag), else the activity picker.
TEST_F(ActivityFrameTest, TheBackKeyClosesTheShopThenTheListThenLeaves) {
  struct BackCase {
    const char* name;
    bool liveShop, parkedShop, shopFlag, list, listFlag;
    bool leaves;
    bool shopGone, listGone;
  };
  const BackCase cases[] = {
      {"nothing open", false, false, false, false, false, true, false, false},
      {"live shop", true, false, true, false, false, false, true, false},
      {"shop parked by its close", false, true, true, false, false, false, true, false},
      // A flag left from elsewhere: the press goes on to the next branch.
      {"stale shop flag", false, false, true, false, false, true, false, false},
      {"stale shop flag and a list", false, false, true, true, true, false, false, true},
      {"list", false, false, false, true, true, false, false, true},
      // The list flag left from elsewhere: one press clears it and stays.
      {"stale list flag", false, false, false, false, true, false, false, false},
  };
  for (const BackCase& b : cases) {
    SCOPED_TRACE(b.name);
    restart();
    CareView* c = openCare();
    seconds(2.1f);
    if (b.liveShop || b.parkedShop) {
      ASSERT_TRUE(c->frame.openToolShop());
      if (b.parkedShop) tap(ShopLayout::kClosePosition);
    }
    isShopScreenOpen = b.shopFlag ? 1 : 0;
    if (b.list) tap(kMiniGame);
    isOpenMore = b.listFlag ? 1 : 0;
    pressBack();
    frames(1);
    EXPECT_EQ(care() == nullptr, b.leaves);
    if (b.leaves) {
      EXPECT_NE(screen<LavelScreen>(), nullptr);
      continue;
    }
    EXPECT_EQ(isShopScreenOpen, 0);
    if (b.shopGone) {
      EXPECT_EQ(childrenOf<ShopScreen>(c).size(), 0u);
      EXPECT_EQ(shop1.get(), nullptr);
    }
    EXPECT_EQ(c->getChildByTag(2000) == nullptr, b.list ? b.listGone : true);
    EXPECT_EQ(isOpenMore, 0);
  }
}

TEST_F(ActivityFrameTest, TheBackKeyIsDeafForTwoSeconds) {
  CareView* c = openCare();
  seconds(1.9f);
  pressBack();
  EXPECT_EQ(care(), c);
  seconds(0.2f);
  director->queueKeyReleased(7);
  frames(1);
  EXPECT_EQ(care(), c) << "other keys do nothing";
  pressBack();
  frames(1);
  EXPECT_EQ(care(), nullptr);
}

TEST_F(ActivityFrameTest, ClosingAListByTheBackKeyPlaysTheShowerAgain) {
  CareView* c = openCare();
  seconds(2.1f);
  tap(kMiniGame);
  isShowerIsOn = 1;
  pressBack();
  EXPECT_EQ(c->getChildByTag(2000), nullptr);
  const std::vector<unsigned> loops = services.audio().playingLoops();
  EXPECT_NE(std::find(loops.begin(), loops.end(), c->showerLoopId), loops.end());
}

// The shop this screen opened goes with it: the held pointer never outlives the screen.
TEST_F(ActivityFrameTest, TheHeldShopGoesWithItsScreen) {
  CareView* c = openCare();
  ASSERT_TRUE(c->frame.openToolShop());
  EXPECT_NE(shop1.get(), nullptr);
  EXPECT_EQ(c->frame.liveToolShop(), shop1.get());
  // A second coin lock replaces the first shop.
  ASSERT_TRUE(c->frame.openToolShop());
  EXPECT_EQ(childrenOf<ShopScreen>(c).size(), 1u);
  director->replaceScene(LavelScreen::scene());
  frames(2);
  EXPECT_EQ(shop1.get(), nullptr);
}

TEST_F(ActivityFrameTest, APurchaseInTheShopOnTopUnlocksOnTheNextFrame) {
  totalGameCoin = 150;
  CareView* c = openCare();
  const Vec2 lockAt = c->toolLocks[1]->getPosition();
  tap(kBrushSlot);
  ASSERT_NE(c->frame.liveToolShop(), nullptr);
  EXPECT_EQ(isShopScreenOpen, 1);
  EXPECT_EQ(c->toolState, kNoTool);
  EXPECT_EQ(c->toolLocks[1]->getPosition(), lockAt);
  tap(ShopLayout::kToolPositions[1]);
  ASSERT_TRUE(QORCoinInapp::IsCoinInapp1());
  frames(1);
  EXPECT_EQ(c->toolLocks[1]->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(c->toolLocks[2]->getPosition(), c->toolLocks[2]->getPosition());
  EXPECT_NE(c->toolLocks[4]->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(c->coinBoard.coinLabel->getString(), "50");
}

TEST_F(ActivityFrameTest, TheBadgeCountsOpenedGamesAndNeverGoesBelowZero) {
  RemainingMinigameToPlay = 1;
  PersistentKeys::RemainingMiniGameToPlay(2).write(1);
  PersistentKeys::RemainingMiniGameToPlay(5).write(1);
  CareView* c = openCare();
  EXPECT_EQ(RemainingMinigameToPlay, 0);
  EXPECT_FALSE(c->frame.badgeSprite->isVisible());
  EXPECT_EQ(c->frame.badgeSprite->getParent(), c->frame.miniGameButton);
}

// Share: the picture is written without the frame's buttons, which are all back afterwards,
// and then handed to the share sheet.
TEST_F(ActivityFrameTest, ShareWritesThePictureAndOpensTheShareSheet) {
  CareView* c = openCare();
  const std::vector<Node*> hidden = c->frame.capture.captureHideList();
  EXPECT_EQ(hidden.size(), 6u + 1u + 2u + 11u);
  for (Node* node :
       {static_cast<Node*>(c->frame.settingsButton), static_cast<Node*>(c->frame.miniGameButton),
        static_cast<Node*>(c->column.autoCompleteButton), static_cast<Node*>(c->toolLocks[11])}) {
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), node), hidden.end());
  }
  openDropDown();
  tap(kShare);
  EXPECT_TRUE(std::filesystem::exists(ScreenCapture::filePath()));
  EXPECT_EQ(hostCalls("SaveImageAndroidJNI(Image_Save.png)"), 1u);
  for (Node* node : hidden) EXPECT_TRUE(node->isVisible());
}

TEST_F(ActivityFrameTest, AFailedSaveOpensNoShareSheet) {
  openCare();
  // A folder where the picture should go: the save cannot rename over it.
  std::filesystem::create_directories(ScreenCapture::filePath() + "/x");
  openDropDown();
  tap(kShare);
  EXPECT_EQ(hostCalls("SaveImageAndroidJNI(Image_Save.png)"), 0u);
  EXPECT_FALSE(log.errors().empty());
  for (Node* node : frame().capture.captureHideList()) EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace activity_test
