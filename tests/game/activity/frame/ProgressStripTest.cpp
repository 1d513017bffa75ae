// The progress strip's values and animation, the celebration and the hint hands' bob, on the
// care screen.
#include <gtest/gtest.h>

#include "game/activity/care/CareFixture.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

// Drives the progress strip both directly, through its display, increment and hide calls, and
// through the care screen that owns it. A display sets the shown percent and restarts the count;
// increments then raise a target that the bar follows over about half a second, so tests let time
// pass before reading the bar. The later tests cover the celebration, which depends on the care
// screen's current tool, and the hint hands.
class ProgressStripTest : public CareFixture {
 protected:
  // Looks the care screen up on every call, so it follows a restart, but it needs a care screen to
  // be running.
  ProgressStrip& strip() { return care()->strip; }
  float bar() { return strip().stripBar->getPercentage(); }
};

TEST_F(ProgressStripTest, TheTargetAccumulatesWhileTheBarStopsAtFull) {
  openCare();
  strip().ProgressBarDisplay(0, 1);
  int last = 0;
  // 13 steps of 8 return 104: the returned target is not capped, only the bar stops at 100.
  for (int i = 0; i < 13; ++i) last = strip().ProgressBarIncreement(8);
  EXPECT_EQ(last, 104);
  seconds(0.6f);
  EXPECT_EQ(bar(), 100.0f);
}

TEST_F(ProgressStripTest, TwoStepsWithinHalfASecondEndAtTheirSum) {
  openCare();
  strip().ProgressBarDisplay(0, 1);
  strip().ProgressBarIncreement(8);
  // Halfway through the first step the bar lies between 0 and 8. The second step lifts the target
  // to 16 and takes its own half second, so at 0.5 s the bar is still short of 16 and at 0.8 s it
  // has arrived.
  seconds(0.25f);
  const float midway = bar();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 8.0f);
  EXPECT_EQ(strip().ProgressBarIncreement(8), 16);
  seconds(0.25f);
  EXPECT_GT(bar(), midway);
  EXPECT_LT(bar(), 16.0f);
  seconds(0.3f);
  EXPECT_EQ(bar(), 16.0f);
}

TEST_F(ProgressStripTest, ADisplayShowsTheSavedPercentButCountsFromZero) {
  openCare();
  // The 100 is only shown. The count starts at zero, so the first step returns 8 and the bar falls
  // back from 100 to 8.
  strip().ProgressBarDisplay(100, 1);
  EXPECT_EQ(bar(), 100.0f);
  EXPECT_EQ(strip().ProgressBarIncreement(8), 8);
  seconds(0.6f);
  EXPECT_EQ(bar(), 8.0f);
}

TEST_F(ProgressStripTest, TheInstantStepReturnsTheShownPercentTruncated) {
  openCare();
  struct InstantCase {
    float shown;
    int step;
    int result;
  };
  // 98 + 5 = 103 is capped at 100, and 12.5 + 2 = 14.5 is cut to 14. This step starts from the
  // shown percent, not from the accumulated target.
  for (const InstantCase& c :
       {InstantCase{98, 5, 100}, InstantCase{12.5f, 2, 14}, InstantCase{0, 1, 1}}) {
    SCOPED_TRACE(c.shown);
    strip().stripBar->setPercentage(c.shown);
    EXPECT_EQ(strip().ProgressBarIncreement2(c.step), c.result);
  }
}

TEST_F(ProgressStripTest, ShowAndHideTheThreePieces) {
  CareView* c = openCare();
  EXPECT_FALSE(strip().isShown());
  EXPECT_FALSE(strip().stripFrame->isVisible());
  strip().ProgressBarDisplay(40, 13);
  EXPECT_TRUE(strip().stripFrame->isVisible());
  EXPECT_TRUE(strip().stripIcon->isVisible());
  EXPECT_EQ(pictureOf(strip().stripIcon), "progressBar_tool_13.png");
  EXPECT_EQ(bar(), 40.0f);
  EXPECT_EQ(strip().stripBar->getMidpoint(), Vec2(1, 0));
  // The pieces are children of the care screen itself, so their z-order counts among its other
  // children.
  EXPECT_EQ(strip().stripFrame->getParent(), c);
  EXPECT_EQ(strip().stripFrame->getLocalZOrder(), 100);
  strip().ProgressBarHide();
  EXPECT_FALSE(strip().stripFrame->isVisible());
  EXPECT_FALSE(strip().stripIcon->isVisible());
}

// A pick within the 0.2 s between a finish and its hide keeps its own strip for its phase.
TEST_F(ProgressStripTest, APickRightAfterAFinishKeepsItsStrip) {
  CareView* c = openCare();
  press(showSlot(1));
  // One held press visits stains 1 to 13; index 0 is not used here. The touch point lies 154 left
  // of and 35 above each stain.
  for (std::size_t k = 1; k <= 13; ++k)
    moveTo(CareView::worldPoint(c->mudStains[k]) - Vec2(154, -35));
  release(kAside);
  ASSERT_EQ(c->mudDone, 1);
  const Vec2 dust = showSlot(2);
  // No time may pass between the release that finishes the mud and this pick, or the delayed hide
  // would run first.
  press(dust);
  release(dust);
  // Outlasts the 0.2 s delay, so a hide left over from the mud phase would have shown by now.
  seconds(0.5f);
  EXPECT_EQ(c->toolState, kDustShower);
  EXPECT_TRUE(strip().isShown());
  EXPECT_EQ(pictureOf(strip().stripIcon), "progressBar_tool_2.png");
}

// The praise voice plays for even tool numbers only, chosen by the draw's lowest bit; every
// celebration lights the icons and bursts at the centre, and the burst goes when done.
TEST_F(ProgressStripTest, TheCelebration) {
  struct CelebrationCase {
    int toolState;
    uint32_t draw;
    const char* praise;
  };
  // Draw 0 has lowest bit 0 and picks voice 2, 7 has lowest bit 1 and picks voice 3, and 2 has
  // lowest bit 0 and picks voice 2 again.
  const CelebrationCase cases[] = {{kVacuum, 0, nullptr},
                                   {kDustShower, 0, "Phase_Appreciation_2.mp3"},
                                   {kNoTool, 7, "Phase_Appreciation_3.mp3"},
                                   {kRinseShower, 2, "Phase_Appreciation_2.mp3"}};
  for (const CelebrationCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << k.toolState);
    restart();
    CareView* c = openCare();
    // Only an even tool number draws.
    if (k.praise) random.push(k.draw);
    c->toolState = k.toolState;
    c->desableTool();
    // Drops the sounds made so far, so the counts below belong to the celebration alone.
    services.audio().clearCalls();
    c->showPartical();
    int praises = 0;
    // Both voices are summed so that a wrong or an additional one is noticed too.
    for (const char* voice : {"Phase_Appreciation_2.mp3", "Phase_Appreciation_3.mp3"}) {
      praises += playCount(voice);
    }
    EXPECT_EQ(praises, k.praise ? 1 : 0);
    if (k.praise) {
      EXPECT_EQ(playCount(k.praise), 1);
    }
    EXPECT_EQ(playCount("copmlition.mp3"), 1);
    EXPECT_EQ(playCount("Happy (3).m4a"), 1);
    EXPECT_EQ(c->column.toolIcons[1]->getOpacity(), 255);
    EXPECT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), -1);
    ParticleSystem* burst = c->strip.celebrationParticle.get();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), c);
    EXPECT_EQ(burst->getPosition(), Vec2(384, 512));
    seconds(6.0f);
    EXPECT_EQ(burst->getParent(), nullptr) << "the burst removes itself";
  }
}

// A second `indication` while the hands bob starts no second bob.
TEST_F(ProgressStripTest, TheHandsBobOnce) {
  CareView* c = openCare();
  Sprite* hand = c->strip.hintHands[1];
  hand->setPosition(600, 600);
  c->strip.indication();
  seconds(0.5f);
  c->strip.indication();
  // Times count from the first call: at 0.5 + 1.0 = 1.5 s the hand is back at 600, at 2.0 s it is
  // at 550. A second bob begun at 0.5 s would be out of step with these.
  seconds(1.0f);
  EXPECT_NEAR(hand->getPositionY(), 600.0f, 0.5f);
  seconds(0.5f);
  EXPECT_NEAR(hand->getPositionY(), 550.0f, 0.5f);
  EXPECT_EQ(hand->getPositionX(), 600.0f);
}

TEST_F(ProgressStripTest, TheHandsWaitParkedAndTurned) {
  CareView* c = openCare();
  EXPECT_EQ(c->strip.hintHands[0]->getPosition(), Vec2(100000, 100000));
  EXPECT_EQ(c->strip.hintHands[0]->getRotation(), -50.0f);
  EXPECT_EQ(c->strip.hintHands[1]->getRotation(), 120.0f);
  // A parked hand stays visible and is merely far off the screen, so its position, not its
  // visibility, tells whether it is in use.
  EXPECT_TRUE(c->strip.hintHands[1]->isVisible());
  EXPECT_EQ(c->strip.hintHands[1]->getLocalZOrder(), 90);
}

}  // namespace
}  // namespace activity_test
