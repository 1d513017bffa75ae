// Picking and putting back the care tools: what each pick sets, plays and shows, the coin
// locks, the drag sound, the loops a pick stops, and which releases put a tool back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/activity/care/CareFixture.h"
#include "activity/frame/ActivityGlobals.h"
#include "core/Globals.h"
#include "menus/shared/CoinWallet.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shop/ShopScreen.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

class CarePickTest : public CareFixture {
 protected:
  // The dust shower finished, then picked again, moved and released: it goes back at once.
  void putBackTheFinishedDustShower() {
    dustAll();
    press(showSlot(2));
    moveTo({600, 100});
    release({600, 100});
  }
};

TEST_F(CarePickTest, EachToolPickSetsItsStateStripAndSound) {
  struct PickCase {
    int slot;
    int toolState;
    const char* sound;  // besides the click; null: none
    const char* strip;
  };
  const PickCase cases[] = {
      {1, kVacuum, "Vaccum_working.mp3", "progressBar_tool_1.png"},
      {2, kDustShower, nullptr, "progressBar_tool_2.png"},
      {3, kToothBrush, "Brush_Applying.mp3", "progressBar_tool_3.png"},
      {4, kShampoo, nullptr, "progressBar_tool_4.png"},
      {5, kSponge, "Soap_applying.mp3", "progressBar_tool_5.png"},
      {7, kHairDryer, "Hair Dryer_working.mp3", "progressBar_tool_7.png"},
      {8, kComb, "Hair_comb_applying.mp3", "progressBar_tool_8.png"},
      {9, kNailCutter, "cuttin the nails.mp3", "progressBar_tool_9.png"},
      {10, kThornPlucker, "Twizzer.mp3", "progressBar_tool_10.png"},
  };
  for (int tool = 1; tool <= 3; ++tool) QORCoinInapp::PurchaseCoinInapp(tool);
  for (const PickCase& p : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << p.slot);
    restart();
    CareView* c = openCare();
    const Vec2 at = showSlot(p.slot);
    services.audio().clearCalls();
    press(at);
    EXPECT_EQ(c->toolState, p.toolState);
    EXPECT_EQ(c->toolBusy, 0) << "busy only once the tool moves";
    EXPECT_EQ(playCount(ActivityFrame::kClick), 1);
    if (p.sound) {
      EXPECT_EQ(playCount(p.sound), 1);
    }
    EXPECT_TRUE(c->strip.isShown());
    EXPECT_EQ(pictureOf(c->strip.stripIcon), p.strip);
    EXPECT_EQ(c->strip.progressTarget, 0);
    release(at);
  }
}

TEST_F(CarePickTest, PicksShowTheirMarkersAndHints) {
  CareView* c = openCare();
  press(showSlot(2));
  EXPECT_EQ(isShowerIsOn, 1);
  for (int i = 1; i <= 6; ++i)
    EXPECT_TRUE(c->dustMarkers[static_cast<std::size_t>(i)]->isVisible());
  EXPECT_FALSE(c->mudMarkers[1]->isVisible());
  release({384, 512});
  // The shampoo points hand 1 at the head, stopping a bob it had.
  c->strip.indication();
  press(showSlot(4));
  seconds(0.5f);
  EXPECT_EQ(c->strip.hintHands[0]->getPosition(), Vec2(381, 909));
  EXPECT_EQ(c->toolState, kShampoo);
}

// The shampoo's hint hand points at the head only while the shampoo is picked: any other pick
// parks it, and a pick leaves only its own stain markers shown.
TEST_F(CarePickTest, APickParksTheHintsAndMarkersOfOtherTools) {
  struct NextCase {
    const char* name;
    int slot;  // 0: the offered rinse
  };
  const NextCase cases[] = {
      {"vacuum", kVacuum}, {"dust shower", kDustShower}, {"sponge", kSponge},
      {"comb", kComb},     {"plucker", kThornPlucker},   {"rinse", 0},
  };
  for (const NextCase& n : cases) {
    SCOPED_TRACE(n.name);
    restart();
    CareView* c = openCare();
    if (n.slot == 0) spongeAll();  // the rinse is offered
    const Vec2 shampoo = showSlot(kShampoo);
    press(shampoo);
    release(shampoo);
    ASSERT_EQ(c->strip.hintHands[0]->getPosition(), Vec2(381, 909));
    // The thorn plucker's markers were shown by an earlier pick of it.
    c->showThronIndication();
    const Vec2 at = n.slot ? showSlot(n.slot) : c->rinseShower->getPosition();
    press(at);
    release(at);
    EXPECT_EQ(c->toolState, n.slot ? n.slot : kRinseShower);
    EXPECT_EQ(c->strip.hintHands[0]->getPosition(), Vec2(100000, 100000));
    EXPECT_EQ(c->strip.hintHands[0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(c->mudMarkers[1]->isVisible(), n.slot == kVacuum);
    EXPECT_EQ(c->dustMarkers[1]->isVisible(), n.slot == kDustShower);
    EXPECT_EQ(c->thornMarkers[1]->isVisible(), n.slot == kThornPlucker);
  }
}

TEST_F(CarePickTest, ALockedToolOpensTheShopAndKeepsTheToolInUse) {
  struct LockCase {
    int slot;
    int shopTool;
  };
  const LockCase cases[] = {{3, 1}, {7, 2}, {9, 3}};
  for (const LockCase& l : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << l.slot);
    restart();
    CareView* c = openCare();
    const Vec2 at = showSlot(l.slot);
    c->toolState = kComb;
    services.audio().clearCalls();
    press(at);
    EXPECT_EQ(c->toolState, kComb);
    EXPECT_EQ(isShopScreenOpen, 1);
    ASSERT_NE(shop1.get(), nullptr);
    EXPECT_EQ(shop1->getParent(), c);
    EXPECT_EQ(shop1->getLocalZOrder(), 1000);
    EXPECT_EQ(playCount(ActivityFrame::kClick), 1);
    release(at);
    shop1.reset();
  }
  EXPECT_FALSE(QORCoinInapp::IsCoinInapp1());
}

TEST_F(CarePickTest, TheTowelWaitsForTwentyDrops) {
  struct TowelCase {
    int drops;
    int toolState;
  };
  for (const TowelCase& t : {TowelCase{19, kNoTool}, TowelCase{20, kTowel}}) {
    SCOPED_TRACE(testing::Message() << t.drops << " drops");
    restart();
    CareView* c = openCare();
    const Vec2 at = showSlot(6);
    c->dropCount = t.drops;
    services.audio().clearCalls();
    press(at);
    EXPECT_EQ(c->toolState, t.toolState);
    EXPECT_EQ(playCount(ActivityFrame::kClick), t.toolState == kTowel ? 1 : 0);
    release(at);
  }
}

// The dryer's loop stops at the next pick of any tool or panel, and a second dryer pick
// leaves one loop.
TEST_F(CarePickTest, ThePickAfterTheDryerEndsItsLoop) {
  QORCoinInapp::PurchaseCoinInapp2();
  struct AfterCase {
    const char* name;
    int slot;
  };
  const AfterCase cases[] = {{"dryer again", 7}, {"shampoo", 4}, {"sponge", 5}, {"dust shower", 2}};
  for (const AfterCase& a : cases) {
    SCOPED_TRACE(a.name);
    restart();
    CareView* c = openCare();
    const Vec2 dryer = showSlot(7);
    press(dryer);
    release(dryer);
    const unsigned first = c->dryerSoundId;
    ASSERT_TRUE(playing(first));
    const Vec2 at = showSlot(a.slot);
    press(at);
    release(at);
    EXPECT_FALSE(playing(first));
    EXPECT_LE(services.audio().playingLoops().size(), 1u);
  }
}

TEST_F(CarePickTest, NailPaintAndHeadphonesLeaveNoToolUnderThePanel) {
  for (int slot : {11, 12}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    restart();
    CareView* c = openCare();
    const Vec2 at = showSlot(slot);
    c->toolState = kComb;
    press(at);
    EXPECT_EQ(c->toolBusy, 1);
    EXPECT_EQ(c->toolState, kNoTool);
    release(at);
  }
}

// Releases put a tool back only when its task is done (brush and cutter: while their close-up
// is shut); the rinse, sponge and towel stay. A touch the system cancels (a call, a system
// gesture) is a release too: a tool it leaves in the hand would keep the column busy.
TEST_F(CarePickTest, ReleasesPutBackFinishedToolsOnly) {
  struct ReleaseCase {
    const char* name;
    int slot;
    bool mudFinished;
    bool putBack;
  };
  const ReleaseCase cases[] = {
      {"unfinished vacuum", 1, false, false},
      {"finished vacuum", 1, true, true},
      {"brush before its close-up", 3, false, true},
      {"sponge", 5, false, false},
  };
  QORCoinInapp::PurchaseCoinInapp1();
  for (bool cancel : {false, true}) {
    for (const ReleaseCase& r : cases) {
      SCOPED_TRACE(std::string(r.name) + (cancel ? ", its touch cancelled" : ""));
      cancelsTouches = cancel;
      restart();
      mud_var = r.mudFinished ? 1 : 0;
      CareView* c = openCare();
      const Vec2 at = showSlot(r.slot);
      press(at);
      const int picked = c->toolState;
      moveTo({600, 100});
      release({600, 100});
      EXPECT_EQ(c->toolState, r.putBack ? kNoTool : picked);
      EXPECT_EQ(c->strip.isShown(), !r.putBack);
      EXPECT_EQ(c->toolBusy, r.putBack ? 0 : 1);
    }
  }
}

// The drag sound comes in slices of the tool's delay while the tool keeps moving.
TEST_F(CarePickTest, TheDragSoundPlaysInSlices) {
  for (int musicOn : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "music " << musicOn);
    restart();
    music = musicOn;
    CareView* c = openCare();
    press({112, 775});
    services.audio().clearCalls();
    int started = 0;
    for (int frame = 0; frame < 180; ++frame) {  // 3 s of moves away from the stains
      moveTo({700.0f - static_cast<float>(frame % 2), 60});
      if (c->toolSoundStarted == 1 && frame == 0) ++started;
    }
    EXPECT_EQ(playCount("Vaccume_Applying.mp3"), musicOn ? 3 : 0);
    EXPECT_EQ(started, 1);
    release({700, 60});
  }
}

// A shower that goes back unused (another pick takes its place, or the finished dust shower is
// released) leaves no loop behind: closing the mini-game list with the back key plays nothing.
TEST_F(CarePickTest, AShowerPutBackUnusedIsNotPlayedAgainByTheBackKey) {
  struct ShowerCase {
    const char* name;
    std::function<void()> play;
  };
  const ShowerCase cases[] = {
      {"dust shower, then the shampoo",
       [this] {
         tap(showSlot(2));
         tap(showSlot(4));
       }},
      {"rinse, then the vacuum",
       [this] {
         shampooAll();
         tap(care()->rinseShower->getPosition());
         tap(showSlot(1));
       }},
      {"finished dust shower, picked and released", [this] { putBackTheFinishedDustShower(); }},
      {"dust shower, then the food panel",
       [this] {
         tap(showSlot(2));
         showSlot(12);
         tap(116, 114);
       }},
  };
  for (const ShowerCase& s : cases) {
    SCOPED_TRACE(s.name);
    restart();
    isShowerIsOn = 0;
    openCare();
    seconds(2.1f);
    s.play();
    EXPECT_EQ(isShowerIsOn, 0);
    tap(330, 145);
    services.audio().clearCalls();
    pressBack();
    EXPECT_EQ(playCount("Shower.mp3"), 0);
  }
}

// Each drag-sound slice is a fresh delay, also right after a finish that cut a slice short
// with its stop still pending (the dust shower's put-back, the rinse's finish): the next tool
// is heard in its own slices, not held quiet until the old stop falls due.
TEST_F(CarePickTest, TheDragSoundSlicesAfreshAfterAShowerEnds) {
  struct SliceCase {
    const char* name;
    std::function<void()> before;
    int slot;
    const char* sound;
    int plays;  // in 3 s of moves
  };
  const SliceCase cases[] = {
      {"dust put-back, then the vacuum", [this] { putBackTheFinishedDustShower(); }, 1,
       "Vaccume_Applying.mp3", 3},
      {"rinse finish, then the towel",
       [this] {
         shampooAll();
         spongeAll();
         rinseAll();
       },
       6, "Towel_Rub .mp3", 9},
  };
  for (const SliceCase& s : cases) {
    SCOPED_TRACE(s.name);
    restart();
    CareView* c = openCare();
    s.before();
    ASSERT_EQ(c->toolSoundStarted, 0);
    press(showSlot(s.slot));
    services.audio().clearCalls();
    for (int frame = 0; frame < 180; ++frame) moveTo({700.0f - static_cast<float>(frame % 2), 60});
    EXPECT_EQ(playCount(s.sound), s.plays);
    release({700, 60});
  }
}

}  // namespace
}  // namespace activity_test
