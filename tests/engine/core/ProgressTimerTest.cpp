// The progress timer's bar: which part of its picture a percentage shows, and the actions that
// run it.
#include <gtest/gtest.h>

#include <cmath>

#include "stagekit/ProgressTimer.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "support/CaseName.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// The midpoint is where the bar grows from, and the rate says how far each axis follows the
// percentage: 1 fully, 0 not at all, which leaves that axis at its full extent.
struct BarCase {
  const char* what;
  Vec2 midpoint;
  Vec2 rate;
  float percentage;
  Rect shown;  // fractions of the picture, y up
};

// Each rectangle matches a part centred on the midpoint and then pushed back inside the picture.
// With midpoint 0.9 at 40 percent, the part would run from 0.7 to 1.1, so it is moved to 0.6 to 1.
const BarCase kBarCases[] = {
    {"from the left edge", {0, 0.5f}, {1, 0}, 30, {0, 0, 0.3f, 1}},
    {"from the right edge", {1, 0.5f}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},
    {"from the bottom", {0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},
    {"from the centre both ways", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
    {"kept inside the picture", {0.9f, 0.5f}, {1, 0}, 40, {0.6f, 0, 0.4f, 1}},
    {"above 100 is clamped", {1, 0.5f}, {1, 0}, 150, {0, 0, 1, 1}},
    {"below 0 is clamped", {1, 0.5f}, {1, 0}, -20, {1, 0, 0, 1}},
    {"not a number is 0", {0, 0.5f}, {1, 0}, NAN, {0, 0, 0, 1}},
};

class BarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarTest, ShowsThePartOfThePictureThePercentageSays) {
  const BarCase& c = GetParam();
  Harness h;
  h.runScene(Node::create());
  ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
  bar->setType(ProgressTimer::Type::BAR);
  bar->setMidpoint(c.midpoint);
  bar->setBarChangeRate(c.rate);
  bar->setPercentage(c.percentage);
  // Comparisons with NaN are false, so these two lines also fail if the NAN row were stored as it
  // came.
  EXPECT_GE(bar->getPercentage(), 0.0f);
  EXPECT_LE(bar->getPercentage(), 100.0f);
  const Rect shown = bar->getBarFraction();
  EXPECT_NEAR(shown.getMinX(), c.shown.getMinX(), 1e-5);
  EXPECT_NEAR(shown.getMinY(), c.shown.getMinY(), 1e-5);
  EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-5);
  EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-5);
  // Nothing shown draws nothing; anything shown is one quad.
  h.runningScene()->addChild(bar);
  h.step();
  // The rows below 0 and not a number have zero width, so they expect no quad.
  EXPECT_EQ(h.renderer().getQuadCount(), c.shown.size.width * c.shown.size.height > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, BarTest, ::testing::ValuesIn(kBarCases),
                         caseNameOf(&BarCase::what));

TEST(ProgressActions, RunFromWhereTheBarIsOrFromAGivenValueAndEndOnTheTarget) {
  Harness h;
  h.runScene(Node::create());
  ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
  bar->setType(ProgressTimer::Type::BAR);
  h.runningScene()->addChild(bar);
  bar->setPercentage(20);
  bar->runAction(ProgressTo::create(1.0f, 60));
  h.advanceSeconds(0.5f);
  // Halfway from 20 to 60 is 40. One frame is worth about 0.67, so the tolerance of 1 allows for a
  // frame either way.
  EXPECT_NEAR(bar->getPercentage(), 40, 1.0);
  // Goes past the one second of the action, so the exact 60 below shows that it stops on the
  // target without overshooting.
  h.advanceSeconds(0.6f);
  EXPECT_EQ(bar->getPercentage(), 60);
  bar->runAction(ProgressFromTo::create(0.5f, 100, 0));
  h.step();
  // One frame of 1/60 s is a thirtieth of the half second, so the bar has dropped from 100 to
  // about 96.67, whatever it showed before.
  EXPECT_NEAR(bar->getPercentage(), 100 - 100.0f / 30, 1e-3);
  h.advanceSeconds(0.5f);
  EXPECT_EQ(bar->getPercentage(), 0);
}

}  // namespace
