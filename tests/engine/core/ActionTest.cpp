/*
 * Tests actions by running them on nodes of a live scene and looking at the node after a known
 * number of frames or seconds. The fixture supplies the harness, a layer in the running scene and
 * an empty node under it; a test gives the node actions, advances the harness and checks position,
 * picture or the count of running actions. A plain frame is 1/60 s, which the expected values rely
 * on, while step(dt) takes one step of a chosen length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Probe.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/ActionPool.h"
#include "stagekit/Animation.h"
#include "stagekit/Sprite.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// The layer and the node are plain pointers kept alive by the scene they hang in. A test that
// needs an object outside the scene holds it in a RefPtr instead.
class ActionTest : public ::testing::Test {
 protected:
  // The layer goes into the running scene first, because actions on a node outside it do not
  // advance.
  void SetUp() override {
    layer = Probe::create();
    h.runScene(layer);
    node = Node::create();
    layer->addChild(node);
  }
  Harness h;
  Probe* layer = nullptr;
  Node* node = nullptr;
};

// Most checks compare exactly, so the last step has to set the target itself and not a sum of
// small steps. Rotating from 0 to 350 takes the short way and ends at -10, not at 350.
TEST_F(ActionTest, IntervalActionsEndExactlyOnTheirTargetValues) {
  struct Case {
    const char* name;
    // A factory and not a ready action, so the action is made after the node has been reset for
    // its case.
    std::function<Action*()> make;
    std::function<void(Node*)> check;
  } cases[] = {
      {"move to", [] { return MoveTo::create(0.7f, Vec2(13.3f, -7.1f)); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(13.3f, -7.1f)); }},
      {"jump to", [] { return JumpTo::create(0.9f, Vec2(50, 20), 40, 3); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(50, 20)); }},
      {"scale to per axis", [] { return ScaleTo::create(0.3f, 0.25f, 3.0f); },
       [](Node* n) {
         EXPECT_EQ(n->getScaleX(), 0.25f);
         EXPECT_EQ(n->getScaleY(), 3.0f);
       }},
      {"rotate to the short way", [] { return RotateTo::create(0.5f, 350.0f); },
       [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10.0f); }},
      {"fade out", [] { return FadeOut::create(0.4f); },
       [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"tint", [] { return TintTo::create(0.4f, 10, 20, 30); },
       [](Node* n) {
         EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
       }},
      {"zero duration completes in its step", [] { return MoveTo::create(0.0f, Vec2(5, 5)); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(5, 5)); }},
      {"sub-frame duration completes in its step",
       [] { return MoveTo::create(0.001f, Vec2(6, 6)); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(6, 6)); }},
      {"eased move ends on target",
       [] { return EaseElasticOut::create(MoveTo::create(0.5f, Vec2(9, 9)), 0.3f); },
       [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(9, 9)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one node, so leftovers of the case before are cleared: its actions first,
    // then each property that a case may change.
    node->stopAllActions();
    node->setPosition(Vec2::ZERO);
    node->setScale(1);
    node->setRotation(0);
    node->setOpacity(255);
    node->setColor(Color3B::WHITE);
    node->runAction(c.make());
    // Longer than the longest case, the 0.9 s jump, so each action has ended by the checks.
    h.advanceSeconds(1.0f);
    c.check(node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(ActionTest, AMoveEndsInTheFrameItsDurationIsReached) {
  node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  // One frame short of the end the node is at 59 of 60 and the action still counts as running.
  // Frame 60 must finish it although sixty float steps of 1/60 need not add up to exactly 1.
  h.advanceFrames(59);
  EXPECT_NEAR(node->getPosition().x, 59.0f, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  h.advanceFrames(1);
  EXPECT_EQ(node->getPosition().x, 60.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Two hops of 50 along the line from (0, 0) to (120, 30) in one second: even progress along the
// line, the node above it between landings, a crest of the full height half-way through each hop.
TEST_F(ActionTest, AJumpHopsEvenlyAboveItsLine) {
  node->runAction(JumpBy::create(1.0f, Vec2(120, 30), 50, 2));
  // Starting with the position before the first step makes the index in the path equal to the
  // frame number.
  std::vector<Vec2> path{node->getPosition()};
  for (int frame = 1; frame <= 60; ++frame) {
    h.step();
    path.push_back(node->getPosition());
  }
  const std::pair<int, Vec2> anchors[] = {
      {15, Vec2(30, 57.5f)},  // first crest: 7.5 on the line + 50
      {30, Vec2(60, 15)},     // first landing, on the line
      {45, Vec2(90, 72.5f)},  // second crest: 22.5 + 50
      {60, Vec2(120, 30)},    // the end
  };
  for (const auto& [frame, at] : anchors) {
    EXPECT_NEAR(path[frame].x, at.x, 1e-3) << "frame " << frame;
    EXPECT_NEAR(path[frame].y, at.y, 1e-3) << "frame " << frame;
  }
  for (int frame = 0; frame <= 60; ++frame) {
    const Vec2 p = path[static_cast<std::size_t>(frame)];
    EXPECT_NEAR(p.x, 2.0f * frame, 1e-3) << "frame " << frame;
    // The line climbs 30 over 120, a quarter of x, so at frame 15 it is at 7.5 and the node at
    // 57.5 is 50 above it.
    const float above = p.y - p.x / 4;  // height over the line
    // Each hop lasts 30 frames, so frames 0, 30 and 60 touch the line and the frames between must
    // lie above it.
    const bool landing = frame % 30 == 0;
    if (landing) {
      EXPECT_NEAR(above, 0.0f, 1e-3) << "frame " << frame;
    } else {
      EXPECT_GT(above, 0.0f) << "frame " << frame;
      EXPECT_LE(above, 50.0f + 1e-3f) << "frame " << frame;
    }
  }
  EXPECT_EQ(path.back(), Vec2(120, 30));
}

// This holds only if a move adds its progress to the current position instead of writing one
// computed from its start. At frame 40 the node is at (40, 10) and is put at (1040, 10); the first
// move then adds its last 20 in x and the second its last 20 in y, giving (1060, 30).
TEST_F(ActionTest, MovesStackAndANodePutElsewhereCarriesOn) {
  node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  h.advanceFrames(30);
  node->runAction(MoveBy::create(0.5f, Vec2(0, 30)));  // adds to the running move
  h.advanceFrames(10);
  node->setPosition(node->getPosition() + Vec2(1000, 0));  // put elsewhere mid-move
  h.advanceFrames(30);
  EXPECT_NEAR(node->getPositionX(), 1060.0f, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 30.0f, 1e-3);
}

// The first move takes 30 frames and the delay 15, so the call comes in frame 45 and the move-to
// starts there. It measures from x = 40, where the test put the node during the delay, not from
// the 10 where the first move ended.
TEST_F(ActionTest, SequenceStepsTakeStartValuesWhenTheyStartAndCarryOvershoot) {
  std::vector<long> calls;
  node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), DelayTime::create(0.25f),
                                   CallFunc::create([&] { calls.push_back(Probe::frameNow()); }),
                                   MoveTo::create(0.25f, Vec2(0, 0)), nullptr));
  h.advanceFrames(30);
  EXPECT_EQ(node->getPosition(), Vec2(10, 0));
  node->setPosition(Vec2(40, 0));  // the move-to measures from here when it starts
  h.advanceFrames(15);
  EXPECT_EQ(calls, (std::vector<long>{45}));
  h.advanceFrames(7);
  // 7 of the 15 frames are done, so x is 40 * 8 / 15, about 21.33.
  EXPECT_NEAR(node->getPositionX(), 40.0f * (1 - 7 / 15.0f), 1e-3);
  h.advanceFrames(8);
  EXPECT_EQ(node->getPosition(), Vec2(0, 0));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesTheOvershootIntoTheNextCycle) {
  node->runAction(RepeatForever::create(MoveBy::create(0.04f, Vec2(1, 0))));
  // 0.1 s over cycles of 0.04 s gives two full moves and half a third, so x is 2.5. Dropping the
  // time left over at the end of a cycle would lose that half.
  h.step(0.1f);  // two and a half cycles in one step
  EXPECT_NEAR(node->getPositionX(), 2.5f, 1e-4);
  h.step(0.02f);
  EXPECT_NEAR(node->getPositionX(), 3.0f, 1e-4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, CountingStoppingByTagAndSpawn) {
  // runAction returns the action it was given, so the tag can be set while it runs.
  Action* tagged = node->runAction(DelayTime::create(1.0f));
  tagged->setTag(7);
  node->runAction(Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.1f), nullptr));
  node->runAction(Spawn::create(FadeOut::create(0.2f), ScaleTo::create(0.5f, 2.0f), nullptr));
  EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  h.advanceSeconds(0.2f);
  // At 0.2 s the sequence has ended. The spawn counts as one action too and stays until its
  // longest part, the 0.5 s scaling, is done.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // the sequence counted as one
  h.advanceSeconds(0.3f);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getScale(), 2.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The outcome depends on whether the node had running actions at the moment of the pause. The busy
// node stays at x = 30 and also holds the move it gets later; after resume both go on together,
// the last 30 in x and the whole 30 in y.
TEST_F(ActionTest, PauseHoldsRunningActionsButALaterActionOnAnIdleNodeRuns) {
  Node* busy = Node::create();
  layer->addChild(busy);
  busy->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  h.advanceFrames(30);
  busy->pause();
  node->pause();  // runs nothing when paused
  h.advanceFrames(30);
  EXPECT_NEAR(busy->getPositionX(), 30.0f, 1e-3);
  // A node that ran nothing when paused runs what it gets later.
  node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
  // A node that was running actions when paused also holds what it gets later.
  busy->runAction(MoveBy::create(0.5f, Vec2(0, 30)));
  h.advanceFrames(30);
  EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
  EXPECT_EQ(busy->getPosition(), Vec2(30, 0));
  busy->resume();
  h.advanceFrames(30);
  EXPECT_NEAR(busy->getPositionX(), 60.0f, 1e-3);
  EXPECT_NEAR(busy->getPositionY(), 30.0f, 1e-3);
}

// The callback removes the node whose actions are being stepped, so the stepping must survive
// losing its target in the middle of a sequence. By 0.15 s, when the second action would remove
// the child, the child has already left the running scene.
TEST_F(ActionTest, ACallbackMayRemoveItsNodeAndAncestors) {
  Node* parent = Node::create();
  layer->addChild(parent);
  Node* child = Node::create();
  parent->addChild(child);
  child->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([parent] {
                                      parent->removeFromParentAndCleanup(true);
                                    }),
                                    MoveBy::create(1.0f, Vec2(1, 1)), nullptr));
  child->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.15f), RemoveSelf::create(), nullptr)));
  h.advanceSeconds(0.5f);
  EXPECT_EQ(layer->getChildren(), (std::vector<Node*>{node}));
}

// A call that stops every action of its node drops the last references to its own action and
// sequence: what the function captured stays alive through the call and goes after it.
TEST_F(ActionTest, ACallThatStopsItsOwnActionKeepsItsStateThroughTheCall) {
  auto state = std::make_shared<int>(0);
  // Watches the captured value without keeping it alive, so it tells when the function holding the
  // other copy is gone.
  std::weak_ptr<int> watch = state;
  std::vector<bool> heldAfterStop;
  Node* self = node;
  node->runAction(Sequence::create(DelayTime::create(0.1f),
                                   CallFunc::create([self, state, &watch, &heldAfterStop] {
                                     self->stopAllActions();
                                     // Runs after the stop. If stopping destroyed the function at
                                     // once, this line and the increment below would use captures
                                     // that no longer exist.
                                     heldAfterStop.push_back(!watch.expired());
                                     ++*state;
                                   }),
                                   nullptr));
  // Gives up the test's own reference, leaving the copy in the callback as the owner. Otherwise
  // the watch could not expire and the last check would fail.
  state.reset();
  h.advanceSeconds(0.5f);
  // A single entry also shows that the call ran once.
  EXPECT_EQ(heldAfterStop, std::vector<bool>{true});
  EXPECT_TRUE(watch.expired());
}

// The two animations overlap on one sprite, and a picture changes when an animation crosses into
// its next frame. The first switches at 0.5 s and 1.0 s, the second, started at 0.25 s, at 1.25 s.
// If an animation set its picture again in each step, the a2 shown at 0.5 s could be overwritten
// by b1.
TEST_F(ActionTest, FrameAnimationsShowFirstAtOnceKeepTheLastAndTheLatestSwitchWins) {
  // The sizes differ so that the content size shows which picture is in place: the sprite takes it
  // over together with the picture.
  h.textures().setSize("a1.png", Size(10, 10));
  h.textures().setSize("a2.png", Size(20, 20));
  h.textures().setSize("a3.png", Size(30, 30));
  Sprite* sprite = Sprite::create("still.png");
  layer->addChild(sprite);
  sprite->runAction(
      Animate::create(Animation::createWithFileNames({"a1.png", "a2.png", "a3.png"}, 0.5f)));
  EXPECT_EQ(sprite->getPictureName(), "a1.png");  // at once
  EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
  h.advanceSeconds(0.25f);
  // A second animation starts and shows its first picture.
  sprite->runAction(Animate::create(Animation::createWithFileNames({"b1.png", "b2.png"}, 1.0f)));
  EXPECT_EQ(sprite->getPictureName(), "b1.png");
  h.advanceSeconds(0.25f);  // the first crosses into its second frame: it switched last
  EXPECT_EQ(sprite->getPictureName(), "a2.png");
  h.advanceSeconds(0.5f);  // the first shows a3 at 1.0 s
  EXPECT_EQ(sprite->getPictureName(), "a3.png");
  h.advanceSeconds(0.25f);  // the second reaches b2 at 1.25 s
  EXPECT_EQ(sprite->getPictureName(), "b2.png");
  h.advanceSeconds(2.0f);  // both ended: the last switch stays, nothing is restored
  EXPECT_EQ(sprite->getPictureName(), "b2.png");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionOnANodeOutsideTheRunningSceneWaits) {
  // No parent holds this node yet, so the RefPtr keeps it alive through the 60 frames.
  RefPtr<Node> loose(Node::create());
  loose->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
  h.advanceFrames(60);
  EXPECT_EQ(loose->getPosition(), Vec2::ZERO);
  layer->addChild(loose.get());
  // Exactly the 0.5 s of the move: the second spent outside the scene counted for nothing, and the
  // move still needs its full time.
  h.advanceFrames(30);
  EXPECT_EQ(loose->getPosition(), Vec2(10, 0));
}

// take() looks for a pooled action that no node is running and calls make when there is none. An
// action becomes available again by finishing or by being stopped, and the pool itself keeps it
// alive in between, so five takes here need two actions.
TEST_F(ActionTest, APoolHandsBackOnlyActionsNoNodeRuns) {
  ActionPool<MoveBy> moves;
  int made = 0;
  auto make = [&made] {
    ++made;
    return MoveBy::create(0.5f, Vec2(10, 0));
  };
  MoveBy* first = moves.take(make);
  node->runAction(first);
  MoveBy* second = moves.take(make);  // the first one runs: a new one
  EXPECT_NE(second, first);
  node->runAction(second);  // two moves stack
  h.advanceSeconds(0.6f);
  // Both moves started in the same frame and each adds its own 10.
  EXPECT_EQ(node->getPosition(), Vec2(20, 0));
  EXPECT_EQ(moves.take(make), first) << "finished: taken back";
  node->runAction(first);
  node->stopAllActions();
  EXPECT_EQ(moves.take(make), first) << "stopped: taken back";
  EXPECT_EQ(made, 2);
  EXPECT_EQ(moves.size(), 2u);
}

// A kept sequence can be given new step times, but retime() has to follow the changes and come
// before the run. The new times are 0.5 + 2.0 = 2.5 s.
TEST_F(ActionTest, AKeptSequenceTakesItsStepsNewTimesAgain) {
  Sequence* run =
      Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.0f, Vec2(10, 0)), nullptr);
  RefPtr<Sequence> kept(run);
  static_cast<DelayTime*>(run->getStep(0))->setDuration(0.5f);
  // A second init replaces both the duration and the target of the existing step, so the sequence
  // keeps the same step object.
  static_cast<MoveTo*>(run->getStep(1))->init(2.0f, Vec2(0, 40));
  run->retime();
  EXPECT_FLOAT_EQ(run->getDuration(), 2.5f);
  // An index past the last step gives null.
  EXPECT_EQ(run->getStep(2), nullptr);
  node->runAction(run);
  h.advanceSeconds(1.5f);  // half way through the move
  // At 1.5 s the delay has used 0.5 s and the move has run 1.0 of its 2.0 s, so y is 20 of 40.
  EXPECT_NEAR(node->getPosition().y, 20, 1e-3);
  run->retime();  // running: keeps its times
  h.advanceSeconds(1.0f);
  EXPECT_EQ(node->getPosition(), Vec2(0, 40));
}

}  // namespace
