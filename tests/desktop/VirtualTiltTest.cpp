/*
 * Checks the two timed parts behind tilting: the virtual tilt, which ramps with keys or stays at a
 * held value, and the clock that spaces acceleration events. Both move only when advance is called
 * with a time step, so the tests choose the time themselves and need no waiting. Most expected
 * values are rate times time, with small tolerances for rounding.
 */
#include "shell/VirtualTilt.h"

#include <gtest/gtest.h>

#include "shell/AccelerationClock.h"
#include "support/CaseName.h"

namespace desktop {
namespace {

using Key = VirtualTilt::Key;
constexpr float kDt = 1.0f / 60;

void advanceFrames(VirtualTilt& tilt, int frames) {
  for (int i = 0; i < frames; ++i) tilt.advance(kDt);
}

// Keys are held for one number of frames, then all let go for another, and the tilt is read at the
// end.
struct RampCase {
  const char* what;
  std::vector<Key> keys;  // held from the start
  int heldFrames;
  int releasedFrames;  // after letting go of every key
  stagekit::Vec2 expected;
};

class TiltRampTable : public ::testing::TestWithParam<RampCase> {};

TEST_P(TiltRampTable, FollowsTheDocumentedRamp) {
  const RampCase& c = GetParam();
  VirtualTilt tilt;  // 1.5 g/s up to 1 g, back at 3 g/s
  for (Key k : c.keys) tilt.setKey(k, true);
  advanceFrames(tilt, c.heldFrames);
  for (Key k : c.keys) tilt.setKey(k, false);
  advanceFrames(tilt, c.releasedFrames);
  EXPECT_NEAR(tilt.getTilt().x, c.expected.x, 1e-4) << c.what;
  EXPECT_NEAR(tilt.getTilt().y, c.expected.y, 1e-4) << c.what;
}

// Six frames are 0.1 s, and at 1.5 g a second that gives 0.15 g. Full tilt takes 40 frames. Five
// frames of return at 3 g a second take off 0.25, leaving 0.75.
INSTANTIATE_TEST_SUITE_P(
    Table, TiltRampTable,
    ::testing::Values(RampCase{"a short press tilts a little", {Key::Right}, 6, 0, {0.15f, 0}},
                      RampCase{"half a second", {Key::Left}, 30, 0, {-0.75f, 0}},
                      RampCase{"full after 2/3 s, then no further", {Key::Up}, 120, 0, {0, 1}},
                      RampCase{"both axes at once", {Key::Right, Key::Down}, 20, 0, {0.5f, -0.5f}},
                      RampCase{"opposite keys cancel", {Key::Left, Key::Right}, 30, 0, {0, 0}},
                      RampCase{"returns at twice the pace", {Key::Right}, 40, 5, {0.75f, 0}},
                      RampCase{"and stops at level", {Key::Right}, 40, 60, {0, 0}}),
    stagekit::test::caseNameOf(&RampCase::what));

TEST(VirtualTilt, HeldValueStaysUntilAKeyTakesTheAxis) {
  VirtualTilt tilt;
  tilt.hold({0.2f, -0.4f});
  advanceFrames(tilt, 120);
  EXPECT_EQ(tilt.getTilt(), stagekit::Vec2(0.2f, -0.4f));
  // The three parts form a vector of length one g, so z is minus the root of what x and y leave:
  // about -0.894 here.
  EXPECT_NEAR(tilt.getZ(), -std::sqrt(1 - 0.04f - 0.16f), 1e-6);

  tilt.setKey(Key::Right, true);  // x ramps from the held 0.2; y stays held
  advanceFrames(tilt, 10);
  tilt.setKey(Key::Right, false);
  // Ten frames add 10 / 60 x 1.5 = 0.25 to the held 0.2.
  EXPECT_NEAR(tilt.getTilt().x, 0.45f, 1e-4);
  advanceFrames(tilt, 60);
  // Once a key has taken the axis, letting go returns it to level and not to the held 0.2, while y
  // keeps its held value.
  EXPECT_NEAR(tilt.getTilt().x, 0, 1e-6);
  EXPECT_FLOAT_EQ(tilt.getTilt().y, -0.4f);

  tilt.releaseHold();
  advanceFrames(tilt, 60);
  EXPECT_EQ(tilt.getTilt(), stagekit::Vec2(0, 0));
  EXPECT_FLOAT_EQ(tilt.getZ(), -1);
  EXPECT_FALSE(tilt.isActive());
}

TEST(AccelerationClock, EmitsAtItsRateOnTheFrameClockWithoutDrift) {
  AccelerationClock clock(50);
  std::vector<double> stamps;
  std::vector<int> perFrame;
  for (int frame = 0; frame < 600; ++frame) {
    std::size_t before = stamps.size();
    clock.advance(1.0 / 60, [&](double t) { stamps.push_back(t); });
    perFrame.push_back(static_cast<int>(stamps.size() - before));
  }
  ASSERT_EQ(stamps.size(), 500u);  // ten seconds at 50 a second
  // Stamps are the events' own due times, not the frame times: the first is 0.02 s although it is
  // sent during the second frame, which ends at 0.033 s.
  EXPECT_DOUBLE_EQ(stamps.front(), 0.02);
  EXPECT_DOUBLE_EQ(stamps.back(), 10.0);
  // The gap of 0.02 s is longer than a frame, so two events in one frame would mean uneven
  // spacing.
  for (int n : perFrame) EXPECT_LE(n, 1);

  AccelerationClock fast(120);
  int count = 0;
  fast.advance(1.0 / 60, [&](double) { ++count; });
  // At 120 a second two events fall due within one frame, and both must be sent in that call.
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace desktop
