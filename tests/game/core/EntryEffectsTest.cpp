/*
 * Starts the entry effects on a sprite at (100, 200) in a 768 x 1024 scene and steps the director
 * to chosen moments, comparing position or scale with values worked out by hand. The fixed steps
 * make each moment exact enough to tell a delay, an easing's half-way mark and an end apart.
 * QOREntryAction is called in two forms: with a duration alone, or with a duration followed by a
 * delay. The effects run as actions on the sprite, so the count of running actions shows whether
 * one has started or finished.
 */
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "game/core/CoreFixture.h"
#include "core/QORActionEffects.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"

namespace {

using stagekit::Vec2;

class EntryEffectsTest : public coretest::CoreTest {
 protected:
  EntryEffectsTest() {
    // The moves travel one window width or height, so the expected points below depend on this
    // design size.
    director->setDesignResolutionSize(768, 1024, stagekit::ResolutionPolicy::EXACT_FIT);
    scene = stagekit::Scene::create();
    sprite = stagekit::Sprite::create("button.png");
    sprite->setPosition(100, 200);
    scene->addChild(sprite);
    director->runWithScene(scene);
  }
  void expectAt(const Vec2& point, const char* when) {
    EXPECT_NEAR(sprite->getPositionX(), point.x, 0.01) << when;
    EXPECT_NEAR(sprite->getPositionY(), point.y, 0.01) << when;
  }
  // Plain pointers: the running scene belongs to the director and the sprite to the scene, so both
  // are used only while the director lives.
  stagekit::Scene* scene = nullptr;
  stagekit::Sprite* sprite = nullptr;
};

TEST_F(EntryEffectsTest, ShakeVisitsItsSixteenPointsAndIgnoresTheDuration) {
  // The 0.5 s asked for has no effect: sixteen moves of 0.03 s take 0.48 s whatever is passed.
  QORActionEffects::QOREntryAction(sprite, 0.5f, Shake);
  const std::vector<Vec2> points = {{103, 203}, {100, 196}, {95, 200},  {103, 201},
                                    {103, 203}, {100, 195}, {95, 200},  {103, 203},
                                    {100, 196}, {95, 200},  {103, 203}, {103, 203},
                                    {100, 196}, {95, 200},  {103, 203}, {100, 200}};
  // Steps of exactly one shake move (0.03 s) land on each point in turn.
  for (size_t i = 0; i < points.size(); ++i) {
    director->step(0.03f);
    expectAt(points[i], ("after move " + std::to_string(i + 1)).c_str());
  }
  // A seventeenth step carries the clock past 0.48 s, so the count is read when the shake is
  // surely over.
  director->step(0.03f);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "over 0.48 s after the call";
}

TEST_F(EntryEffectsTest, ShakeAndPressPulseWaitTheirDelayFirst) {
  // The third argument is the duration and the fourth the delay; the shake ignores the first but
  // waits out the second.
  QORActionEffects::QOREntryAction(sprite, 0.5f, 0.5f, Shake);
  advanceSeconds(0.5);
  expectAt({100, 200}, "during the delay");
  director->step(0.03f);
  expectAt({103, 203}, "after the first move");

  stagekit::Sprite* pulsed = stagekit::Sprite::create("button.png");
  scene->addChild(pulsed);
  // Here the two differ, 0.1 s of movement after a delay of 0.2 s, so mixing them up would show:
  // the scale must still be 1 at 0.2 s and reach 0.8 at 0.3 s.
  QORActionEffects::QOREntryAction(pulsed, 0.1f, 0.2f, PressPulse);
  advanceSeconds(0.2);
  EXPECT_FLOAT_EQ(pulsed->getScale(), 1.0f) << "during the delay";
  advanceSeconds(0.1);
  EXPECT_NEAR(pulsed->getScale(), 0.8f, 1e-3f);
}

TEST_F(EntryEffectsTest, SquashStartsAtOnceFromTheScaleItMeetsAndStaysAtPointEight) {
  // Three legs of 0.2 s each lead to (0.7, 0.8), (0.8, 0.7) and (0.8, 0.8). The delay of 0.1 s is
  // not waited for: after 0.1 s the first leg is already half done.
  QORActionEffects::QOREntryAction(sprite, 0.2f, 0.1f, Squash);
  // The first leg starts from the scale found when it begins to run, not the one at the call. From
  // 0, half-way gives 0.7 / 2 = 0.35 and 0.8 / 2 = 0.40; from 1 it would give 0.85 and 0.90.
  sprite->setScale(0.0f);  // the caller hides it right after the call
  advanceSeconds(0.1);
  EXPECT_NEAR(sprite->getScaleX(), 0.35f, 0.02f);
  EXPECT_NEAR(sprite->getScaleY(), 0.40f, 0.02f);
  advanceSeconds(0.1);
  EXPECT_NEAR(sprite->getScaleX(), 0.7f, 1e-3f);
  EXPECT_NEAR(sprite->getScaleY(), 0.8f, 1e-3f);
  advanceSeconds(0.2);
  EXPECT_NEAR(sprite->getScaleX(), 0.8f, 1e-3f);
  EXPECT_NEAR(sprite->getScaleY(), 0.7f, 1e-3f);
  advanceSeconds(0.2);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.8f);
  // The legs end at 0.6 s exactly, so one more frame is run before the actions are counted.
  advanceFrames(1);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "lasts 0.6 s";
}

TEST_F(EntryEffectsTest, PressPulseShrinksAndGrowsBack) {
  // The duration covers one direction only: 0.1 s down to 0.8 and another 0.1 s back to 1.
  QORActionEffects::QOREntryAction(sprite, 0.1f, 0.0f, PressPulse);
  advanceSeconds(0.1);
  EXPECT_NEAR(sprite->getScale(), 0.8f, 1e-3f);
  advanceSeconds(0.1);
  EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
}

// The move effects' names, for the test names.
const char* moveName(ActionEffects effect) {
  // An effect without a case here is named "OtherEffect"; two such cases would get the same test
  // name, so a new move effect needs its own entry.
  switch (effect) {
    case MoveInFromTop:
      return "MoveInFromTop";
    case MoveInFromBottom:
      return "MoveInFromBottom";
    case MoveInFromLeft:
      return "MoveInFromLeft";
    case BounceInFromRight:
      return "BounceInFromRight";
    case MoveOutToTop:
      return "MoveOutToTop";
    case MoveOutToBottom:
      return "MoveOutToBottom";
    case MoveOutToLeft:
      return "MoveOutToLeft";
    case MoveOutToRight:
      return "MoveOutToRight";
    default:
      return "OtherEffect";
  }
}

struct MoveCase {
  ActionEffects effect;
  Vec2 atOnce;  // where the sprite stands right after the call
  // MoveInFromTop travels from 200 + 1024 = 1224 to 200, and its mark lies past the end at 200 -
  // 0.0876975 x 1024 = 110.198. BounceInFromRight has covered 0.765625 x 768 = 588 of its way from
  // 868, which leaves it at 280.
  Vec2 midway;  // half-way through the move: the easing's mark
  Vec2 end;     // where it ends
};

class MoveEffectTest : public EntryEffectsTest, public testing::WithParamInterface<MoveCase> {};

// Move-ins wait outside the window during the delay and come back; move-outs wait in place
// and end one window away, still visible and still a child. Half-way, a back-out move has
// overshot its end by 8.77 % of the way, a back-in move has backed off by as much, and a
// bounce-out move has covered 76.5625 % of the way.
TEST_P(MoveEffectTest, WaitsTheDelayThenMovesAlongItsEasing) {
  const MoveCase& c = GetParam();
  QORActionEffects::QOREntryAction(sprite, 0.5f, 1.0f, c.effect);
  expectAt(c.atOnce, "at the call");
  // With a delay of 1 s and a move of 0.5 s, the three checks fall at 0.95 s, just before the
  // move, at 1.25 s, its middle, and at 1.55 s, just after its end.
  advanceSeconds(0.95);
  expectAt(c.atOnce, "during the delay");
  advanceSeconds(0.3);
  expectAt(c.midway, "half-way through the move");
  advanceSeconds(0.3);
  expectAt(c.end, "at the end");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(sprite->isVisible());
  EXPECT_EQ(sprite->getParent(), scene);
}

// A window height is 1024 and a window width 768; back-in/out at 0.5: -/+ 0.0876975 past the
// ends; bounce-out at 0.5: 0.765625.
INSTANTIATE_TEST_SUITE_P(
    Effects, MoveEffectTest,
    testing::Values(MoveCase{MoveInFromTop, {100, 1224}, {100, 110.198f}, {100, 200}},
                    MoveCase{MoveInFromBottom, {100, -824}, {100, 289.802f}, {100, 200}},
                    MoveCase{MoveInFromLeft, {-668, 200}, {167.352f, 200}, {100, 200}},
                    MoveCase{BounceInFromRight, {868, 200}, {280, 200}, {100, 200}},
                    MoveCase{MoveOutToTop, {100, 200}, {100, 110.198f}, {100, 1224}},
                    MoveCase{MoveOutToBottom, {100, 200}, {100, 289.802f}, {100, -824}},
                    MoveCase{MoveOutToLeft, {100, 200}, {167.352f, 200}, {-668, 200}},
                    MoveCase{MoveOutToRight, {100, 200}, {32.648f, 200}, {868, 200}}),
    [](const auto& info) { return std::string(moveName(info.param.effect)); });

TEST_F(EntryEffectsTest, TheThreeArgumentFormHasNoDelay) {
  QORActionEffects::QOREntryAction(sprite, 0.5f, MoveOutToLeft);
  advanceSeconds(0.5);
  expectAt({-668, 200}, "after the duration");
}

TEST_F(EntryEffectsTest, ValuesOutsideTheTableStartNothing) {
  // Such values must leave the sprite wholly alone: no action, no jump to a start point and no
  // change of scale.
  for (int value : {11, -1, 1000}) {
    QORActionEffects::QOREntryAction(sprite, 0.5f, 0.0f, static_cast<ActionEffects>(value));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << value;
    expectAt({100, 200}, "unchanged");
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
  }
}

TEST_F(EntryEffectsTest, ASecondEffectRunsBesideTheFirst) {
  // Starting an effect does not stop the one already running, so a caller that repeats a call gets
  // both at once.
  QORActionEffects::QOREntryAction(sprite, 0.5f, Shake);
  QORActionEffects::QOREntryAction(sprite, 0.1f, PressPulse);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 2u);
}

}  // namespace
