// The care screen as its construction leaves it: a sample of every family's place, tag and
// z-order, the run's finished phases, and the entry jingle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/activity/care/CareFixture.h"
#include "game/activity/frame/PicturePixels.h"
#include "core/Globals.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Layer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

class CareConstructionTest : public CareFixture {};

TEST_F(CareConstructionTest, ThePickersCareCardFadesToTheCareScreen) {
  director->runWithScene(LavelScreen::scene());
  seconds(1.6f);
  tap(255, 620);
  seconds(0.9f);
  EXPECT_EQ(care(), nullptr) << "still fading";
  seconds(0.2f);
  EXPECT_NE(care(), nullptr);
}

// Takes one or a few members of each family rather than all of them. Places are in the parent's
// own space, so a sprite hung on another body part fails on its parent even when the numbers
// agree.
TEST_F(CareConstructionTest, TargetsStandOnTheirPartsUntreated) {
  CareView* c = openCare();
  struct Sample {
    const char* name;
    Sprite* target;
    Node* parent;
    Vec2 at;
    int z;
  };
  // The families are indexed from 1. Water drops 1 and 20 cover both ends of their row, and drop 1
  // shares its starting point with sponge bubble 1.
  const Sample samples[] = {
      {"mud 1", c->mudStains[1], c->monkey.leftEar, {27, 58}, 0},
      {"mud 13", c->mudStains[13], c->monkey.rightLeg, {44, 76}, 0},
      {"dust 6", c->dustStains[6], c->monkey.body, {125, -40}, 0},
      {"thorn 3", c->thorns[3], c->monkey.rightLeg, {65, 139}, 1},
      {"tuft 4", c->hairTufts[4], c->monkey.body, {175, 177}, -1},
      {"sponge bubble 1", c->spongeBubbles[1], c->monkey.rigRoot, {267, 728}, 100},
      {"water drop 1", c->waterDrops[1], c->monkey.rigRoot, {267, 728}, 100},
      {"water drop 20", c->waterDrops[20], c->monkey.rigRoot, {370, 755}, 100},
      {"teeth bubble 1", c->teethBubbles[1], c->teethCloseUp, {206, 638}, 81},
      {"close-up nail 5", c->closeUpNails[5], c->nailCloseUp, {253, 483}, 81},
      {"paint target 1", c->paintTargets[1], c->nailCloseUp, {340, 364}, -81},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.name);
    // Stops the test at a missing sprite, since the checks below dereference it.
    ASSERT_NE(s.target, nullptr);
    EXPECT_EQ(s.target->getParent(), s.parent);
    EXPECT_EQ(s.target->getPosition(), s.at);
    EXPECT_EQ(s.target->getLocalZOrder(), s.z);
    EXPECT_EQ(s.target->getTag(), kStainUntreated);
  }
  EXPECT_TRUE(c->hairTufts[3]->isFlippedX());
  EXPECT_FALSE(c->hairTufts[1]->isFlippedX());
  // Bubbles and drops exist from the start but are fully transparent, so their place alone doesn't
  // tell whether the player sees them.
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(c->spongeBubbles[static_cast<std::size_t>(i)]->getOpacity(), 0) << i;
    EXPECT_EQ(c->waterDrops[static_cast<std::size_t>(i)]->getOpacity(), 0) << i;
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(c->lather[static_cast<std::size_t>(i)]->getOpacity(), 0);
  EXPECT_EQ(c->lather[1]->getParent(), c->monkey.facePlate);
  EXPECT_EQ(c->lather[1]->getLocalZOrder(), 90);
}

// A marker is a child of its stain, so its place is measured from the stain's corner and moves
// with the stain. Only visibility changes when the marker is called for.
TEST_F(CareConstructionTest, MarkersAreHiddenUntilTheirToolShowsThem) {
  CareView* c = openCare();
  const Size mud = c->mudStains[4]->getContentSize();
  EXPECT_EQ(c->mudMarkers[4]->getParent(), c->mudStains[4]);
  EXPECT_EQ(c->mudMarkers[4]->getPosition(), Vec2(mud.width / 2, mud.height / 2));
  const Size dust = c->dustStains[2]->getContentSize();
  // Dust markers stand 80 above the centre: a stain 60 wide and 40 high would have its marker at
  // (30, 100), where a mud marker would be at (30, 20).
  EXPECT_EQ(c->dustMarkers[2]->getPosition(), Vec2(dust.width / 2, dust.height / 2 + 80));
  EXPECT_FALSE(c->mudMarkers[1]->isVisible());
  c->showMudIndication();
  for (int i = 1; i <= 13; ++i)
    EXPECT_TRUE(c->mudMarkers[static_cast<std::size_t>(i)]->isVisible());
  // Showing the mud markers must leave the other families hidden; the first marker of each stands
  // for its family.
  EXPECT_FALSE(c->dustMarkers[1]->isVisible());
  EXPECT_FALSE(c->thornMarkers[1]->isVisible());
}

// Three ways of keeping a node out of sight are checked: tools are parked at far-off points,
// close-ups are shrunk to scale 0, and panels wait 768 to the left. The headphone is simply
// invisible. Code that brings one in has to undo the matching way.
TEST_F(CareConstructionTest, ToolsCloseUpsAndPanelsWaitOutOfView) {
  CareView* c = openCare();
  struct Parked {
    const char* name;
    Node* node;
    Vec2 at;
    int z;
  };
  // Every node here is a direct child of the screen, so these places and z-orders compare directly
  // with each other. The dummies lie at -26, behind the tools at 26.
  const Parked parked[] = {
      {"vacuum", c->vacuum, {100000, 100000}, 26},
      {"vacuum dummy", c->vacuumDummy, {100000, 100000}, -26},
      {"dust shower", c->dustShower, {50000, 50000}, 26},
      {"rinse shower", c->rinseShower, {100000, 100000}, 26},
      {"tooth brush", c->toothBrush, {5000, 5000}, 90},
      {"towel", c->towel, {500000, 500000}, 90},
      {"hair dryer", c->hairDryer, {500000, 500000}, 90},
      {"thorn tray", c->thornTray, {1368, 185}, 80},
      {"food item 6", c->foodItems[6], {100000, 100000}, 100},
      {"shower dummy", c->showerDummy, {8000, 5500}, -26},
  };
  for (const Parked& p : parked) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.node->getParent(), c);
    EXPECT_EQ(p.node->getPosition(), p.at);
    EXPECT_EQ(p.node->getLocalZOrder(), p.z);
  }
  EXPECT_EQ(c->teethCloseUp->getScaleX(), 0.0f);
  EXPECT_EQ(c->nailCloseUp->getScaleX(), 0.0f);
  EXPECT_EQ(c->colourPanel->getPositionX(), -768.0f);
  EXPECT_EQ(c->foodPanel->getPositionX(), -768.0f);
  EXPECT_FALSE(c->headphone->isVisible());
  EXPECT_EQ(c->headphone->getParent(), c->monkey.headLayer);
  EXPECT_EQ(c->foodItems[6]->getRotation(), 30.0f);
  EXPECT_EQ(c->hairDryer->getRotation(), -50.0f);
  EXPECT_EQ(c->shampooDrop->getScaleX(), 0.0f);
  EXPECT_EQ(c->paintBrushes[6]->getPosition(), Vec2(120, 172));
  EXPECT_EQ(c->foodButtons[5]->getPosition(), Vec2(50, 270));
  EXPECT_EQ(c->foodButtons[6]->getPosition(), Vec2(70, 143));
  // The toe nails of a leg stand at one point.
  for (std::size_t i = 1; i < 5; ++i) {
    // These nails are indexed from 0, unlike the sprite families above, so nails 1 to 4 are
    // compared with nail 0.
    EXPECT_EQ(c->monkey.legNailsL[i]->getPosition(), c->monkey.legNailsL[0]->getPosition());
  }
}

// The teeth close-up: every dirt spot and every foam bubble lies on a tooth. The yellow and
// the white teeth share one canvas and differ only in the teeth, so a point is on a tooth
// exactly where the two pictures differ.
TEST_F(CareConstructionTest, EveryDirtSpotAndFoamBubbleLiesOnATooth) {
  CareView* c = openCare();
  // The close-up starts at scale 0, which would collapse all its children onto one world point and
  // make every sample read the same pixel.
  c->teethCloseUp->setScale(1);
  PicturePixels pixels;
  std::vector<std::pair<std::string, Sprite*>> points;
  for (std::size_t i = 1; i < c->teethDirt1.size(); ++i)
    points.emplace_back("dirt 1 #" + std::to_string(i), c->teethDirt1[i]);
  for (std::size_t i = 1; i < c->teethDirt2.size(); ++i)
    points.emplace_back("dirt 2 #" + std::to_string(i), c->teethDirt2[i]);
  for (std::size_t i = 1; i < c->teethBubbles.size(); ++i)
    points.emplace_back("bubble " + std::to_string(i), c->teethBubbles[i]);
  for (const auto& [name, sprite] : points) {
    // Both pictures are sampled at the sprite's world point through the same teeth sprite, so the
    // two pixels belong to the same spot.
    const Vec2 at = CareView::worldPoint(sprite);
    const PicturePixels::Pixel yellow = pixels.at(c->teethPicture, at, "teeth_Yellow.png");
    const PicturePixels::Pixel white = pixels.at(c->teethPicture, at, "teeth_White.png");
    // Being opaque is required as well as differing, so a point on a see-through edge can't pass.
    // A point on the gums has the same colour in both pictures and fails.
    EXPECT_TRUE(yellow.inside && yellow.a == 255 && !(yellow == white))
        << name << " at (" << at.x << ", " << at.y << ") is not on a tooth";
  }
}

TEST_F(CareConstructionTest, LocksSitOnTheirToolsAndFollowTheirShopTools) {
  CareView* c = openCare();
  struct LockCase {
    int lock;
    Node* carrier;
  };
  // The samples on the brushes follow lock = brush + 1 (lock 7 on brush 6), those on the food
  // buttons lock = button + 5 (lock 11 on button 6). A shift in either numbering shows up as a
  // wrong parent.
  const LockCase cases[] = {
      {1, c->column.toolSlots[3]}, {2, c->column.toolSlots[7]}, {3, c->column.toolSlots[9]},
      {4, c->paintBrushes[3]},     {7, c->paintBrushes[6]},     {8, c->foodButtons[3]},
      {11, c->foodButtons[6]},
  };
  for (const LockCase& l : cases) {
    SCOPED_TRACE(testing::Message() << "lock " << l.lock);
    ASSERT_NE(c->toolLocks[static_cast<std::size_t>(l.lock)], nullptr);
    EXPECT_EQ(c->toolLocks[static_cast<std::size_t>(l.lock)]->getParent(), l.carrier);
  }
  EXPECT_EQ(c->toolLocks[1]->getScaleX(), 0.6f);
  EXPECT_EQ(c->toolLocks[8]->getScaleX(), 0.4f);
}

// Each row sets the run's globals, opens a new screen and reads which phases it starts as done.
// The jingle is left out only in the row where mud, dust and teeth are all 1; teeth alone doesn't
// silence it.
TEST_F(CareConstructionTest, FinishedPhasesOfTheRunStartDone) {
  struct RunCase {
    const char* name;
    int mud, dust, teeth, thorn;
    bool jingle;
  };
  const RunCase cases[] = {
      {"first entry", 0, 0, 0, 0, true},
      {"mud done", 1, 0, 0, 0, true},
      {"mud, dust and teeth done", 1, 1, 1, 0, false},
      {"thorns done", 0, 0, 0, 1, true},
      {"teeth done only", 0, 0, 1, 0, true},
      // The globals count only at exactly 1.
      {"all at 2", 2, 2, 2, 2, true},
  };
  for (const RunCase& r : cases) {
    SCOPED_TRACE(r.name);
    restart();
    // Play counts must start at zero for each row, or a jingle heard in an earlier one would be
    // counted again.
    services.audio().clearCalls();
    // The globals have to be set before openCare(), because the screen takes them over while it is
    // built.
    mud_var = r.mud;
    dust_var = r.dust;
    teeth_var = r.teeth;
    thron_var = r.thorn;
    CareView* c = openCare();
    const Vec2 parked{100000, 100000};
    EXPECT_EQ(c->mudDone, r.mud == 1 ? 1 : 0);
    EXPECT_EQ(c->mudProgress, r.mud == 1 ? 100 : 0);
    // Compares two truths, so it fails both when a finished stain stays on the body and when an
    // unfinished one is parked. With the global at 2 the stain must still be in place.
    EXPECT_EQ(c->mudStains[7]->getPosition() == parked, r.mud == 1);
    EXPECT_EQ(c->dustDone, r.dust == 1 ? 1 : 0);
    EXPECT_EQ(c->dustStains[3]->getPosition() == parked, r.dust == 1);
    EXPECT_EQ(c->pluckerDone, r.thorn == 1 ? 1 : 0);
    EXPECT_EQ(c->pluckerProgress, r.thorn == 1 ? 100 : 0);
    EXPECT_EQ(c->thorns[5]->getPosition() == parked, r.thorn == 1);
    // openCare() has already run one frame, so the jingle is expected between about 0.97 s and
    // 1.07 s after the screen starts. The check before that time also catches one played too
    // early.
    seconds(0.95f);
    EXPECT_EQ(playCount(CareLayout::kEntryJingle), 0);
    seconds(0.1f);
    EXPECT_EQ(playCount(CareLayout::kEntryJingle), r.jingle ? 1 : 0);
  }
}

TEST_F(CareConstructionTest, TheColumnShowsFourSlotsAndTheTowelDim) {
  CareView* c = openCare();
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    Sprite* slot = c->column.toolSlots[static_cast<std::size_t>(i)];
    EXPECT_EQ(slot->getParent(), c->column.columnLayer);
    // Slots run downwards 180 apart: slot 1 at 775, slot 4 at 235, slot 12 at -1205. All twelve
    // have their place from the start, and slots 5 to 12 are hidden by scale 0 alone.
    EXPECT_EQ(slot->getPosition(), Vec2(112, 775 - 180.0f * static_cast<float>(i - 1)));
    EXPECT_EQ(slot->getScaleX(), i <= 4 ? 1.0f : 0.0f);
    // Icon 6 is the towel, dimmed to 100 of 255 although its slot is still hidden.
    EXPECT_EQ(c->column.toolIcons[static_cast<std::size_t>(i)]->getOpacity(), i == 6 ? 100 : 255);
  }
  EXPECT_EQ(c->column.columnLayer->getLocalZOrder(), 25);
  EXPECT_EQ(c->column.columnPrevItem->getOpacity(), 100);
  // The menu is both behind its siblings at z 0 or above and disabled, so it starts neither in
  // front nor answering touches.
  EXPECT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), -1);
  EXPECT_FALSE(c->column.autoCompleteMenu->isEnabled());
}

}  // namespace
}  // namespace activity_test
