// The care screen's nail paint, headphones and food panel: locked colours and foods, painting,
// the headphones' five seconds, a bite and the reset after it.
#include <gtest/gtest.h>

#include "game/activity/care/CareFixture.h"
#include "activity/frame/ActivityGlobals.h"
#include "core/Globals.h"
#include "menus/shared/CoinWallet.h"
#include "stagekit/Layer.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

class CarePanelsTest : public CareFixture {
 protected:
  Vec2 brush(int i) { return care()->paintBrushes[static_cast<std::size_t>(i)]->getPosition(); }
  Vec2 foodButton(int i) { return care()->foodButtons[static_cast<std::size_t>(i)]->getPosition(); }
  void openColourPanel() {
    tap(showSlot(11));
    seconds(0.6f);
  }
  void openFoods() {
    showSlot(12);
    // With the last slots showing, the point that showSlot taps to scroll on opens the food panel
    // instead.
    tap(116, 114);
    seconds(0.5f);
  }
  // Carries food i from its button to the mouth.
  void eat(int i) {
    CareView* c = care();
    press(foodButton(i));
    moveTo({600, 300});
    moveTo(c->mouthTarget->getPosition());
    release(c->mouthTarget->getPosition());
  }
};

TEST_F(CarePanelsTest, LockedColoursOpenTheShopAndFreeOnesPaint) {
  CareView* c = openCare();
  openColourPanel();
  EXPECT_EQ(c->colourPanel->getPositionX(), 0.0f);
  EXPECT_EQ(c->nailCloseUp->getScaleX(), 1.0f);
  tap(brush(5));
  EXPECT_EQ(isShopScreenOpen, 1);
  ASSERT_NE(shop1.get(), nullptr);
  EXPECT_EQ(c->paintColour, (Color3B{0, 0, 0}));
  c->removeChild(shop1.get(), true);
  tap(brush(2));
  EXPECT_EQ(c->paintColour, (Color3B{48, 42, 255}));
  tap(c->paintTargets[3]->getPosition());
  EXPECT_EQ(c->closeUpNails[3]->getColor(), (Color3B{48, 42, 255}));
  // The close-up's nails count from 1 and each leg's from 0, so painting close-up nail 3 must
  // colour nail 2 of both legs.
  EXPECT_EQ(c->monkey.legNailsL[2]->getColor(), (Color3B{48, 42, 255}));
  EXPECT_EQ(c->monkey.legNailsR[2]->getColor(), (Color3B{48, 42, 255}));
  EXPECT_EQ(c->closeUpNails[2]->getColor(), (Color3B{255, 255, 255}));
  // Once "Tool4" is owned, brush 5 paints too.
  QORCoinInapp::PurchaseCoinInapp4();
  tap(brush(5));
  EXPECT_EQ(c->paintColour, (Color3B{96, 89, 1}));
  tap(c->colourCloseButton->getPosition());
  seconds(0.6f);
  EXPECT_EQ(c->toolBusy, 0);
  EXPECT_EQ(c->colourPanel->getPositionX(), -768.0f);
  EXPECT_EQ(c->nailCloseUp->getScaleX(), 0.0f);
}

// The nail close-up grows with the paint and shrinks with the cutter's finish or the panel's
// close: whichever was asked for last holds, however soon after the other it came.
TEST_F(CarePanelsTest, TheLastGrowOrShrinkOfTheNailCloseUpHolds) {
  // The cutter in slot 9 is locked until this purchase; without it the press would open the shop.
  // Bought once, it serves both blocks, since restart does not take it back.
  QORCoinInapp::PurchaseCoinInapp3();
  {
    SCOPED_TRACE("the paint opened within the cutter's 1 s shrink");
    CareView* c = openCare();
    // Found before the cutting so that no scroll, at 0.8 s a tap, eats up the 1 s shrink. The
    // point stays right only while slots 9 and 11 show together, so that cutterWork's own
    // showSlot(9) has nothing to scroll.
    const Vec2 paint = showSlot(11);
    cutterWork();
    ASSERT_EQ(c->cutterDone, 1);
    tap(paint);
    // Longer than the cutter's 1 s shrink, so a shrink still running beside the growth would have
    // pulled the scale down by now.
    seconds(1.2f);
    EXPECT_EQ(c->colourPanelOpen, 1);
    EXPECT_EQ(c->nailCloseUp->getScaleX(), 1.0f);
  }
  {
    SCOPED_TRACE("the cutter on the leg within the panel's 0.5 s shrink");
    restart();
    CareView* c = openCare();
    openColourPanel();
    tap(c->colourCloseButton->getPosition());
    // The cutter reopens the close-up 0.3 s into the 0.5 s shrink; the 0.5 s wait below then
    // passes the shrink's old end, 0.8 s after the close.
    seconds(0.3f);
    press(showSlot(9));
    moveTo(CareView::worldPoint(c->monkey.leftLeg) - Vec2(0, 117));
    seconds(0.5f);
    EXPECT_EQ(c->closeUpOpen, 1);
    EXPECT_EQ(c->nailCloseUp->getScaleX(), 1.0f);
    release(kAside);
  }
}

TEST_F(CarePanelsTest, TheHeadphonesPlayFiveSecondsAndStopUpright) {
  CareView* c = openCare();
  // Settles the draw behind the track, expected below to be Ipod_Music_3.mp3. It is pushed once
  // the screen is open, so nothing drawn while opening can use it up.
  random.push(1);
  const Vec2 slot = showSlot(12);
  // Scrolling is done by now, so the counts below hold the tap's own sounds alone.
  services.audio().clearCalls();
  tap(slot);
  EXPECT_TRUE(c->headphone->isVisible());
  EXPECT_EQ(playCount("Ipod_Music_3.mp3"), 1);
  EXPECT_EQ(c->headphoneNotes[1]->getLocalZOrder(), 88);
  // The two waits close in on the five seconds: still playing with the head tilted at 4.9 s, over
  // at 5.1 s. The tilt seen first gives the later check for 0 its meaning.
  seconds(4.9f);
  EXPECT_EQ(c->toolBusy, 1);
  EXPECT_NE(c->monkey.headLayer->getRotation(), 0.0f);
  seconds(0.2f);
  EXPECT_EQ(c->toolBusy, 0);
  EXPECT_FALSE(c->headphone->isVisible());
  EXPECT_FALSE(playing(c->headphoneTrackId));
  EXPECT_EQ(c->monkey.headLayer->getRotation(), 0.0f);
  EXPECT_EQ(c->monkey.faceLayer->getRotation(), 0.0f);
  EXPECT_EQ(c->strip.stripBar->getPercentage(), 100.0f);
  EXPECT_TRUE(c->strip.isShown());
}

TEST_F(CarePanelsTest, OpeningTheFoodPanelLeavesNoToolInUse) {
  CareView* c = openCare();
  // Set by hand, without a pick, so the kNoTool below can only come from openFoods.
  c->toolState = kComb;
  openFoods();
  EXPECT_EQ(c->foodPanelOpen, 1);
  EXPECT_EQ(c->toolState, kNoTool);
}

// A panel that opens over a picked tool un-picks it: the tool's strip, its stain markers and
// its hint go with it, and stay gone once the panel closes.
TEST_F(CarePanelsTest, APanelOverAPickedToolTakesItsStripMarkersAndHintAway) {
  enum Panel { kFoods, kColours, kMusic };
  struct UnpickCase {
    const char* name;
    int slot;
    int markerCount;  // the tool's stain markers
    Panel panel;
  };
  // Declared outside the loop because markersOf holds it by reference and so reads the markers of
  // the current screen after each restart.
  CareView* c = nullptr;
  // Index 1 on: the tool's markers (null: none).
  auto markersOf = [&c](int slot) -> Sprite* const* {
    if (slot == kVacuum) return c->mudMarkers.data();
    if (slot == kDustShower) return c->dustMarkers.data();
    if (slot == kThornPlucker) return c->thornMarkers.data();
    return nullptr;
  };
  const UnpickCase cases[] = {
      {"vacuum, then the food panel", kVacuum, 13, kFoods},
      {"dust shower, then the nail paint", kDustShower, 6, kColours},
      {"plucker, then the headphones", kThornPlucker, 5, kMusic},
      {"shampoo, then the food panel", kShampoo, 0, kFoods},
  };
  for (const UnpickCase& u : cases) {
    SCOPED_TRACE(u.name);
    restart();
    c = openCare();
    const Vec2 at = showSlot(u.slot);
    // Picked and let go without a move, since a tool turns busy only once it moves and a busy
    // column would not scroll to the panel's slot.
    press(at);
    release(at);
    ASSERT_EQ(c->toolState, u.slot);
    Sprite* const* markers = markersOf(u.slot);
    if (markers) {
      ASSERT_TRUE(markers[1]->isVisible());
    }
    if (u.panel == kFoods) openFoods();
    if (u.panel == kColours) openColourPanel();
    if (u.panel == kMusic) tap(showSlot(12));
    EXPECT_EQ(c->toolState, kNoTool);
    // The headphones put up a strip of their own, so here the icon is checked rather than the
    // strip's absence.
    if (u.panel == kMusic) {
      EXPECT_EQ(pictureOf(c->strip.stripIcon), "progressBar_tool_12.png") << "its own strip";
    } else {
      EXPECT_FALSE(c->strip.isShown());
    }
    // The shampoo's null markers end this loop before its first pass.
    for (int i = 1; markers && i <= u.markerCount; ++i) EXPECT_FALSE(markers[i]->isVisible());
    EXPECT_EQ(c->strip.hintHands[0]->getPosition(), Vec2(100000, 100000));
    if (u.panel == kFoods) {
      tap(c->foodCloseButton->getPosition());
      seconds(0.5f);
      EXPECT_FALSE(c->strip.isShown());
      for (int i = 1; markers && i <= u.markerCount; ++i) EXPECT_FALSE(markers[i]->isVisible());
    }
  }
}

TEST_F(CarePanelsTest, ALockedFoodOpensTheShop) {
  CareView* c = openCare();
  openFoods();
  tap(foodButton(4));
  EXPECT_EQ(isShopScreenOpen, 1);
  EXPECT_NE(c->frame.liveToolShop(), nullptr);
  // The open panel alone gives 1; a food being carried would make it 2, as the bite test shows.
  EXPECT_EQ(c->toolBusy, 1);
  EXPECT_EQ(c->toolState, kNoTool);
  EXPECT_NEAR(c->foodButtons[4]->getScaleX(), 1.0f, 1e-4f);
}

// A bite, then the reset 1.1 s later: every food whole, upright and back in the panel.
TEST_F(CarePanelsTest, AFoodIsEatenAndComesBackWhole) {
  QORCoinInapp::PurchaseCoinInapp5();
  struct BiteCase {
    int food;
    const char* sound;
    float restRotation;
  };
  const BiteCase cases[] = {
      {1, "Apple_appearing_on pop up.mp3", 0}, {5, "Mangoe_eating.mp3", 0}, {6, nullptr, 30}};
  for (const BiteCase& b : cases) {
    SCOPED_TRACE(testing::Message() << "food " << b.food);
    restart();
    CareView* c = openCare();
    openFoods();
    services.audio().clearCalls();
    press(foodButton(b.food));
    EXPECT_EQ(c->toolBusy, 2);
    // Foods follow one another from kFirstFood: food 1 is kFirstFood itself, food 6 is kFirstFood
    // + 5.
    EXPECT_EQ(c->toolState, kFirstFood - 1 + b.food);
    if (b.sound) {
      EXPECT_EQ(playCount(b.sound), 1);
    }
    moveTo({600, 300});
    moveTo(c->mouthTarget->getPosition());
    release(c->mouthTarget->getPosition());
    EXPECT_EQ(c->toolState, kNoTool);
    EXPECT_EQ(playCount("bottle_ suck.mp3"), 1);
    // Just past the 1.1 s reset: the food is parked far off the screen and the open panel keeps
    // toolBusy at 1. Its rotation and picture and the mouth are checked a second later.
    seconds(1.2f);
    Sprite* item = c->foodItems[static_cast<std::size_t>(b.food)];
    EXPECT_EQ(c->toolBusy, 1);
    EXPECT_EQ(item->getPosition(), Vec2(100000, 100000));
    EXPECT_NEAR(c->foodButtons[static_cast<std::size_t>(b.food)]->getScaleX(), 1.0f, 1e-4f);
    seconds(1.0f);
    EXPECT_EQ(item->getRotation(), b.restRotation);
    EXPECT_EQ(pictureOf(item), CareLayout::kFoods[static_cast<std::size_t>(b.food - 1)].frames[0]);
    EXPECT_EQ(pictureOf(c->monkey.mouth), "char1_lips_17.png");
  }
}

TEST_F(CarePanelsTest, AFoodDroppedAwayFromTheMouthStaysAndFollowsAgain) {
  CareView* c = openCare();
  openFoods();
  press(foodButton(2));
  moveTo({600, 300});
  release({600, 300});
  EXPECT_EQ(c->foodItems[2]->getPosition(), Vec2(600, 300));
  EXPECT_EQ(c->toolState, kFirstFood + 1);
  // Taken up 20 points off its centre on both axes, the food jumps to the finger: keeping that gap
  // would leave it at (610, 310), not (630, 330).
  press({620, 320});
  moveTo({630, 330});
  EXPECT_EQ(c->foodItems[2]->getPosition(), Vec2(630, 330));
  release({630, 330});
  // The close button parks it and closes the panel.
  tap(c->foodCloseButton->getPosition());
  seconds(0.5f);
  EXPECT_EQ(c->foodPanelOpen, 0);
  EXPECT_EQ(c->toolBusy, 0);
  EXPECT_EQ(c->foodItems[2]->getPosition(), Vec2(100000, 100000));
  EXPECT_FALSE(c->strip.isShown());
}

}  // namespace
}  // namespace activity_test
