// The stethoscope, the thermometer and the syringe from the pick to the put-away, driven by
// touches over the asset pack's real hit boxes.
#include <gtest/gtest.h>

#include "game/activity/doctor/DoctorFixture.h"
#include "game/activity/frame/PicturePixels.h"
#include "activity/doctor/DoctoreView.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
using doctor_test::DoctorFixture;

namespace {

constexpr Vec2 kSlot1{112, 775}, kSlot2{112, 595}, kSlot3{112, 415};
constexpr Vec2 kParked{100000, 100000};
// Finger points that bring each tool's hit box onto its target: the stethoscope's head sits
// 280 left of and 134 above the finger, the thermometer's tip 193 left of it, the needle 144
// above it.
constexpr Vec2 kChestFinger{443 + 280, 428 - 134};
constexpr Vec2 kMouthFinger{393 + 193, 593};
constexpr Vec2 kNeedleFinger{305, 480 - 144};

class DoctorExaminationTest : public DoctorFixture {
 protected:
  DoctoreView* open() {
    run(DoctoreView::scene());
    seconds(1.0f);
    services.audio().clearCalls();
    return screen<DoctoreView>();
  }
  bool hopping(DoctoreView* d) { return d->monkey.isScheduled(&CharacterRig::jumpMonkey); }
  // The put-away's shared end: column free, strip hidden, celebration played.
  void expectPutAway(DoctoreView* d) {
    EXPECT_EQ(d->toolBusy, 0);
    EXPECT_FALSE(d->strip.isShown());
    EXPECT_EQ(played("copmlition.mp3"), 1);
    EXPECT_TRUE(hopping(d));
    EXPECT_TRUE(d->monkey.isScheduled(&CharacterRig::RandomExpression));
  }
};

TEST_F(DoctorExaminationTest, TheStethoscopeListensThroughItsHeadForFiveSeconds) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot1);
  move(443, 428);  // the finger itself over the chest does nothing
  EXPECT_EQ(d->toolState, DoctoreView::kStethoscopeDragged);
  EXPECT_TRUE(d->strip.hintHands[0]->isVisible());
  const Vec2 bodyScale{d->monkey.body->getScaleX(), d->monkey.body->getScaleY()};

  move(kChestFinger);
  up(kChestFinger);
  EXPECT_EQ(d->toolState, DoctoreView::kListening);
  EXPECT_TRUE(services.audio().isEffectPlaying(d->ecgSoundId));
  EXPECT_EQ(services.audio().nameOf(d->ecgSoundId), "ECG_Working.mp3");
  EXPECT_FALSE(d->strip.hintHands[0]->isVisible());
  EXPECT_TRUE(d->ecgTrace->isVisible());
  EXPECT_FALSE(hopping(d));
  EXPECT_EQ(d->stethoscope->getPosition(), Vec2(740, 295));

  seconds(2.5f);
  EXPECT_NEAR(d->strip.percentage(), 50, 2);
  EXPECT_EQ(d->toolBusy, 1);
  seconds(2.6f);
  EXPECT_EQ(d->toolState, DoctoreView::kListening);  // stays until the next pick
  EXPECT_FALSE(services.audio().isEffectPlaying(d->ecgSoundId));
  EXPECT_FALSE(d->ecgTrace->isVisible());
  EXPECT_EQ(d->stethoscope->getPosition(), kParked);
  expectPutAway(d);
  // The monkey stops pulsing at the size it had when the listening began.
  EXPECT_FLOAT_EQ(d->monkey.body->getScaleX(), bodyScale.x);
  EXPECT_FLOAT_EQ(d->monkey.body->getScaleY(), bodyScale.y);
  EXPECT_FLOAT_EQ(d->monkey.headLayer->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(d->monkey.faceLayer->getScaleY(), 1.0f);

  // From the first celebration on, a random pose every 10 s (its draw is the only one).
  const unsigned draws = random.getDrawCount();
  seconds(9.8f);
  EXPECT_EQ(random.getDrawCount(), draws);
  seconds(0.4f);
  EXPECT_GT(random.getDrawCount(), draws);

  // Moves do nothing until the next pick; a second examination gives the stethoscope no
  // second pulse.
  move(kChestFinger);
  EXPECT_EQ(d->stethoscope->getPosition(), kParked);
  seconds(0.5f);
  down(kSlot1);
  move(kChestFinger);
  up(kChestFinger);
  EXPECT_EQ(d->toolState, DoctoreView::kListening);
  EXPECT_EQ(d->stethoscope->getNumberOfRunningActions(), 1u);
}

// The chest piece the player sees is where the contact box is: the picture held at the finger
// is drawn solid over a disc of 20 units around the box's centre, while dragged and while
// listening.
TEST_F(DoctorExaminationTest, TheStethoscopesChestPieceIsDrawnOnItsContactBox) {
  DoctoreView* d = open();
  activity_test::PicturePixels pixels;
  auto expectChestPieceOnTheBox = [&] {
    const Vec2 box = worldCentre(d->stethoscopeHead);
    for (Vec2 around : {Vec2{0, 0}, Vec2{20, 0}, Vec2{-20, 0}, Vec2{0, 20}, Vec2{0, -20}}) {
      EXPECT_EQ(pixels.at(d->stethoscope, box + around).a, 255)
          << "at " << around.x << ", " << around.y;
    }
  };
  down(kSlot1);
  move(600, 150);
  ASSERT_EQ(d->toolState, DoctoreView::kStethoscopeDragged);
  expectChestPieceOnTheBox();
  move(kChestFinger);
  ASSERT_EQ(d->toolState, DoctoreView::kListening);
  // Listening, the picture is held at (740, 295): the chest piece lies on the chest target.
  EXPECT_EQ(pixels.at(d->stethoscope, worldCentre(d->chestTarget)).a, 255);
  up(kChestFinger);
}

TEST_F(DoctorExaminationTest, TheThermometerReadsInTheMouthAndStaysPut) {
  own({6});
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot2);
  move(300, 300);
  EXPECT_FALSE(hopping(d));
  EXPECT_TRUE(d->strip.hintHands[1]->isVisible());
  move(kMouthFinger);
  EXPECT_EQ(d->toolState, DoctoreView::kNoTool);
  EXPECT_EQ(d->toolBusy, 1);
  EXPECT_FALSE(d->strip.hintHands[1]->isVisible());
  EXPECT_EQ(played("Thermometer_Working.mp3"), 1);
  EXPECT_EQ(services.audio().nameOf(d->thermometerSoundId), "Thermometer_Scale_UP.mp3");
  EXPECT_EQ(picture(d->monkey.mouth), "char1_lips_14.png");
  move(200, 200);  // later moves leave it where it reads
  up(200, 200);
  EXPECT_EQ(d->thermometer->getPosition(), Vec2(615, 589));

  seconds(1.45f);
  EXPECT_EQ(picture(d->thermometer), "Thermometer7.png");
  EXPECT_EQ(d->toolBusy, 1);
  seconds(0.1f);
  EXPECT_EQ(picture(d->thermometer), "Thermometer1.png");
  // The mouth is let go (the celebration's happy face takes it at once).
  EXPECT_NE(picture(d->monkey.mouth), "char1_lips_14.png");
  EXPECT_EQ(d->thermometer->getPosition(), kParked);
  EXPECT_FALSE(services.audio().isEffectPlaying(d->thermometerSoundId));
  expectPutAway(d);
  // toolState 0 is even: one of the praise voices.
  EXPECT_EQ(played("Phase_Appreciation_2.mp3") + played("Phase_Appreciation_3.mp3"), 1);
}

// Only upward moves inside the plunger's area push; the area rises with the plunger.
TEST_F(DoctorExaminationTest, TheSyringeEmptiesAfterNineteenUpwardPushes) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot3);
  move(kNeedleFinger);
  EXPECT_EQ(d->toolState, DoctoreView::kPlunger);
  EXPECT_EQ(d->syringeBarrel->getPosition(), Vec2(306, 432));
  EXPECT_EQ(d->syringeMedicine->getPosition(), Vec2(306, 418));
  EXPECT_EQ(d->needleTip->getPosition(), kParked);

  struct Ignored {
    const char* what;
    Vec2 to;
  };
  move(305, 220);  // downwards
  for (Ignored m : {Ignored{"level", {320, 220}}, {"outside", {500, 260}}, {"down", {305, 210}}}) {
    SCOPED_TRACE(m.what);
    move(m.to);
    EXPECT_EQ(d->strip.percentage(), 0);
  }
  const float plungerY = d->syringePlunger->getPositionY();
  float y = 210;
  for (int push = 1; push <= 18; ++push) move(305, y += 3);
  EXPECT_EQ(d->strip.percentage(), 90);
  EXPECT_FLOAT_EQ(d->syringePlunger->getPositionY(), plungerY + 36);
  EXPECT_EQ(d->toolState, DoctoreView::kPlunger);
  move(305, y += 3);
  EXPECT_EQ(d->toolState, DoctoreView::kNoTool);
  EXPECT_EQ(d->strip.percentage(), 100);
  EXPECT_EQ(d->syringeMedicine->getScaleY(), 0);
  up(305, y);

  seconds(0.45f);
  EXPECT_EQ(d->toolBusy, 1);
  seconds(0.1f);
  EXPECT_EQ(d->syringeBarrel->getPosition(), kParked);
  EXPECT_EQ(d->injectionTarget->getPosition(), kParked);
  EXPECT_EQ(d->needleTip->getPosition(), Vec2(4546545, 55656));
  expectPutAway(d);

  // A second syringe gives the target no second pulse.
  down(kSlot3);
  EXPECT_EQ(d->injectionTarget->getNumberOfRunningActions(), 1u);
}

}  // namespace
