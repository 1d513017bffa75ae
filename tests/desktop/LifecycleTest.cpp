#include "shell/Lifecycle.h"

#include <gtest/gtest.h>

#include "shell/FramePacer.h"

namespace desktop {
namespace {

using Change = Lifecycle::Change;

TEST(Lifecycle, ReportsEachGoingAndComingOnce) {
  Lifecycle life;
  EXPECT_FALSE(life.inBackground());
  // Minimising also takes the focus: one background, one foreground.
  EXPECT_EQ(life.setMinimised(true), Change::EnteredBackground);
  EXPECT_EQ(life.setFocused(false), Change::None);
  EXPECT_EQ(life.setMinimised(false), Change::None) << "restored but not yet focused";
  EXPECT_EQ(life.setFocused(true), Change::EnteredForeground);
  EXPECT_EQ(life.setFocused(true), Change::None);
  // Clicking another window.
  EXPECT_EQ(life.setFocused(false), Change::EnteredBackground);
  EXPECT_EQ(life.setFocused(true), Change::EnteredForeground);
  // A script's trip, and a window minimised meanwhile: back only once both have come back.
  EXPECT_EQ(life.setSentAway(true), Change::EnteredBackground);
  EXPECT_TRUE(life.sentAway());
  EXPECT_EQ(life.setMinimised(true), Change::None);
  EXPECT_EQ(life.setSentAway(false), Change::None) << "still minimised";
  EXPECT_EQ(life.setMinimised(false), Change::EnteredForeground);
}

TEST(FramePacer, WaitsForEachSixtiethAndStartsAfreshWhenFarBehind) {
  FramePacer pacer(1.0 / 60);
  pacer.reset(10.0);
  EXPECT_NEAR(pacer.waitAfterFrame(10.005), 1.0 / 60 - 0.005, 1e-9);
  EXPECT_NEAR(pacer.waitAfterFrame(10.0 + 1.0 / 60 + 0.020), 0, 1e-9) << "late: no wait";
  // The late frame did not shift the deadlines: the next is still at 10 + 3/60.
  EXPECT_NEAR(pacer.waitAfterFrame(10.0 + 2.0 / 60 + 0.005), 1.0 / 60 - 0.005, 1e-9);
  EXPECT_NEAR(pacer.waitAfterFrame(20.0), 0, 1e-9);  // a stall
  EXPECT_NEAR(pacer.waitAfterFrame(20.0), 1.0 / 60, 1e-9) << "deadlines start from now";
}

}  // namespace
}  // namespace desktop
