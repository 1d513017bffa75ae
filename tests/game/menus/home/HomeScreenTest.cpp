// The home screen: its timeline, the title taps, the back key, the daily visits, the sound
// switch, the title by language, the birds and what every creation resets.
#include <gtest/gtest.h>

#include "game/menus/shared/MenuFixture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "menus/home/HelloWorld.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/language/LanguageSelection.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/popups/ScreenPopups.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "minigames/list/MiniGameListLayout.h"
#include "stagekit/Label.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = HomeLayout;

namespace menus_test {
namespace {

class HomeScreenTest : public MenuFixture {
 protected:
  HelloWorld* start() {
    run(HelloWorld::scene());
    return screen<HelloWorld>();
  }
  int jingles() { return services.audio().playCount(L::kJingle); }
};

// What a tap on each button does at a moment after creation: the play button has no size
// before it grows (2.0 s), so a tap there falls through; the tap areas answer at once.
struct TimedTap {
  float at;
  Vec2 point;
  bool pickerRuns;
  bool listOpen;
  bool popupOpen;
};

TEST_F(HomeScreenTest, TapsAlongTheTimeline) {
  const TimedTap cases[] = {
      {0.1f, L::kPlayButton.position, false, false, false},
      {1.9f, L::kPlayButton.position, false, false, false},
      {3.1f, L::kPlayButton.position, true, false, false},
      {0.1f, L::kMiniGameHitArea.position, false, true, false},
      {0.1f, L::kLanguageHitArea.position, false, false, true},
  };
  for (const TimedTap& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "tap at " << c.at << " s on (" << c.point.x << ", " << c.point.y << ")");
    restartDirector();
    HelloWorld* home = start();
    ASSERT_NE(home, nullptr);
    seconds(c.at);
    tap(c.point);
    frames(1);
    EXPECT_EQ(screen<LavelScreen>() != nullptr, c.pickerRuns);
    if (!c.pickerRuns) {
      EXPECT_EQ(home->getChildByTag(L::kMiniGameListTag) != nullptr, c.listOpen);
      EXPECT_EQ(home->getChildByTag(L::kLanguagePopupTag) != nullptr, c.popupOpen);
    }
  }
}

// Two fingers landing together on one tap area, and lifting together, are one press: one
// popup, one list, one picker with one advert request, one sound switch.
TEST_F(HomeScreenTest, TwoFingersTogetherOnOneAreaActOnce) {
  struct Case {
    const char* name;
    Vec2 point;
    int (*count)(HelloWorld* home, MenuFixture& fixture);
  };
  const Case cases[] = {
      {"language sign", L::kLanguageHitArea.position,
       [](HelloWorld* home, MenuFixture&) {
         return static_cast<int>(childrenOf<LanguageSelection>(home).size());
       }},
      {"mini-game sign", L::kMiniGameHitArea.position,
       [](HelloWorld* home, MenuFixture&) {
         return static_cast<int>(childrenOf<MiniGame_LevelScreen>(home).size());
       }},
      {"sound button", L::kSoundButtonPosition,
       [](HelloWorld*, MenuFixture&) { return music == 0 ? 1 : 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartDirector();
    music = 1;
    HelloWorld* home = start();
    seconds(3.1f);
    for (int id : {1, 2}) director->queueTouchBegan(id, director->convertToUI(c.point));
    frames(1);
    for (int id : {1, 2}) director->queueTouchEnded(id, director->convertToUI(c.point));
    frames(1);
    EXPECT_EQ(c.count(home, *this), 1);
  }
  // The play button: one picker, one advert request.
  restartDirector();
  start();
  seconds(3.1f);
  bridge.clear();
  for (int id : {1, 2})
    director->queueTouchBegan(id, director->convertToUI(L::kPlayButton.position));
  frames(1);
  for (int id : {1, 2})
    director->queueTouchEnded(id, director->convertToUI(L::kPlayButton.position));
  frames(2);
  ASSERT_NE(screen<LavelScreen>(), nullptr);
  EXPECT_EQ(hostCalls("showInterstitialAd()"), 1u);
}

// While one finger is down a second one is not a press of its own; once the first lifts, the
// next finger is.
TEST_F(HomeScreenTest, ASecondFingerWhileOneIsDownDoesNothing) {
  HelloWorld* home = start();
  const Vec2 sign = director->convertToUI(L::kLanguageHitArea.position);
  director->queueTouchBegan(1, director->convertToUI(Vec2(384, 40)));
  frames(1);
  director->queueTouchBegan(2, sign);
  frames(1);
  director->queueTouchEnded(2, sign);
  frames(1);
  EXPECT_EQ(childrenOf<LanguageSelection>(home).size(), 0u);
  director->queueTouchEnded(1, director->convertToUI(Vec2(384, 40)));
  frames(1);
  tap(L::kLanguageHitArea.position);
  EXPECT_EQ(childrenOf<LanguageSelection>(home).size(), 1u);
}

// A touch the system cancels (a call, a system gesture) presses nothing under it, and the
// monkey's eyes, which followed it, come back to rest.
TEST_F(HomeScreenTest, ACancelledTouchPressesNothingAndTheEyesComeBackToRest) {
  HelloWorld* home = start();
  seconds(0.1f);
  const Vec2 rest = home->monkey.leftPupil->getPosition();
  const Vec2 sign = L::kLanguageHitArea.position;
  h.touchDown(sign.x, sign.y);
  h.touchMove(sign.x + 1, sign.y);
  ASSERT_NE(home->monkey.leftPupil->getPosition(), rest);
  h.touchCancel(sign.x + 1, sign.y);
  EXPECT_EQ(childrenOf<LanguageSelection>(home).size(), 0u);
  EXPECT_EQ(home->monkey.leftPupil->getPosition(), rest);
  tap(sign);
  EXPECT_EQ(childrenOf<LanguageSelection>(home).size(), 1u);
}

TEST_F(HomeScreenTest, OpeningTheListSetsTheFlagsOfAHomeList) {
  isShowMoreButton = 0;
  isComeFromToolsShopScreen = true;
  HelloWorld* home = start();
  bridge.clear();
  tap(L::kMiniGameHitArea.position);
  Node* list = home->getChildByTag(L::kMiniGameListTag);
  ASSERT_NE(dynamic_cast<MiniGame_LevelScreen*>(list), nullptr);
  EXPECT_EQ(list->getLocalZOrder(), kMiniGameListZ);
  EXPECT_EQ(isShowMoreButton, 1);
  EXPECT_EQ(isOpenMore, 1);
  EXPECT_FALSE(isComeFromToolsShopScreen);
  EXPECT_EQ(hostCalls("hideMore()"), 1u);
  EXPECT_EQ(hostCalls("showInterstitialAd()"), 1u);
}

TEST_F(HomeScreenTest, LanguagePopupOpensSqueezedAboveEverything) {
  HelloWorld* home = start();
  tap(L::kLanguageHitArea.position);
  Node* popup = home->getChildByTag(L::kLanguagePopupTag);
  ASSERT_NE(dynamic_cast<LanguageSelection*>(popup), nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), kLanguagePopupZ);
  EXPECT_FLOAT_EQ(popup->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(popup->getScaleX(), 1.0f);
}

TEST_F(HomeScreenTest, TitleTapsWaitForTheJingleToEnd) {
  HelloWorld* home = start();
  const Vec2 title = L::kTitlePosition;
  seconds(0.6f);
  EXPECT_EQ(jingles(), 1) << "the jingle at 0.5 s";

  seconds(2.0f);  // 2.6 s: still busy
  tap(title);
  EXPECT_EQ(jingles(), 1);
  EXPECT_EQ(home->title->getNumberOfRunningActions(), 0u);

  seconds(0.3f);  // past 2.79 s
  tap(title);
  EXPECT_EQ(jingles(), 2);
  EXPECT_EQ(home->titleBusy, 1);

  seconds(1.8f);  // within 1.9 s of the accepted tap
  tap(title);
  EXPECT_EQ(jingles(), 2);

  seconds(0.2f);
  EXPECT_EQ(home->titleBusy, 0);
  tap(title);
  EXPECT_EQ(jingles(), 3);
  seconds(1.5f);  // the wobble (1.37 s) ends upright at the uniform scale
  EXPECT_FLOAT_EQ(home->title->getRotation(), 0.0f);
  EXPECT_NEAR(home->title->getScaleX(), 1.0f, 1e-4);
  EXPECT_NEAR(home->title->getScaleY(), 1.0f, 1e-4);
}

TEST_F(HomeScreenTest, NoJingleWithTheSoundOffButTheTitleStillWobbles) {
  music = 0;
  HelloWorld* home = start();
  seconds(3.0f);
  tap(L::kTitlePosition);
  EXPECT_EQ(jingles(), 0);
  EXPECT_GT(home->title->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(home->titleBusy, 1);
}

TEST_F(HomeScreenTest, BackKeyIsDeafForTwoSecondsThenOnlyCallsGetInstance) {
  start();
  seconds(1.9f);
  pressBack();
  EXPECT_EQ(hostCalls("getInstance()"), 0u);
  seconds(0.2f);
  pressBack();
  EXPECT_EQ(hostCalls("getInstance()"), 1u);
  EXPECT_NE(screen<HelloWorld>(), nullptr) << "the home screen stays";
}

// With a list parked by its own close button and the language popup open, the back key takes
// the list first, then the popup, then only calls the Java side.
TEST_F(HomeScreenTest, BackKeyClosesTheParkedListThenThePopup) {
  HelloWorld* home = start();
  seconds(2.1f);
  tap(L::kMiniGameHitArea.position);
  tap(MiniGameListLayout::kButtons[8].position);  // the list's close item parks it
  ASSERT_NE(home->getChildByTag(L::kMiniGameListTag), nullptr);
  EXPECT_EQ(home->getChildByTag(L::kMiniGameListTag)->getPosition(),
            MiniGameListLayout::kParkedPosition);
  tap(L::kLanguageHitArea.position);
  ASSERT_NE(home->getChildByTag(L::kLanguagePopupTag), nullptr);
  bridge.clear();

  pressBack();
  EXPECT_EQ(home->getChildByTag(L::kMiniGameListTag), nullptr);
  EXPECT_NE(home->getChildByTag(L::kLanguagePopupTag), nullptr);
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_EQ(hostCalls("mainScreenTrue()"), 1u);
  EXPECT_EQ(hostCalls("showMore()"), 0u) << "closing a list keeps the promotion button hidden";

  pressBack();
  EXPECT_EQ(home->getChildByTag(L::kLanguagePopupTag), nullptr);
  EXPECT_EQ(hostCalls("showMore()"), 1u);
  EXPECT_EQ(hostCalls("mainScreenTrue()"), 2u);
  EXPECT_EQ(hostCalls("getInstance()"), 0u);

  pressBack();
  EXPECT_EQ(hostCalls("getInstance()"), 1u);
}

TEST_F(HomeScreenTest, BackKeyStopsAllEffectsFirst) {
  start();
  seconds(2.1f);
  const unsigned loop = services.audio().playEffect("loop.mp3", true);
  pressBack();
  EXPECT_FALSE(services.audio().isEffectPlaying(loop));
}

// A day number counts once, ever, and only when it is not above "LastDate".
struct VisitCase {
  int lastDate;
  int day;
  bool alreadyCounted;
  bool counts;
};

TEST_F(HomeScreenTest, DailyVisits) {
  const VisitCase cases[] = {
      {20, 15, false, true},   // a day of the window
      {20, 20, false, true},   // the last day
      {20, 3, false, true},    // any day up to "LastDate"
      {20, 15, true, false},   // counted before
      {20, 21, false, false},  // above "LastDate"
      {3, 30, false, false},   // a window that wrapped: 29, 30 never count
  };
  for (const VisitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "LastDate " << c.lastDate << ", day " << c.day
                                    << (c.alreadyCounted ? ", counted before" : ""));
    restartDirector();
    PersistentKeys::LastDate.write(c.lastDate);
    for (int d = 1; d <= 31; ++d) PersistentKeys::isRewardsOpenToday(d).write(false);
    PersistentKeys::isRewardsOpenToday(c.day).write(c.alreadyCounted);
    date.set(LocalDate::make(2024, 4, c.day));
    bridge.clear();

    start();
    frames(10);
    EXPECT_EQ(PersistentKeys::isRewardsOpenToday(c.day).read(), c.counts || c.alreadyCounted);
    if (c.counts) {
      EXPECT_EQ(hostCalls("showMore()"), 0u);
      EXPECT_GE(hostCalls("hideMore()"), 10u) << "hidden every frame";
    } else {
      EXPECT_EQ(hostCalls("showMore()"), 1u);
      EXPECT_EQ(hostCalls("hideMore()"), 0u);
    }
  }
}

TEST_F(HomeScreenTest, SecondHomeScreenOfACountedDayShowsThePromotionButton) {
  PersistentKeys::LastDate.write(20);
  date.set(LocalDate::make(2024, 4, 10));
  start();
  EXPECT_EQ(hostCalls("showMore()"), 0u);
  director->replaceScene(HelloWorld::scene());
  frames(2);
  EXPECT_EQ(hostCalls("showMore()"), 1u);
}

// The sound switch: picture, notes, volumes and `music`, at creation and after a tap.
struct SoundCase {
  int musicBefore;
  bool tapped;
  const char* picture;
  bool notesShown;
  float volume;  // effects (and, after a tap, music)
  int musicAfter;
};

TEST_F(HomeScreenTest, SoundSwitch) {
  const SoundCase cases[] = {
      {1, false, L::kSoundOnPicture, true, 1.0f, 1},
      {0, false, L::kSoundOffPicture, false, 0.0f, 0},
      {1, true, L::kSoundOffPicture, false, 0.0f, 0},
      {0, true, L::kSoundOnPicture, true, 1.0f, 1},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "music " << c.musicBefore << (c.tapped ? ", tapped" : ""));
    restartDirector();
    music = c.musicBefore;
    services.audio().setBackgroundMusicVolume(0.5f);
    HelloWorld* home = start();
    if (c.tapped) {
      services.audio().clearCalls();
      tap(L::kSoundButtonPosition);
      EXPECT_FLOAT_EQ(services.audio().getBackgroundMusicVolume(), c.volume);
      ASSERT_FALSE(services.audio().calls().empty());
      EXPECT_EQ(services.audio().calls().front().name, L::kButtonSound) << "the click first";
    }
    EXPECT_EQ(home->soundButton->getPictureName(), c.picture);
    EXPECT_FLOAT_EQ(services.audio().getEffectsVolume(), c.volume);
    EXPECT_EQ(music, c.musicAfter);
    for (Sprite* note : home->soundNotes) {
      EXPECT_EQ(note->isVisible(), c.notesShown);
      EXPECT_EQ(note->getNumberOfRunningActions() > 0, c.notesShown);
    }
  }
}

// Fast taps on the sound button: each new shake starts from the button's place, so every tap
// lands on it and the button comes to rest where it began.
TEST_F(HomeScreenTest, FastTapsOnTheSoundButtonLeaveItAtItsPlace) {
  music = 1;
  HelloWorld* home = start();
  const Vec2 rest = home->soundButton->getPosition();
  for (int i = 0; i < 20; ++i) {
    tap(L::kSoundButtonPosition);
    frames(4);
  }
  EXPECT_EQ(music, 1) << "every one of the 20 taps switched the sound";
  seconds(1);
  EXPECT_NEAR(home->soundButton->getPosition().x, rest.x, 0.01f);
  EXPECT_NEAR(home->soundButton->getPosition().y, rest.y, 0.01f);
}

// The title follows the settled language id; id 10 is English and German alike.
TEST_F(HomeScreenTest, TitleByLanguage) {
  const std::pair<int, const char*> cases[] = {
      {54, "title_Chinise.png"}, {19, "title_French.png"}, {15, "title_Spanish.png"},
      {41, "title_Russian.png"}, {29, "title_Korian.png"}, {26, "title_Japanese.png"},
      {34, "title_Dutch.png"},   {2, "title_Arabic.png"},  {21, "title_Hindi.png"},
      {10, "title_eng.png"},     {0, "title_eng.png"},     {6, "title_eng.png"},
  };
  for (const auto& [id, picture] : cases) {
    SCOPED_TRACE(testing::Message() << "LanguageID " << id);
    LanguageID = id;
    RefPtr<Scene> scene(HelloWorld::scene());
    auto* home = dynamic_cast<HelloWorld*>(scene->getChildren().front());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->title->getPictureName(), picture);
  }
}

TEST_F(HomeScreenTest, CreationResetsActivityProgressAndLoadsTheBadgeCount) {
  mud_var = dust_var = teeth_var = thron_var = xRay_var = 1;
  Reben_var = Cap_var = Dress_var = Gogals_var = Shoes_var = 7;
  PersistentKeys::RemainingMinigameToPlay.write(4);
  start();
  for (int value : {mud_var, dust_var, teeth_var, thron_var, xRay_var, Reben_var, Cap_var,
                    Dress_var, Gogals_var, Shoes_var}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(RemainingMinigameToPlay, 4);
}

TEST_F(HomeScreenTest, CoinLabelFollowsTheBalanceEveryFrame) {
  HelloWorld* home = start();
  totalGameCoin = 340;
  frames(1);
  EXPECT_EQ(home->coinLabel->getString(), "340");
}

// Every 5 s four birds join; each leaves when its flight ends, so an idle screen stays bounded.
TEST_F(HomeScreenTest, BirdsLeaveWhenTheirFlightEnds) {
  HelloWorld* home = start();
  auto birds = [home] {
    int count = 0;
    for (Node* child : home->getChildren()) {
      auto* sprite = dynamic_cast<Sprite*>(child);
      count += sprite && child->getLocalZOrder() == L::kBirdZ && sprite != home->coinBoard;
    }
    return count;
  };
  EXPECT_EQ(birds(), 4);
  seconds(4.9f);
  EXPECT_EQ(birds(), 4);
  seconds(0.2f);
  EXPECT_EQ(birds(), 8);
  seconds(60.0f);
  EXPECT_LE(birds(), 12) << "at most the flocks of the last 13 s fly";
}

TEST_F(HomeScreenTest, BirdsStartAndEndAtScriptedHeights) {
  random.push(123);  // first bird's start height
  random.push(3);    // its pause
  random.push(805);  // its end height: 805 % 800
  HelloWorld* home = start();
  // Held here: the next flock takes the slot over at 5 s.
  RefPtr<Sprite> bird = home->birdSlots[0];
  ASSERT_NE(bird.get(), nullptr);
  EXPECT_EQ(bird->getPosition(), Vec2(1000, 123));
  seconds(2.9f);
  EXPECT_EQ(bird->getPosition(), Vec2(1000, 123)) << "waits 3 s";
  seconds(6.2f);
  EXPECT_EQ(bird->getParent(), nullptr) << "gone after its 6 s flight";
}

}  // namespace
}  // namespace menus_test
