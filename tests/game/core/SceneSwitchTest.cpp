/*
 * Checks the scaling that installSceneSwitchAdditions adds to the director's scene changes. A
 * replacement takes Scale_Ratio from the store, while a push or pop follows the AdView, isAdLoaded
 * and AdScaleRatio keys; where the outgoing scene is reset, it goes back to Y scale 1 and its
 * actions stop. The changes happen inside the director call, so most checks come before the next
 * frame. Stored ratios pass through BannerRoomScale::usableRatio, which is tested on its own as
 * well.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <cmath>
#include <limits>

#include "game/core/CoreFixture.h"
#include "core/BannerRoomScale.h"
#include "core/SceneSwitchAdditions.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Scene.h"
#include "stagekit/Transition.h"
#include "support/CaseName.h"

namespace {

using stagekit::Scene;

// The Java stand-in writes the stored keys; the game's own values are in the store too.
class SceneSwitchTest : public coretest::CoreTest {
 protected:
  // The ratios are stored as 1 before the additions are installed and the first scene runs, so
  // that scene starts unscaled. Tests then write their own ratios before switching.
  SceneSwitchTest() {
    store.setFloatForKey("Scale_Ratio", 1.0f);
    store.setFloatForKey("AdScaleRatio", 1.0f);
    store.setBoolForKey("Ad_Gravity_Bottom", true);
    installSceneSwitchAdditions(*director);
    first = Scene::create();
    director->runWithScene(first);
    advanceFrames(1);
    // A long action of the running scene, to see it stopped.
    first->runAction(stagekit::MoveBy::create(10.0f, stagekit::Vec2(1, 1)));
  }
  Scene* first = nullptr;
};

// The incoming scene is scaled and the outgoing one reset by the time replaceScene returns. The
// frame afterwards makes sure that the actual switch does not undo the scale.
TEST_F(SceneSwitchTest, AReplacedInSceneTakesScaleRatioAndTheOutgoingOneIsReset) {
  store.setFloatForKey("Scale_Ratio", 0.9f);
  first->setScaleY(0.9f);
  Scene* next = Scene::create();
  director->replaceScene(next);
  EXPECT_FLOAT_EQ(next->getScaleY(), 0.9f);
  EXPECT_FLOAT_EQ(first->getScaleY(), 1.0f);
  EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
  advanceFrames(1);
  EXPECT_EQ(director->getRunningScene(), next);
  EXPECT_FLOAT_EQ(next->getScaleY(), 0.9f);
}

// The ratio must land on the scene inside the transition, as the transition itself goes away.
// Advancing 1.1 s passes the end of the 1 s fade, and the scale must still hold.
TEST_F(SceneSwitchTest, AFadeGivesTheRatioToItsIncomingScene) {
  store.setFloatForKey("Scale_Ratio", 0.9f);
  Scene* next = Scene::create();
  director->replaceScene(stagekit::TransitionFade::create(1.0f, next));
  EXPECT_FLOAT_EQ(next->getScaleY(), 0.9f);
  advanceSeconds(1.1);
  EXPECT_EQ(director->getRunningScene(), next);
  EXPECT_FLOAT_EQ(next->getScaleY(), 0.9f);
}

TEST_F(SceneSwitchTest, WithTheGamesOwnValuesEverySceneKeepsScaleOne) {
  Scene* next = Scene::create();
  director->replaceScene(next);
  advanceFrames(1);
  // Held here: the popped scene is released by the director.
  stagekit::RefPtr<Scene> pushed = Scene::create();
  director->pushScene(pushed.get());
  advanceFrames(1);
  director->popScene();
  advanceFrames(1);
  EXPECT_FLOAT_EQ(next->getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(pushed->getScaleY(), 1.0f);
}

// AdView alone decides whether the outgoing scene is reset. The incoming scene gets AdScaleRatio,
// here 0.8, when both keys are set, and ends at 1 in the other cases.
struct PushCase {
  bool adView;
  bool adLoaded;
  bool outgoingReset;
  float pushedScale;
};

class PushTest : public SceneSwitchTest, public testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, PushAndPopFollowTheAdvertisingKeys) {
  const PushCase& c = GetParam();
  store.setBoolForKey("AdView", c.adView);
  store.setBoolForKey("isAdLoaded", c.adLoaded);
  store.setFloatForKey("AdScaleRatio", 0.8f);
  // 0.7 is neither the reset value 1 nor the ratio 0.8, so a scene that was touched can be told
  // from one left alone.
  first->setScaleY(0.7f);
  Scene* pushed = Scene::create();
  director->pushScene(pushed);
  EXPECT_FLOAT_EQ(first->getScaleY(), c.outgoingReset ? 1.0f : 0.7f);
  EXPECT_EQ(first->getNumberOfRunningActions(), c.outgoingReset ? 0u : 1u);
  EXPECT_FLOAT_EQ(pushed->getScaleY(), c.pushedScale);
  advanceFrames(1);

  // The pop does the same to the popped scene and the one below.
  pushed->setScaleY(0.6f);
  // The pushed scene needs a running action of its own, otherwise a count of 0 after the pop would
  // prove nothing. The lower scene goes back to 1 so that a 0.8 found later must come from the pop
  // and not from an earlier step.
  pushed->runAction(stagekit::MoveBy::create(10.0f, stagekit::Vec2(1, 1)));
  first->setScaleY(1.0f);
  director->popScene();
  EXPECT_FLOAT_EQ(pushed->getScaleY(), c.outgoingReset ? 1.0f : 0.6f);
  EXPECT_EQ(pushed->getNumberOfRunningActions(), c.outgoingReset ? 0u : 1u);
  EXPECT_FLOAT_EQ(first->getScaleY(), c.pushedScale);
}

INSTANTIATE_TEST_SUITE_P(Keys, PushTest,
                         testing::Values(PushCase{false, false, false, 1.0f},
                                         PushCase{false, true, false, 1.0f},
                                         PushCase{true, false, true, 1.0f},
                                         PushCase{true, true, true, 0.8f}),
                         [](const auto& info) {
                           return std::string(info.param.adView ? "AdView" : "no_AdView") +
                                  (info.param.adLoaded ? "_isAdLoaded" : "_no_isAdLoaded");
                         });

// There is no scene below to receive a ratio, so the last scene is not reset even though AdView is
// set: its scale stays 0.7.
TEST_F(SceneSwitchTest, PoppingTheLastSceneAddsNothing) {
  store.setBoolForKey("AdView", true);
  first->setScaleY(0.7f);
  director->popScene();
  EXPECT_FLOAT_EQ(first->getScaleY(), 0.7f);
}

struct RatioCase {
  float stored;
  float used;
};

// Tests a plain function of one number, so it needs neither the director nor the store.
class RatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(RatioTest, UnusableRatiosCountAsOne) {
  EXPECT_FLOAT_EQ(BannerRoomScale::usableRatio(GetParam().stored), GetParam().used);
}

// 2.0 is still accepted and 2.5 is not. Zero, negative, infinite and NaN ratios become 1, which
// keeps a scene from being flattened, mirrored or given a meaningless scale.
INSTANTIATE_TEST_SUITE_P(
    Ratios, RatioTest,
    testing::Values(RatioCase{0.9f, 0.9f}, RatioCase{2.0f, 2.0f}, RatioCase{1e-3f, 1e-3f},
                    RatioCase{0.0f, 1.0f},  // a store the launch has not written yet
                    RatioCase{-0.2f, 1.0f}, RatioCase{2.5f, 1.0f},
                    RatioCase{std::numeric_limits<float>::infinity(), 1.0f},
                    RatioCase{std::numeric_limits<float>::quiet_NaN(), 1.0f}),
    [](const auto& info) {
      char stored[32];
      std::snprintf(stored, sizeof stored, "%g", static_cast<double>(info.param.stored));
      return stagekit::test::caseName(stored);
    });

TEST_F(SceneSwitchTest, AnUnusableStoredRatioGivesScaleOne) {
  store.setFloatForKey("Scale_Ratio", std::numeric_limits<float>::quiet_NaN());
  Scene* next = Scene::create();
  // Starts the scene at 0.5 so that the expected 1 shows the fallback being written, rather than a
  // new scene's default left in place.
  next->setScaleY(0.5f);
  director->replaceScene(next);
  EXPECT_FLOAT_EQ(next->getScaleY(), 1.0f);
}

}  // namespace
