// The care screen's tool column: scrolling (slots shown and hidden, the dim scroll buttons,
// fast taps), the food panel past the last slot, taps at slot edges, dimming and the
// auto-complete button.
#include <gtest/gtest.h>

#include "game/activity/care/CareFixture.h"
#include "stagekit/Layer.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

constexpr Vec2 kScrollDown{116, 114};
constexpr Vec2 kScrollUp{116, 892};

class ToolColumnTest : public CareFixture {
 protected:
  ToolColumn& column() { return care()->column; }
  float scaleOf(int slot) {
    return column().toolSlots[static_cast<std::size_t>(slot)]->getScaleX();
  }
};

TEST_F(ToolColumnTest, ScrollingShowsFourSlotsAtATimeAndThenTheFoodPanel) {
  CareView* c = openCare();
  struct Step {
    int presses;  // scroll-down presses so far
    int first;
  };
  int pressed = 0;
  for (const Step& s : {Step{1, 2}, Step{3, 4}, Step{8, 9}}) {
    SCOPED_TRACE(testing::Message() << s.presses << " presses");
    for (; pressed < s.presses; ++pressed) {
      tap(kScrollDown);
      seconds(0.8f);
    }
    EXPECT_EQ(column().firstVisibleSlot, s.first);
    EXPECT_EQ(column().nextHiddenSlot, s.first + 4);
    for (int slot = 1; slot <= 12; ++slot) {
      const bool shown = slot >= s.first && slot < s.first + 4;
      // Slots 1 to 4 start at the full scale; a slot revealed by scrolling ends at 0.8.
      const float expected = !shown ? 0.0f : (slot <= 4 && s.first == 1 ? 1.0f : 0.8f);
      if (shown && slot < 5) continue;
      EXPECT_NEAR(scaleOf(slot), expected, 1e-3f) << "slot " << slot;
    }
    EXPECT_NEAR(column().columnLayer->getPositionY(), 180.0f * static_cast<float>(s.first - 1),
                1e-3f);
    EXPECT_EQ(column().columnPrevItem->getOpacity(), 255);
  }
  EXPECT_EQ(c->foodPanelOpen, 0);
  services.audio().clearCalls();
  tap(kScrollDown);
  seconds(0.5f);
  EXPECT_EQ(c->foodPanelOpen, 1);
  EXPECT_EQ(c->toolBusy, 1);
  EXPECT_EQ(playCount(CareLayout::kFoodPanelSound), 1);
  EXPECT_EQ(c->foodPanel->getPositionX(), 0.0f);
  EXPECT_EQ(column().columnLayer->getPosition(), Vec2(-768, 180 * 8));
  EXPECT_EQ(column().columnNextMenu->getPositionX(), 116.0f - 768.0f);
  EXPECT_EQ(column().firstVisibleSlot, 9);
  // While the panel is open the scroll buttons do nothing.
  services.audio().clearCalls();
  column().nextButton();
  column().prevButton();
  EXPECT_EQ(playCount(ActivityFrame::kClick), 0);
  EXPECT_EQ(column().firstVisibleSlot, 9);
}

TEST_F(ToolColumnTest, ScrollingUpAtTheTopDoesNothingAndTheUpButtonDimsThere) {
  openCare();
  services.audio().clearCalls();
  tap(kScrollUp);
  EXPECT_EQ(playCount(ActivityFrame::kClick), 0);
  EXPECT_EQ(column().firstVisibleSlot, 1);
  EXPECT_EQ(column().columnPrevItem->getOpacity(), 100);
  tap(kScrollDown);
  seconds(0.8f);
  EXPECT_EQ(column().columnPrevItem->getOpacity(), 255);
  tap(kScrollUp);
  seconds(0.8f);
  EXPECT_EQ(column().firstVisibleSlot, 1);
  EXPECT_EQ(column().columnPrevItem->getOpacity(), 100);
  EXPECT_EQ(column().columnNextItem->getOpacity(), 255);
  EXPECT_NEAR(scaleOf(1), 0.8f, 1e-3f);
  EXPECT_EQ(scaleOf(5), 0.0f);
  EXPECT_NEAR(column().columnLayer->getPositionY(), 0.0f, 1e-3f);
}

// Taps faster than the slide: each slide aims at the row the slots stand at, so the layer
// never ends between rows, and a slot scrolled away while it still grows ends hidden.
TEST_F(ToolColumnTest, FastTapsLeaveTheColumnOnItsRow) {
  struct FastCase {
    const char* name;
    std::vector<Vec2> taps;
    int first;
  };
  const FastCase cases[] = {
      {"down, down", {kScrollDown, kScrollDown}, 3},
      {"down, up", {kScrollDown, kScrollUp}, 1},
      {"down, down, up", {kScrollDown, kScrollDown, kScrollUp}, 2},
  };
  for (const FastCase& f : cases) {
    SCOPED_TRACE(f.name);
    restart();
    openCare();
    for (Vec2 at : f.taps) tap(at);
    seconds(1.0f);
    EXPECT_EQ(column().firstVisibleSlot, f.first);
    EXPECT_NEAR(column().columnLayer->getPositionY(), 180.0f * static_cast<float>(f.first - 1),
                1e-3f);
    for (int slot = 1; slot <= 12; ++slot) {
      const bool shown = slot >= f.first && slot < f.first + 4;
      EXPECT_EQ(scaleOf(slot) > 0, shown) << "slot " << slot;
    }
  }
}

// A slot takes a pick inside its box, edges included; a slot at scale 0 takes none.
TEST_F(ToolColumnTest, SlotsTakePicksInsideTheirBoxesOnly) {
  CareView* c = openCare();
  const Rect box = column().toolSlots[1]->getBoundingBox();
  struct EdgeCase {
    const char* name;
    Vec2 at;
    bool picks;
  };
  const EdgeCase cases[] = {
      {"centre", {box.getMidX(), box.getMidY()}, true},
      {"top edge", {box.getMidX(), box.getMaxY()}, true},
      {"just above", {box.getMidX(), box.getMaxY() + 1}, false},
      {"right edge", {box.getMaxX(), box.getMidY()}, true},
      {"just right", {box.getMaxX() + 1, box.getMidY()}, false},
  };
  for (const EdgeCase& e : cases) {
    SCOPED_TRACE(e.name);
    c->toolState = kNoTool;
    press(e.at);
    EXPECT_EQ(c->toolState == kVacuum, e.picks);
    release(e.at);
  }
  // Slot 5 stands below slot 4 at scale 0: nothing there.
  c->toolState = kNoTool;
  press({112, 775 - 180 * 4});
  EXPECT_EQ(c->toolState, kNoTool);
  release({112, 775 - 180 * 4});
}

TEST_F(ToolColumnTest, DimmingRaisesTheAutoCompleteButtonOnlyForWashingUnderAFullBar) {
  CareView* c = openCare();
  struct DimCase {
    int toolState;
    float bar;
    bool raised;
  };
  const DimCase cases[] = {{kVacuum, 50, true},   {kTowel, 0, true},      {kRinseShower, 99, true},
                           {kVacuum, 100, false}, {kHairDryer, 0, false}, {kNoTool, 0, false}};
  for (const DimCase& d : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << d.toolState << " bar " << d.bar);
    c->toolState = d.toolState;
    c->strip.stripBar->setPercentage(d.bar);
    c->desableTool();
    EXPECT_EQ(column().autoCompleteMenu->getLocalZOrder(), d.raised ? 504 : -1);
    EXPECT_EQ(column().autoCompleteMenu->isEnabled(), d.raised);
    for (int i = 1; i <= 12; ++i) {
      EXPECT_EQ(column().toolIcons[static_cast<std::size_t>(i)]->getOpacity(), 100) << i;
    }
    c->enableTool();
    EXPECT_EQ(column().autoCompleteMenu->getLocalZOrder(), -1);
  }
  // The towel's icon stays dim while there are no drops.
  c->dropCount = 0;
  c->enableTool();
  EXPECT_EQ(column().toolIcons[6]->getOpacity(), 100);
  EXPECT_EQ(column().toolIcons[5]->getOpacity(), 255);
  c->dropCount = 20;
  c->enableTool();
  EXPECT_EQ(column().toolIcons[6]->getOpacity(), 255);
}

// The panels land on their places however fast their buttons are tapped.
TEST_F(ToolColumnTest, ThePanelsSlideToTheirPlacesOnly) {
  CareView* c = openCare();
  c->openFoodPanel();
  frames(3);
  tap(139, 839);  // the food panel's close button, while it still slides in
  seconds(0.5f);
  EXPECT_EQ(c->foodPanelOpen, 0);
  EXPECT_EQ(c->foodPanel->getPositionX(), -768.0f);
  EXPECT_EQ(column().columnLayer->getPosition(), Vec2(0, 0));
  EXPECT_EQ(column().columnNextMenu->getPosition(), Vec2(116, 114));
}

}  // namespace
}  // namespace activity_test
