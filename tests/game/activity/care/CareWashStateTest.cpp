// The care screen's wash state when phases follow each other fast: a rinse with nothing left
// to wash, bubbles, drops and foam set back while they still fade, and the tooth brush's
// celebration that comes a second after its finish.
#include <gtest/gtest.h>

#include <functional>

#include "activity/frame/ActivityGlobals.h"
#include "game/activity/care/CareFixture.h"
#include "menus/shared/CoinWallet.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

constexpr Vec2 kAutoComplete{670, 145};
constexpr Vec2 kParked{100000, 100000};

class CareWashStateTest : public CareFixture {
 protected:
  CareWashStateTest() { QORCoinInapp::PurchaseCoinInapp1(); }
  // A rinse move over the lather, in the half of the screen where the shower follows the finger.
  void rinseMove() {
    const Vec2 at = CareView::worldPoint(care()->lather[1]) - Vec2(-153, -53);
    moveTo({std::max(at.x, 301.0f), at.y});
  }
  // The column takes a pick again: the vacuum comes to the finger.
  void expectColumnFree() {
    CareView* c = care();
    EXPECT_EQ(c->toolState, kNoTool);
    EXPECT_EQ(c->toolBusy, 0);
    EXPECT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), -1);
    const Vec2 slot = showSlot(kVacuum);
    press(slot);
    release(slot);
    EXPECT_EQ(c->toolState, kVacuum);
  }
};

// After a shampoo finish the rinse is offered; a new shampoo pick clears the lather, and with it
// the offer. A rinse already in hand whose lather went goes back by itself, by hand at the
// release and by its walk at the next tick, instead of locking the column.
TEST_F(CareWashStateTest, ARinseWithNothingLeftToWashGoesBack) {
  {
    SCOPED_TRACE("a shampoo pick clears the lather");
    CareView* c = openCare();
    shampooAll();
    ASSERT_EQ(c->rinseShower->getPosition(), Vec2(614, 733));
    tap(showSlot(kShampoo));
    EXPECT_EQ(c->rinseShower->getPosition(), kParked);
    EXPECT_EQ(c->strip.hintHands[1]->getPosition(), kParked);
    tap(614, 733);
    EXPECT_EQ(c->toolState, kShampoo) << "no rinse to pick";
  }
  enum By { kHand, kWalk };
  for (By by : {kHand, kWalk}) {
    SCOPED_TRACE(by == kHand ? "the rinse by hand" : "the rinse walk");
    restart();
    CareView* c = openCare();
    shampooAll();
    tap(c->rinseShower->getPosition());
    ASSERT_EQ(c->toolState, kRinseShower);
    // The lather gone while the rinse is in hand, as an earlier shampoo pick left it.
    for (std::size_t i = 1; i <= 3; ++i) c->lather[i]->setOpacity(0);
    press(kAside);
    rinseMove();
    ASSERT_EQ(c->toolBusy, 1);
    if (by == kWalk) {
      tap(kAutoComplete);  // a second finger, while the first still holds the shower
      seconds(0.4f);
    }
    release(kAside);
    EXPECT_EQ(c->rinseShower->getPosition(), kParked);
    EXPECT_EQ(c->showerParticle->getPosition(), kParked);
    EXPECT_EQ(isShowerIsOn, 0);
    EXPECT_FALSE(c->strip.isShown());
    EXPECT_EQ(c->rinseDone, 0) << "nothing was rinsed: no finish";
    EXPECT_TRUE(services.audio().playingLoops().empty());
    seconds(7.0f);
    expectColumnFree();
  }
}

// Resets of bubbles, drops and foam that come while their fades still run: nothing comes back.
TEST_F(CareWashStateTest, NothingResetComesBackFromAFadeStillRunning) {
  CareView* c = nullptr;
  auto vacuumMove = [this] {
    press(showSlot(kVacuum));
    moveTo(kAside);
    release(kAside);
  };
  auto spongeQuick = [this] { work(kSponge, {0, 0}, all(care()->spongeBubbles)); };
  auto rinseQuick = [this] {
    press(care()->rinseShower->getPosition());
    for (Node* bubble : all(care()->spongeBubbles)) {
      const Vec2 at = CareView::worldPoint(bubble) - Vec2(-153, -53);
      moveTo({std::max(at.x, 301.0f), at.y});
    }
    release(kAside);
  };
  auto bubbles = [&c] {
    return std::vector<Sprite*>(c->spongeBubbles.begin() + 1, c->spongeBubbles.end());
  };
  auto drops = [&c] {
    return std::vector<Sprite*>(c->waterDrops.begin() + 1, c->waterDrops.end());
  };
  struct Case {
    const char* name;
    std::function<void()> play;  // quick, with no wait at the end
    std::function<std::vector<Sprite*>()> watched;
    int tag;  // every watched sprite's tag afterwards
  };
  const Case cases[] = {
      {"the brush's finish: foam on the white teeth",
       [this] {
         std::vector<Node*> targets{care()->monkey.mouth};
         for (Node* bubble : all(care()->teethBubbles)) targets.push_back(bubble);
         work(kToothBrush, {-230, -33}, targets);
       },
       [&c] { return std::vector<Sprite*>(c->teethBubbles.begin() + 1, c->teethBubbles.end()); },
       kStainTreated},
      {"the wash reset after the sponge: bubbles",
       [&] {
         spongeQuick();
         vacuumMove();
       },
       bubbles, kStainUntreated},
      {"a shampoo move after the sponge: bubbles",
       [&] {
         spongeQuick();
         press(showSlot(kShampoo));
         moveTo(kAside);
         release(kAside);
       },
       bubbles, kStainUntreated},
      {"the wash reset after the rinse: drops",
       [&] {
         spongeAll();
         rinseQuick();
         vacuumMove();
       },
       drops, 0},
      {"the towel right after the rinse: drops",
       [&] {
         showSlot(kTowel);
         spongeAll();
         rinseQuick();
         work(kTowel, {0, 0}, all(care()->waterDrops));
       },
       drops, kStainTreated},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    restart();
    resetActivityProgress();
    c = openCare();
    k.play();
    seconds(3.5f);
    for (Sprite* sprite : k.watched()) {
      EXPECT_EQ(sprite->getOpacity(), 0);
      EXPECT_EQ(sprite->getTag(), k.tag);
    }
  }
}

// The brush's finish sinks the auto-complete button at once; its celebration a second later
// lights nothing while another tool is in use.
TEST_F(CareWashStateTest, TheBrushFinishFreesTheColumnOnceAndAtOnce) {
  CareView* c = openCare();
  std::vector<Node*> targets{c->monkey.mouth};
  for (Node* bubble : all(c->teethBubbles)) targets.push_back(bubble);
  work(kToothBrush, {-230, -33}, targets);
  ASSERT_EQ(c->brushDone, 1);
  EXPECT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), -1);
  EXPECT_FALSE(c->column.autoCompleteMenu->isEnabled());
  // A shampoo picked in that second cannot be walked without being used.
  tap(showSlot(kShampoo));
  tap(kAutoComplete);
  EXPECT_EQ(c->toolState, kShampoo);
  // The shampoo in use when the celebration comes: the column stays dim, its button raised.
  press(kAside);
  moveTo(kAside + Vec2(-1, 0));
  ASSERT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), 504);
  seconds(1.0f);
  EXPECT_EQ(playCount("copmlition.mp3"), 1) << "the celebration came";
  EXPECT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), 504);
  EXPECT_TRUE(c->column.autoCompleteMenu->isEnabled());
  EXPECT_EQ(c->column.toolIcons[kVacuum]->getOpacity(), 100);
  EXPECT_EQ(c->toolBusy, 1);
  release(kAside);
}

}  // namespace
}  // namespace activity_test
