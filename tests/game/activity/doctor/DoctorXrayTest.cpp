// The x-ray lens: the search over the hidden bone, the tap that heals it, the automatic heal,
// the put-away, and a look taken once the bone is healed.
#include <gtest/gtest.h>

#include "game/activity/doctor/DoctorFixture.h"
#include "activity/doctor/DoctoreView.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
using doctor_test::DoctorFixture;

namespace {

constexpr Vec2 kSlot1{112, 775}, kSlot4{112, 235};
constexpr Vec2 kBone{291, 456};
constexpr Vec2 kAway{600, 800};
constexpr Vec2 kAutoComplete{670, 145};

class DoctorXrayTest : public DoctorFixture {
 protected:
  DoctorXrayTest() { own({7}); }
  DoctoreView* open() {
    run(DoctoreView::scene());
    seconds(1.0f);
    services.audio().clearCalls();
    return screen<DoctoreView>();
  }
  std::string loop(DoctoreView* d) {
    return services.audio().isEffectPlaying(d->xraySoundId)
               ? services.audio().nameOf(d->xraySoundId)
               : "";
  }
  void expectLensAway(DoctoreView* d) {
    EXPECT_EQ(d->toolState, DoctoreView::kNoTool);
    EXPECT_EQ(d->toolBusy, 0);
    EXPECT_FALSE(d->skeleton->isVisible());
    EXPECT_EQ(d->lensFrame->getPosition(), Vec2(100000, 100000));
    EXPECT_EQ(d->lensOverBone, 0);
    EXPECT_TRUE(services.audio().playingLoops().empty());
    EXPECT_EQ(d->column.autoCompleteMenu->getLocalZOrder(), -1);
    EXPECT_FALSE(d->isScheduled(SK_SCHEDULE_SELECTOR(DoctoreView::xray_view)));
  }
};

TEST_F(DoctorXrayTest, TheLensFindsTheBoneAndATapHealsIt) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot4);
  EXPECT_EQ(loop(d), "x_ray_seraching.mp3");
  EXPECT_TRUE(d->lensFrame->isVisible());
  seconds(0.1f);
  EXPECT_TRUE(d->skeleton->isVisible());

  // The loop changes only as the lens enters or leaves the bone.
  struct LensMove {
    const char* what;
    Vec2 to;
    bool overBone;
    const char* loop;
    int detectedPlays;
  };
  const LensMove moves[] = {
      {"onto the bone", kBone, true, "X_Ray_Detected.mp3", 1},
      {"within the bone", kBone + Vec2(5, 5), true, "X_Ray_Detected.mp3", 1},
      {"off the bone", kAway, false, "x_ray_seraching.mp3", 1},
      {"back on", kBone, true, "X_Ray_Detected.mp3", 2},
  };
  for (const LensMove& m : moves) {
    SCOPED_TRACE(m.what);
    move(m.to);
    EXPECT_EQ(d->lensFrame->getPosition(), m.to);
    EXPECT_EQ(d->brokenBone->isVisible(), m.overBone);
    EXPECT_EQ(d->boneFound, m.overBone ? 1 : 0);
    EXPECT_EQ(loop(d), m.loop);
    EXPECT_EQ(played("X_Ray_Detected.mp3"), m.detectedPlays);
  }
  up(kBone);  // not healed yet: the look goes on
  EXPECT_EQ(d->toolState, DoctoreView::kLensInUse);

  services.audio().clearCalls();
  down(kBone);
  EXPECT_EQ(played("setting button.mp3"), 1);
  EXPECT_EQ(picture(d->skeleton), "Skeleton_2.png");
  EXPECT_EQ(xRay_var, 1);
  EXPECT_EQ(d->xrayDone, 1);
  EXPECT_EQ(d->xrayProgress, 100);
  EXPECT_EQ(played("copmlition.mp3"), 1);
  EXPECT_FALSE(d->brokenBone->isVisible());
  up(kBone);  // the lift ends the healed look at once
  expectLensAway(d);
  EXPECT_TRUE(d->strip.isShown());  // the bar stays at 100 until the next pick
  EXPECT_TRUE(d->monkey.isScheduled(&CharacterRig::RandomExpression));

  // The put-away timer of the heal finds the lens already away and leaves the tool picked in
  // the meantime alone.
  down(kSlot1);
  seconds(1.2f);
  EXPECT_EQ(d->toolState, DoctoreView::kStethoscopeDragged);
  EXPECT_EQ(d->toolBusy, 1);
}

// A touch the system cancels ends as a lift: the healed look ends with it and the lens goes.
TEST_F(DoctorXrayTest, ACancelledTouchEndsTheHealedLookAsALiftDoes) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  cancelsTouches = true;
  down(kSlot4);
  move(kBone);
  up(kBone);  // not healed yet: the look goes on
  EXPECT_EQ(d->toolState, DoctoreView::kLensInUse);
  down(kBone);
  EXPECT_EQ(d->xrayDone, 1);
  up(kBone);
  expectLensAway(d);
}

TEST_F(DoctorXrayTest, ATapCountsOnlyWhereTheLatestMoveFoundTheBone) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot4);
  up(kSlot4);
  down(kBone);  // no lens move yet
  EXPECT_EQ(d->xrayDone, 0);
  move(kBone);
  up(kBone);
  down(kAway);  // the bone was found, but the tap misses it
  EXPECT_EQ(d->xrayDone, 0);
  up(kAway);
  EXPECT_EQ(d->toolState, DoctoreView::kLensInUse);
}

TEST_F(DoctorXrayTest, AutoCompleteGlidesTheLensToTheBoneAndHealsIt) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot4);
  move(kAway);
  up(kAway);
  ASSERT_EQ(d->column.autoCompleteMenu->getLocalZOrder(), 504);
  tap(kAutoComplete);
  seconds(1.0f);
  EXPECT_EQ(d->lensFrame->getPosition(), kBone);
  EXPECT_EQ(d->xrayDone, 0);
  seconds(0.25f);
  EXPECT_EQ(d->xrayDone, 1);
  EXPECT_EQ(xRay_var, 1);
  EXPECT_TRUE(d->brokenBone->isVisible());
  EXPECT_EQ(d->column.autoCompleteMenu->getLocalZOrder(), -1);
  EXPECT_EQ(d->toolState, DoctoreView::kLensInUse);
  seconds(1.0f);
  expectLensAway(d);
}

// The automatic heal waits 1.2 s after the button; a bone healed by a tap in that time ends
// the look, and the waiting heal ends with it: the syringe picked next gets no second
// celebration, no full bar and no lit column.
TEST_F(DoctorXrayTest, AutoCompleteWaitingWhenATapHealsTheBoneEndsWithTheLook) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot4);
  move(kBone);
  up(kBone);
  tap(kAutoComplete);
  down(kBone);
  up(kBone);
  expectLensAway(d);
  EXPECT_EQ(played("copmlition.mp3"), 1);
  down({112, 415});
  ASSERT_EQ(d->toolState, DoctoreView::kSyringeDragged);
  seconds(1.5f);
  EXPECT_EQ(played("copmlition.mp3"), 1);
  EXPECT_EQ(d->strip.progressTarget, 0);
  EXPECT_EQ(d->toolState, DoctoreView::kSyringeDragged);
  EXPECT_EQ(d->toolBusy, 1);
  EXPECT_LT(d->column.toolIcons[1]->getOpacity(), 255) << "the column stays dim";
  up({112, 415});
}

// A look once the bone is healed lasts as long as the touch that picked the lens, ends
// without a celebration and turns the pose timer on again at the screen's period.
TEST_F(DoctorXrayTest, ALookAtAHealedBoneEndsWithTheTouch) {
  xRay_var = 1;
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(picture(d->skeleton), "Skeleton_2.png");
  EXPECT_EQ(d->brokenBone->getPosition(), Vec2(100000, 100000));
  down(kSlot4);
  EXPECT_EQ(d->strip.percentage(), 100);
  EXPECT_EQ(d->column.autoCompleteMenu->getLocalZOrder(), -1);
  EXPECT_FALSE(d->monkey.isScheduled(&CharacterRig::RandomExpression));
  move(kBone);
  EXPECT_FALSE(d->brokenBone->isVisible());
  up(kBone);
  expectLensAway(d);
  seconds(0.2f);  // the skeleton's pending show went with the look
  EXPECT_FALSE(d->skeleton->isVisible());
  EXPECT_EQ(played("copmlition.mp3"), 0);
  EXPECT_TRUE(d->monkey.isScheduled(&CharacterRig::RandomExpression));
  EXPECT_FLOAT_EQ(d->randomPosePeriod, 15.0f);
}

}  // namespace
