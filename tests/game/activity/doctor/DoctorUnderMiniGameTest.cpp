// A mini-game pushed over the doctor screen while one of its loops plays: the screen is held
// (its timers wait), so the loop stops while the game stands there and plays again, with the
// work it belongs to, once the screen is back on top.
#include <gtest/gtest.h>

#include "activity/doctor/DoctoreView.h"
#include "game/activity/doctor/DoctorFixture.h"
#include "stagekit/Scene.h"

using namespace stagekit;
using doctor_test::DoctorFixture;

namespace {

constexpr Vec2 kSlot1{112, 775}, kSlot2{112, 595}, kSlot4{112, 235};
constexpr Vec2 kChestFinger{443 + 280, 428 - 134};
constexpr Vec2 kMouthFinger{393 + 193, 593};
constexpr Vec2 kBone{291, 456};

class DoctorUnderMiniGameTest : public DoctorFixture {
 protected:
  DoctorUnderMiniGameTest() { own({6, 7}); }
  DoctoreView* open() {
    run(DoctoreView::scene());
    seconds(1.0f);
    return screen<DoctoreView>();
  }
};

// The tool picked at its slot and dragged to `to` (the slot itself: a tap), which starts a loop.
struct LoopCase {
  const char* what;
  Vec2 slot, to;
  const char* loop;
  bool gameStopsEffects;  // the game stops every effect on its way out
};

TEST_F(DoctorUnderMiniGameTest, ALoopStopsUnderTheGameAndPlaysAgainWhenTheScreenIsBack) {
  const LoopCase cases[] = {
      {"listening", kSlot1, kChestFinger, "ECG_Working.mp3", false},
      {"listening, the game stopping every effect", kSlot1, kChestFinger, "ECG_Working.mp3", true},
      {"reading the temperature", kSlot2, kMouthFinger, "Thermometer_Scale_UP.mp3", false},
      {"the lens searching", kSlot4, kSlot4, "x_ray_seraching.mp3", false},
      {"the lens over the bone", kSlot4, kBone, "X_Ray_Detected.mp3", true},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    DoctoreView* d = open();
    ASSERT_NE(d, nullptr);
    down(c.slot);
    move(c.to);
    up(c.to);
    ASSERT_EQ(loopsPlaying(), std::vector<std::string>{c.loop});
    const int toolState = d->toolState;

    director->pushScene(Scene::create());
    frames(2);
    EXPECT_TRUE(loopsPlaying().empty()) << "the loop plays on under the game";
    seconds(8.0f);
    EXPECT_TRUE(loopsPlaying().empty());
    EXPECT_EQ(d->toolState, toolState) << "the screen is held";
    if (c.gameStopsEffects) services.audio().stopAllEffects();

    director->popScene();
    frames(2);
    EXPECT_EQ(loopsPlaying(), std::vector<std::string>{c.loop});
  }
}

// The work ends as it would have: the heartbeat stops with the listening, 5 s of the screen's
// own time after it began, however long the game stood over it.
TEST_F(DoctorUnderMiniGameTest, TheListeningEndsOnTheScreensOwnTime) {
  DoctoreView* d = open();
  ASSERT_NE(d, nullptr);
  down(kSlot1);
  move(kChestFinger);
  up(kChestFinger);
  seconds(2.0f);
  director->pushScene(Scene::create());
  seconds(20.0f);
  director->popScene();
  seconds(2.8f);
  EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"ECG_Working.mp3"});
  seconds(0.4f);
  EXPECT_TRUE(loopsPlaying().empty());
  EXPECT_EQ(d->toolBusy, 0);
}

}  // namespace
