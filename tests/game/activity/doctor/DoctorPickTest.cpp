// The doctor screen's four slots: what a tap on each does, owned and not, and that a tool in
// use keeps the column from taking another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/activity/doctor/DoctorFixture.h"
#include "activity/frame/ActivityGlobals.h"
#include "activity/doctor/DoctoreView.h"
#include "stagekit/Menu.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
using doctor_test::DoctorFixture;

namespace {

// Slot centres of the doctor's column (design points).
constexpr Vec2 kSlot[5] = {{}, {112, 775}, {112, 595}, {112, 415}, {112, 235}};

class DoctorPickTest : public DoctorFixture {
 protected:
  // Clears the audio log last, so a test sees only what its own taps play. The null check here
  // cannot abort the test, because ASSERT needs a void function; callers therefore assert the
  // pointer again before using it.
  DoctoreView* open() {
    run(DoctoreView::scene());
    auto* doctor = screen<DoctoreView>();
    EXPECT_NE(doctor, nullptr);
    seconds(1.0f);  // past the entry jingle
    services.audio().clearCalls();
    return doctor;
  }
  std::vector<std::string> playedNames() { return services.audio().playedNames(); }
};

TEST_F(DoctorPickTest, EachSlotPicksItsToolOrOpensTheShop) {
  // The shop flag also drives the opposite expectations: with shop true the tool is not busy, the
  // strip is hidden and the random pose stays scheduled.
  struct PickCase {
    const char* name;
    int slot;
    std::vector<int> owned;
    int toolState;
    // Compared whole and in order, so an extra, missing or swapped effect fails the case.
    std::vector<std::string> sounds;
    bool shop;
    bool autoCompleteRaised;
  };
  const std::string click = "setting button.mp3";
  const PickCase cases[] = {
      {"stethoscope", 1, {}, 1, {"Heartbeat_Checking.mp3", click, "Confuse (1).m4a"}, false, false},
      {"thermometer not bought", 2, {}, 0, {click}, true, false},
      // The thermometer's pick clicks once, with no pick sound of its own, and looks sad.
      {"thermometer bought", 2, {6}, 2, {click, "SAD.m4a"}, false, false},
      {"syringe", 3, {}, 3, {click, "Injection_applying.mp3", "SAD.m4a"}, false, false},
      {"x-ray not bought", 4, {}, 0, {click}, true, false},
      {"x-ray bought",
       4,
       {7},
       4,
       {click, "x_ray_seraching.mp3", "X_ray_Detected.mp3", "weird.m4a"},
       false,
       true},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    // A case that opens the shop ends with this global at 1, and the next case may expect 0.
    isShopScreenOpen = 0;
    // Bought before the screen opens, so the tap meets a tool that is already owned.
    own(c.owned);
    DoctoreView* doctor = open();
    ASSERT_NE(doctor, nullptr);
    const std::string faceBefore = picture(doctor->monkey.mouth);
    // Entry 0 of kSlot is a filler, so slot numbers index it directly: slot 4 taps {112, 235}.
    tap(kSlot[c.slot]);

    EXPECT_EQ(doctor->toolState, c.toolState);
    EXPECT_EQ(doctor->toolBusy, c.shop ? 0 : 1);
    EXPECT_EQ(playedNames(), c.sounds);
    Node* shop = doctor->getChildByTag(2001);
    EXPECT_EQ(shop != nullptr, c.shop);
    if (shop) {
      EXPECT_EQ(shop->getLocalZOrder(), 1000);
    }
    EXPECT_EQ(isShopScreenOpen, c.shop ? 1 : 0);
    EXPECT_EQ(doctor->strip.isShown(), !c.shop);
    // A locked tool touches no timer; every pick stops the random pose.
    EXPECT_EQ(doctor->monkey.isScheduled(&CharacterRig::RandomExpression), c.shop);
    EXPECT_EQ(doctor->column.autoCompleteMenu->getLocalZOrder(), c.autoCompleteRaised ? 504 : -1);
    if (!c.shop) {
      EXPECT_EQ(picture(doctor->strip.stripIcon),
                "Status_Bar_doctor_" + std::to_string(c.slot) + ".png");
    }
    if (c.slot == 2 && c.shop) {
      EXPECT_EQ(picture(doctor->monkey.mouth), faceBefore);  // a locked pick leaves the face
    }
  }
}

TEST_F(DoctorPickTest, ATapOnAnySlotIsIgnoredWhileAToolIsInUse) {
  // With tools 6 and 7 owned, slots 2 and 4 would pick rather than open the shop, so silence here
  // can only come from the tool in use.
  own({6, 7});
  DoctoreView* doctor = open();
  ASSERT_NE(doctor, nullptr);
  tap(kSlot[1]);
  services.audio().clearCalls();
  // Slot 1 is tapped again too. The log is not cleared inside the loop, so a sound from one tap
  // would fail the later rounds as well.
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    tap(kSlot[slot]);
    EXPECT_EQ(doctor->toolState, DoctoreView::kStethoscopeDragged);
    EXPECT_TRUE(playedNames().empty());
  }
  EXPECT_EQ(doctor->getChildByTag(2001), nullptr);
}

// The syringe's pick silences every effect first, a looping one too.
TEST_F(DoctorPickTest, TheSyringeStopsEveryEffectBeforeItsOwnSounds) {
  DoctoreView* doctor = open();
  ASSERT_NE(doctor, nullptr);
  // open() emptied the log, so this call is entry 0; the pick's stop follows as entry 1 and its
  // click as entry 2.
  const unsigned loop = services.audio().playEffect("ECG_Working.mp3", true);
  tap(kSlot[3]);
  EXPECT_FALSE(services.audio().isEffectPlaying(loop));
  const std::vector<AudioCall>& calls = services.audio().calls();
  // Stops the test before the indexing below could run past the end of a shorter log.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[1].kind, AudioCall::Kind::STOP_ALL);
  EXPECT_EQ(calls[2].name, "setting button.mp3");
}

TEST_F(DoctorPickTest, AutoCompleteClicksOnlyWithAToolAndFinishesOnlyTheLens) {
  DoctoreView* doctor = open();
  ASSERT_NE(doctor, nullptr);
  struct StateCase {
    int toolState;
    int clicks;
  };
  // The first element names its type because the list's element type is deduced from it. State 4,
  // the lens picked from slot 4, is left out, since its auto-complete does heal the bone.
  for (StateCase c : {StateCase{0, 0}, {1, 1}, {2, 1}, {3, 1}, {100, 1}, {1000, 1}}) {
    SCOPED_TRACE(c.toolState);
    services.audio().clearCalls();
    // Set by hand, without a pick, so one open screen serves all the rows and the click count
    // belongs to the call below alone.
    doctor->toolState = c.toolState;
    doctor->autoComplited();
    EXPECT_EQ(played("setting button.mp3"), c.clicks);
    EXPECT_EQ(doctor->toolState, c.toolState);
    // Longer than the 1.2 s that the automatic heal waits, so a heal wrongly started would show in
    // xrayDone.
    seconds(1.5f);
    EXPECT_EQ(doctor->xrayDone, 0);
  }
}

}  // namespace
