// The activity picker: the cards' slide, a card's burst and its step to a screen not built
// yet, the badge count, and the back key's order.
#include <gtest/gtest.h>

#include "game/menus/shared/MenuFixture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "game/core/StoreSnapshots.h"
#include "menus/home/HelloWorld.h"
#include "menus/language/LanguageSelection.h"
#include "menus/picker/LavelScreen.h"
#include "menus/picker/LavelScreenLayout.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shared/MiniGameBadge.h"
#include "core/ScreenNavigation.h"
#include "minigames/list/MiniGameListLayout.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "stagekit/Label.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = PickerLayout;

namespace menus_test {
namespace {

class LavelScreenTest : public MenuFixture {
 protected:
  // Unlike the fixture's run(), this lets no frame pass, so a test can look at the picker before
  // its first update and count time from zero.
  LavelScreen* start() {
    director->runWithScene(LavelScreen::scene());
    return screen<LavelScreen>();
  }
  // Needs six values: the store keys are numbered from 1, so key n takes values[n - 1].
  void setCounters(const std::vector<int>& values) {
    for (int n = 1; n <= 6; ++n) {
      PersistentKeys::RemainingMiniGameToPlay(n).write(values[static_cast<std::size_t>(n - 1)]);
    }
  }
  std::vector<int> counters() const {
    std::vector<int> values;
    for (int n = 1; n <= 6; ++n)
      values.push_back(PersistentKeys::RemainingMiniGameToPlay(n).read());
    return values;
  }
};

// The cards follow one another in from the left and rest after 1.5 s.
TEST_F(LavelScreenTest, CardsSlideInOneAfterAnother) {
  struct Moment {
    float at;
    Vec2 care, doctor, dressUp;
  };
  const Vec2 away = L::kCardStart;
  // Times are absolute and must rise. The dress-up card leads and stops at each place in turn:
  // (255, 620) at 0.5 s, (599, 620) at 1.0 s, (414, 305) at 1.5 s. The doctor card follows 0.5 s
  // behind and the care card 1.0 s behind, each stopping one place earlier. The last row shows
  // that nothing moves after that.
  const Moment moments[] = {
      {0.5f, away, away, {255, 620}},
      {1.0f, away, {255, 620}, {599, 620}},
      {1.5f, {255, 620}, {599, 620}, {414, 305}},
      {3.0f, {255, 620}, {599, 620}, {414, 305}},
  };
  LavelScreen* picker = start();
  float now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(testing::Message() << m.at << " s");
    // Steps only the difference from the previous row, since the same picker runs through the
    // whole table.
    seconds(m.at - now);
    now = m.at;
    for (auto [card, expected] : {std::pair{picker->careCard, m.care},
                                  {picker->doctorCard, m.doctor},
                                  {picker->dressUpCard, m.dressUp}}) {
      EXPECT_NEAR(card->getPositionX(), expected.x, 0.5f);
      EXPECT_NEAR(card->getPositionY(), expected.y, 0.5f);
    }
  }
}

// A card bursts and clicks, then fades to its activity; a screen not built yet logs so and the
// picker stays with its burst.
TEST_F(LavelScreenTest, CardsBurstAndOpenTheirScreens) {
  struct CardCase {
    Vec2 tapAt;
    Screen destination;
    // A pointer to member, so one loop can read a different burst field for each card, and read it
    // after the tap.
    ParticleSystem* LavelScreen::*burst;
    Vec2 burstAt;
  };
  const CardCase cases[] = {
      {{255, 620}, Screen::CareView, &LavelScreen::careBurst, {257, 618}},
      {{599, 620}, Screen::DoctoreView, &LavelScreen::doctorBurst, {600, 630}},
      {{414, 305}, Screen::DressUp, &LavelScreen::dressUpBurst, {420, 322}},
  };
  for (const CardCase& c : cases) {
    const std::string name = screenName(c.destination);
    SCOPED_TRACE(name);
    restartDirector();
    LavelScreen* picker = start();
    // Past the 1.5 s slide, so each card rests where the tap lands.
    seconds(1.6f);
    // Creating the picker already makes host calls; clearing here leaves only what the tap causes.
    bridge.clear();
    services.audio().clearCalls();
    tap(c.tapAt);
    ParticleSystem* burst = picker->*c.burst;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), picker);
    EXPECT_EQ(burst->getPosition(), c.burstAt);
    EXPECT_EQ(burst->getLocalZOrder(), L::kBurstZ);
    EXPECT_EQ(hostCalls("hideMore()"), 1u);
    EXPECT_EQ(services.audio().playCount(L::kButtonSound), 1);
    if (isScreenBuilt(c.destination)) {
      // Through the 1.0 s fade to the activity, with the picker gone.
      seconds(1.1f);
      Scene* scene = runningScene();
      // An empty scene would also give a null picker below, so the new scene must first be shown
      // to hold something.
      ASSERT_NE(scene, nullptr);
      ASSERT_FALSE(scene->getChildren().empty());
      EXPECT_EQ(screen<LavelScreen>(), nullptr);
      EXPECT_EQ(logged(name + " is not built yet"), 0u);
    } else {
      frames(2);
      EXPECT_EQ(screen<LavelScreen>(), picker);
      EXPECT_EQ(director->getSceneStackDepth(), 1u);
      EXPECT_EQ(logged(name + " is not built yet"), 1u);
    }
  }
  // The loop accepts either outcome for a card, so these three lines are what fail if a
  // destination stops being built.
  EXPECT_TRUE(isScreenBuilt(Screen::CareView));
  EXPECT_TRUE(isScreenBuilt(Screen::DoctoreView));
  EXPECT_TRUE(isScreenBuilt(Screen::DressUp));
}

// The touch goes down on the care card, slides and lifts on the back button; the home screen must
// open, so the item under the release is the one chosen.
TEST_F(LavelScreenTest, OnlyWhereTheTouchEndsCounts) {
  start();
  seconds(1.6f);
  // Queued touches take UI coordinates, while tap() takes design points.
  const Vec2 card = director->convertToUI(Vec2(255, 620));
  const Vec2 back = director->convertToUI(L::kBackButton.position);
  director->queueTouchBegan(1, card);
  director->queueTouchMoved(1, back);
  director->queueTouchEnded(1, back);
  frames(2);
  EXPECT_NE(screen<HelloWorld>(), nullptr);
  EXPECT_EQ(logged("CareView is not built yet"), 0u);
}

// Counters at 1 are counted in one frame: set to 2, the count lowered once each.
TEST_F(LavelScreenTest, BadgeCountsOpenedGames) {
  struct BadgeCase {
    int countBefore;
    std::vector<int> before;
    int countAfter;
    std::vector<int> after;
    bool badgeShown;
  };
  // In the first row three counters stand at 1, so the count goes from 6 to 3 and those counters
  // become 2; the one already at 2 is not counted again. In the second, 1 - 1 = 0 hides the badge.
  const BadgeCase cases[] = {
      {6, {1, 0, 1, 2, 1, 0}, 3, {2, 0, 2, 2, 2, 0}, true},
      {1, {0, 0, 0, 1, 0, 0}, 0, {0, 0, 0, 2, 0, 0}, false},
      {6, {0, 0, 0, 0, 0, 0}, 6, {0, 0, 0, 0, 0, 0}, true},
      // A count already at 0 stays there, and the badge hides.
      {0, {1, 1, 0, 0, 0, 0}, 0, {2, 2, 0, 0, 0, 0}, false},
  };
  for (const BadgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.countBefore);
    restartDirector();
    setCounters(c.before);
    // Must be set before start(): the label is expected to show this count before any frame has
    // passed.
    RemainingMinigameToPlay = c.countBefore;
    LavelScreen* picker = start();
    EXPECT_EQ(picker->badgeLabel->getString(), std::to_string(c.countBefore));
    frames(1);
    EXPECT_EQ(RemainingMinigameToPlay, c.countAfter);
    // With no counter at 1 there is nothing to count, so the stored total is not expected to have
    // been written.
    if (c.before != c.after) {
      EXPECT_EQ(PersistentKeys::RemainingMinigameToPlay.read(), c.countAfter);
    }
    EXPECT_EQ(counters(), c.after);
    EXPECT_EQ(picker->badge->isVisible(), c.badgeShown);
    if (c.countBefore != c.countAfter) {
      EXPECT_EQ(picker->badgeLabel->getString(), std::to_string(c.countAfter));
    }
  }
}

TEST_F(LavelScreenTest, BadgeCountIsStoredAndSurvivesAReopen) {
  setCounters({1, 1, 0, 0, 0, 0});
  RemainingMinigameToPlay = 6;
  start();
  frames(1);
  // Reading after a reopen shows that 6 - 2 = 4 reached the store and not just the global.
  services.reopenStore();
  EXPECT_EQ(PersistentKeys::RemainingMinigameToPlay.read(), 4);
  EXPECT_EQ(PersistentKeys::RemainingMiniGameToPlay(2).read(), 2);
}

// A kill at any moment leaves a game counted on both keys or on neither.
TEST_F(LavelScreenTest, ACountedGameReachesTheStoreWithTheBadgeCount) {
  setCounters({0, 1, 0, 0, 0, 0});
  RemainingMinigameToPlay = 6;
  PersistentKeys::RemainingMinigameToPlay.write(6);
  // Recording starts after the setup writes, so they add no snapshots of their own, and before
  // start(), so the counting is caught. Each snapshot lists its values in the order of these keys.
  game_test::StoreSnapshots disk(services.store(),
                                 {"RemainingMiniGameToPlay_2", "RemainingMinigameToPlay"});
  start();
  frames(1);
  const game_test::StoreSnapshots::Snapshot before{"1", "6"}, after{"2", "5"};
  // Without a snapshot the loop below would pass having checked nothing.
  ASSERT_FALSE(disk.snapshots().empty());
  for (const auto& snapshot : disk.snapshots()) {
    // Only the two whole pairs pass; a mix such as {"2", "6"}, a game marked but the total not yet
    // lowered, fails.
    if (snapshot != after) {
      EXPECT_EQ(snapshot, before);
    }
  }
  EXPECT_EQ(disk.now(), after);
}

TEST_F(LavelScreenTest, BackKeyClosesTheParkedListThenThePopupThenGoesHome) {
  LavelScreen* picker = start();
  seconds(2.1f);
  pressBack();  // nothing open: home
  frames(1);
  ASSERT_NE(screen<HelloWorld>(), nullptr);

  restartDirector();
  picker = start();
  // Just short of the 2.0 s limit; the further 0.2 s after the ignored press carries the picker
  // past it.
  seconds(1.9f);
  pressBack();
  EXPECT_EQ(screen<LavelScreen>(), picker) << "deaf for 2.0 s";
  seconds(0.2f);

  tap(L::kMiniGameButton.position);
  ASSERT_NE(dynamic_cast<MiniGame_LevelScreen*>(picker->getChildByTag(L::kMiniGameListTag)),
            nullptr);
  EXPECT_EQ(isShowMoreButton, 2);
  // A parked list stays a child of the picker, which is why the first back press below still finds
  // one to remove, ahead of the popup opened later.
  tap(MiniGameListLayout::kButtons[8].position);  // parks it
  EXPECT_EQ(isShowMoreButton, 0);
  tap(L::kLanguageButton.position);
  ASSERT_NE(picker->getChildByTag(L::kLanguagePopupTag), nullptr);
  // Drops the showMore() from the picker's creation, so the single one counted below comes from
  // the back presses.
  bridge.clear();

  pressBack();
  EXPECT_EQ(picker->getChildByTag(L::kMiniGameListTag), nullptr);
  EXPECT_NE(picker->getChildByTag(L::kLanguagePopupTag), nullptr);
  EXPECT_EQ(isOpenMore, 0);
  pressBack();
  EXPECT_EQ(picker->getChildByTag(L::kLanguagePopupTag), nullptr);
  EXPECT_EQ(hostCalls("showMore()"), 1u);
  EXPECT_EQ(screen<LavelScreen>(), picker);
  pressBack();
  frames(1);
  EXPECT_NE(screen<HelloWorld>(), nullptr);
}

// Parking does not make a list reusable: the next tap on the button adds a second one beside it.
TEST_F(LavelScreenTest, EachMiniGameTapAddsAListAndEachBackKeyRemovesOne) {
  LavelScreen* picker = start();
  seconds(2.1f);
  tap(L::kMiniGameButton.position);
  tap(MiniGameListLayout::kButtons[8].position);
  tap(L::kMiniGameButton.position);
  EXPECT_EQ(childrenOf<MiniGame_LevelScreen>(picker).size(), 2u);
  pressBack();
  ASSERT_EQ(childrenOf<MiniGame_LevelScreen>(picker).size(), 1u);
  // The survivor is away from the parked position, so the one removed was the parked list, though
  // the open one was added later.
  EXPECT_NE(childrenOf<MiniGame_LevelScreen>(picker).front()->getPosition(),
            MiniGameListLayout::kParkedPosition)
      << "the parked one goes first";
}

TEST_F(LavelScreenTest, CreationAsksForAnAdvertAndShowsThePromotionButton) {
  start();
  // Compares the whole recorded list, so an extra call or a swapped order fails too.
  EXPECT_EQ(bridge.calls(), (std::vector<std::string>{"showInterstitialAd()", "showMore()"}));
}

}  // namespace
}  // namespace menus_test
