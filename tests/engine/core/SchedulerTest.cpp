/*
 * Checks when scheduled callbacks run, counted in frames of 1/60 s. The table test plays small
 * scripts on a Probe, which notes the frame of each call, and compares those frames with the rule
 * in the case name. The other tests cover scene changes, overlong frames, callbacks that remove
 * their own node or timer, and mass removal. A timer is known by its key, a selector or a name,
 * and most of the rules are about what a second call with the same key does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Probe.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/ActionManager.h"
#include "stagekit/Scene.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

const SEL_SCHEDULE kTick = SK_SCHEDULE_SELECTOR(Probe::tick);

// A script runs between frames: `before(frame)` is called before frame `frame` is stepped.
struct ScheduleCase {
  // Since the script runs ahead of the step, a timer set before frame f already counts frame f:
  // one second set at frame 1 is due in frame 60.
  const char* name;
  std::function<void(Probe&, long frame)> before;
  long frames;
  std::vector<long> expected;
};

TEST(SchedulerRules, TimersFireOnTheFixedClockAsTheRulesSay) {
  const ScheduleCase cases[] = {
      {"periodic: first call one full period after scheduling",
       [](Probe& p, long f) {
         if (f == 1) p.schedule(kTick, 1.0f);
       },
       200,
       {60, 120, 180}},
      {"one-shot fires once",
       [](Probe& p, long f) {
         if (f == 1) p.scheduleOnce(kTick, 1.0f);
       },
       200,
       {60}},
      {"a pending one-shot keeps the delay it was first set with",
       [](Probe& p, long f) {
         if (f == 1) p.scheduleOnce(kTick, 1.0f);
         // Ignored, as the key is still pending. Had it replaced the first, the call would have
         // come at frame 150.
         if (f == 31) p.scheduleOnce(kTick, 2.0f);
       },
       200,
       {60}},
      {"re-scheduling a periodic timer changes only its period; its phase stays",
       [](Probe& p, long f) {
         if (f == 1) p.schedule(kTick, 1.0f);
         // The call already due at frame 60 stays, and the new period of 120 frames counts from
         // there, giving 180. The one after would be at 300, past the end of the run.
         if (f == 31) p.schedule(kTick, 2.0f);
       },
       200,
       {60, 180}},
      {"unschedule then schedule starts a full period anew",
       [](Probe& p, long f) {
         if (f == 1) p.scheduleOnce(kTick, 1.0f);
         if (f == 31) {
           // Drops the 30 frames already counted. The new second runs from frame 31 through 90.
           p.unschedule(kTick);
           p.scheduleOnce(kTick, 1.0f);
         }
       },
       200,
       {90}},
      {"unscheduling what is not pending does nothing",
       [](Probe& p, long f) {
         if (f == 1) p.unschedule(kTick);
         // Half a second is 30 frames, here 2 through 31.
         if (f == 2) p.scheduleOnce(kTick, 0.5f);
       },
       100,
       {31}},
      {"a finite repeat runs repeat + 1 times",
       [](Probe& p, long f) {
         // The arguments are interval, repeats and delay. With a delay of 0 the first call still
         // waits one interval, and two repeats after it make three calls: 30, 60, 90.
         if (f == 1) p.schedule(kTick, 0.5f, 2, 0.0f);
       },
       200,
       {30, 60, 90}},
      {"a delay sets the first call, the interval the rest",
       [](Probe& p, long f) {
         // The first call comes after 0.25 s, at frame 15, and the others follow 60 frames apart.
         if (f == 1) p.schedule(kTick, 1.0f, SK_REPEAT_FOREVER, 0.25f);
       },
       150,
       {15, 75, 135}},
      {"pause holds the time counted, resume continues it",
       [](Probe& p, long f) {
         if (f == 1) p.schedule(kTick, 1.0f);
         // Thirty frames have been counted. Frames 31 to 90 add nothing, and the 30 still owed run
         // from 91 to 120.
         if (f == 31) p.pause();
         if (f == 91) p.resume();
       },
       200,
       {120, 180}},
      {"a timer scheduled on a paused node that held none runs",
       [](Probe& p, long f) {
         // With no timer on the node the pause has nothing to hold, so the timer set next counts
         // from frame 2 as usual.
         if (f == 1) p.pause();
         if (f == 2) p.scheduleOnce(kTick, 0.5f);
       },
       100,
       {31}},
      {"a paused node's hold goes with its last timer: a timer scheduled later runs",
       [](Probe& p, long f) {
         if (f == 1) p.schedule(kTick, 1.0f);
         if (f == 2) p.pause();
         // Taking away the only timer ends the hold as well, so the next one runs without a
         // resume, from frame 4 through 33.
         if (f == 3) p.unschedule(kTick);
         if (f == 4) p.scheduleOnce(kTick, 0.5f);
       },
       100,
       {33}},
      {"a one-shot cannot re-arm itself by scheduling its own key",
       [](Probe& p, long f) {
         // The callback schedules its own key again while it runs. A second entry at frame 60
         // would show that this took effect.
         if (f == 1) p.scheduleOnce(SK_SCHEDULE_SELECTOR(Probe::rearm), 0.5f);
       },
       200,
       {30}},
      {"a named callable follows the same rules",
       [](Probe& p, long f) {
         if (f == 1)
           p.scheduleOnce([&p](float) { p.ticks.push_back(Probe::frameNow()); }, 1.0f, "k");
         // The second call under the same key changes neither the delay nor the callable: no -1 is
         // logged, and the first lambda still runs at frame 60.
         if (f == 31) p.scheduleOnce([&p](float) { p.ticks.push_back(-1); }, 0.1f, "k");
       },
       100,
       {60}},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Probe* probe = Probe::create();
    h.runScene(probe);
    // Starting at 1 keeps f equal to the frame number that the probe notes during the step.
    for (long f = 1; f <= c.frames; ++f) {
      c.before(*probe, f);
      h.step();
    }
    EXPECT_EQ(probe->ticks, c.expected);
  }
}

TEST(SchedulerRules, ATimerSetDuringCreationCountsFromWhenTheScreenRuns) {
  Harness h;
  h.runScene(Probe::create());
  Probe* next = Probe::create();
  // The test holds the scene itself, because it waits 30 frames before the director is given it.
  RefPtr<Scene> nextScene(Scene::create());
  nextScene->addChild(next);
  next->scheduleOnce(kTick, 1.0f);
  h.advanceFrames(30);  // the new screen is not running yet: its timer does not count
  h.director().replaceScene(nextScene.get());
  h.advanceFrames(100);
  // The replace applies at the start of frame 31; 60 frames of its own time later it fires.
  EXPECT_EQ(next->ticks, (std::vector<long>{90}));
}

// An overlong frame is cut to the maximum first. The per-frame update then runs once, while a
// periodic timer makes up each period that fits.
TEST(SchedulerRules, UpdatesRunBeforeTimersAndALongFrameIsClamped) {
  Harness h;
  Probe* probe = Probe::create();
  h.runScene(probe);
  probe->scheduleUpdate();
  probe->schedule(SK_SCHEDULE_SELECTOR(Probe::tick), 0.05f);
  h.step(5.0f);  // counts as Director::kMaxFrameDelta
  EXPECT_FLOAT_EQ(h.director().getDeltaTime(), Director::kMaxFrameDelta);
  EXPECT_EQ(probe->others.size(), 1u);
  // Two periods of 0.05 s fit in the clamped 0.1 s.
  EXPECT_EQ(probe->ticks.size(), 2u);
}

TEST(SchedulerRules, ATimerThatRemovesItsOwnNodeIsSafe) {
  Harness h;
  Probe* host = Probe::create();
  h.runScene(host);
  Node* victim = Node::create();
  host->addChild(victim);
  // Due after about 6 of the 10 frames. Removing the node with cleanup drops this very timer
  // during its own call, so the node and the timer must both be gone afterwards.
  victim->scheduleOnce([victim](float) { victim->removeFromParentAndCleanup(true); }, 0.1f, "bye");
  h.advanceFrames(10);
  EXPECT_EQ(host->getChildrenCount(), 0u);
  EXPECT_EQ(h.director().getScheduler()->getTimerCount(), 0u);
}

// The callable is called in place, not copied: unscheduling itself must not destroy it (and
// what it captured) while it runs, and it is let go once it returns.
TEST(SchedulerRules, ACallableThatUnschedulesItselfKeepsItsCapturesUntilItReturns) {
  Harness h;
  Probe* host = Probe::create();
  h.runScene(host);
  auto state = std::make_shared<int>(0);
  // Watches the captured value without keeping it alive, so it tells when the callable has been
  // destroyed.
  std::weak_ptr<int> watch = state;
  std::vector<bool> heldAfterUnschedule;
  host->schedule(
      [host, state, &watch, &heldAfterUnschedule](float) {
        host->unschedule("self");
        // If unscheduling had destroyed the callable at once, the value would be gone here and the
        // next line would write to freed memory.
        heldAfterUnschedule.push_back(!watch.expired());
        ++*state;
      },
      "self");
  // Gives up the test's own share, which leaves the callable as the last owner.
  state.reset();
  h.advanceFrames(3);
  // Three frames ran but there is a single entry, so the callable was not run again after it
  // unscheduled itself.
  EXPECT_EQ(heldAfterUnschedule, std::vector<bool>{true});
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(h.director().getScheduler()->getTimerCount(), 0u);
}

// Clearing most of a crowd between frames drops the dead timers and action lists in bulk; the
// survivors must keep their own timers, order and actions through it.
TEST(SchedulerRules, SurvivorsOfAMassCleanUpKeepTheirTimersOrderAndActions) {
  Harness h;
  Probe* host = Probe::create();
  h.runScene(host);
  constexpr int kCrowd = 200;
  std::vector<int> fired;
  std::vector<Node*> nodes;
  for (int i = 0; i < kCrowd; ++i) {
    Node* node = Node::create();
    host->addChild(node);
    node->scheduleOnce([&fired, i](float) { fired.push_back(i); }, 1.0f, "tick");
    Action* move = node->runAction(MoveBy::create(2.0f, Vec2(10, 0)));
    // The tag equals the node's index, so an action that ended up with the wrong node during the
    // clean-up would be found out below.
    move->setTag(i);
    nodes.push_back(node);
  }
  h.advanceFrames(1);
  std::vector<int> survivors;
  for (int i = 0; i < kCrowd; ++i) {
    if (i % 4 == 0) {
      survivors.push_back(i);
    } else {
      // Three in four nodes go, 150 of 200. Their pointers stay in the vector and may dangle, so
      // only the survivors' indexes are used from here on.
      nodes[static_cast<std::size_t>(i)]->removeFromParentAndCleanup(true);
    }
  }
  ActionManager* actions = h.director().getActionManager();
  for (int i : survivors) {
    SCOPED_TRACE(i);
    EXPECT_NE(actions->getActionByTag(i, nodes[static_cast<std::size_t>(i)]), nullptr);
  }
  Node* first = nodes[0];
  Node* second = nodes[4];
  EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(second), 1u);
  first->stopAllActions();  // stops its own move only
  // One frame of a two-second move over 10 units has run, so this is a little above 0. It must not
  // change after the stop.
  const float stoppedAt = first->getPositionX();
  EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(first), 0u);
  EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(second), 1u);
  EXPECT_TRUE(second->isScheduled("tick"));

  // Long enough for both the one-second timers and the two-second moves to finish.
  h.advanceSeconds(2.5f);
  // The timers fall due together, so this also checks that they fire in the order in which they
  // were scheduled.
  EXPECT_EQ(fired, survivors);
  EXPECT_NEAR(first->getPositionX(), stoppedAt, 1e-6f);
  EXPECT_NEAR(second->getPositionX(), 10.0f, 1e-3f);
  EXPECT_EQ(h.director().getScheduler()->getTimerCount(), 0u);
}

}  // namespace
