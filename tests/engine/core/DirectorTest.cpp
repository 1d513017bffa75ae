#include <gtest/gtest.h>

#include "Probe.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/Renderer.h"
#include "stagekit/Scene.h"
#include "stagekit/Transition.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// Wraps the probe in a scene without running it, so a test can still set timers or listeners
// before handing the scene to the director.
Scene* sceneWith(Probe* probe) {
  Scene* scene = Scene::create();
  scene->addChild(probe);
  return scene;
}

TEST(Director, WindowIsTheSurfaceUntilTheDesignResolutionIsSet) {
  Director director;
  director.setFrameSize(320, 480);
  EXPECT_EQ(director.getWinSize(), Size(320, 480));
  director.setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
  EXPECT_EQ(director.getWinSize(), Size(768, 1024));
  EXPECT_EQ(director.getVisibleSize(), Size(768, 1024));
  // View y points down; each axis stretches on its own.
  const Vec2 p = director.convertToGL(Vec2(160, 120));
  // x is 160 / 320 * 768 = 384. y is first flipped, 480 - 120 = 360, then scaled: 360 / 480 * 1024
  // = 768.
  EXPECT_FLOAT_EQ(p.x, 384);
  EXPECT_FLOAT_EQ(p.y, 768);
}

// Records the frame (1-based) each drawing began in.
class FrameRecorder : public NullRenderer {
 public:
  void beginFrame(Size size) override {
    begun.push_back(Probe::frameNow());
    NullRenderer::beginFrame(size);
  }
  std::vector<long> begun;
};

TEST(Director, ADrawIntervalDrawsOneStepInItsCountAndUpdatesEveryStep) {
  const struct {
    int interval;
    std::vector<long> drawn;
  } cases[] = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {4, {1, 5, 9}},
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},  // less than 1 counts as 1
      {-3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    Harness h;
    FrameRecorder frames;
    h.director().setRenderer(&frames);
    Probe* probe = Probe::create();
    h.runScene(probe);
    probe->scheduleUpdate();
    h.advanceFrames(2);
    // Set in mid-run, after two frames. The first step after the change draws, then each fourth
    // one for an interval of 4: steps 1, 5 and 9.
    h.director().setDrawInterval(c.interval);
    frames.begun.clear();
    probe->others.clear();
    const long first = Probe::frameNow();
    h.advanceFrames(9);
    std::vector<long> drawn;
    // Between steps the probe's frame number is already that of the coming frame, so the first
    // step after the change maps to 1.
    for (long frame : frames.begun) drawn.push_back(frame - first + 1);
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(probe->others.size(), 9u);
    // The recorder is declared after the harness and so is destroyed before it; the director must
    // let go of it first.
    h.director().setRenderer(nullptr);
  }
}

TEST(Director, ReplaceIsDeferredAndTheOldScenesTimersNeverFire) {
  Harness h;
  Probe* old = Probe::create();
  RefPtr<Probe> keepOld(old);  // to look at it after its scene is released
  h.runScene(old);
  // Due at frame 30, but the scene is replaced after frame 20. The full second stepped later would
  // reveal a timer that survived.
  old->scheduleOnce(SK_SCHEDULE_SELECTOR(Probe::tick), 0.5f);
  h.advanceFrames(20);
  Probe* next = Probe::create();
  RefPtr<Scene> nextScene(sceneWith(next));
  h.director().replaceScene(nextScene.get());
  EXPECT_TRUE(old->isRunning());  // code after the call still runs on the old screen
  EXPECT_NE(h.runningScene(), nextScene.get());
  h.step();
  EXPECT_EQ(h.runningScene(), nextScene.get());
  EXPECT_FALSE(old->isRunning());
  h.advanceSeconds(1.0f);
  EXPECT_TRUE(old->ticks.empty());
  EXPECT_EQ(h.director().getSceneStackDepth(), 1u);
}

TEST(Director, FadeRunsTheIncomingSceneAtOnceAndHearsNoInput) {
  Harness h;
  h.runScene(Probe::create());
  Probe* next = Probe::create();
  next->schedule(SK_SCHEDULE_SELECTOR(Probe::tick), 0.25f);
  int heard = 0;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&heard](Touch*, Event*) { return ++heard, true; };
  h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, next);
  h.director().replaceScene(TransitionFade::create(1.0f, sceneWith(next)));
  h.step();
  EXPECT_TRUE(next->isRunning());
  EXPECT_FALSE(h.director().isInputEnabled());
  h.tap(10, 10);
  h.advanceFrames(30);
  // While the fade lasts, the transition itself is the running scene, so it can be read back from
  // the harness.
  auto* fade = dynamic_cast<TransitionFade*>(h.runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_GT(fade->getCoverOpacity(), 200);  // about half way: black
  h.advanceFrames(28);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(next->ticks, (std::vector<long>{15, 30, 45, 60}));  // counted from the fade's start
  // The fade has handed over to the scene it wrapped, which took its place on the stack instead of
  // being added to it.
  EXPECT_EQ(h.runningScene(), next->getParent());
  EXPECT_EQ(h.director().getSceneStackDepth(), 1u);
  h.tap(10, 10);
  EXPECT_EQ(heard, 1);
}

// A layer that counts the touch phases it hears on a one-by-one listener claiming every finger.
struct TouchCount {
  int began = 0, moved = 0, ended = 0, cancelled = 0;
  void listen(Node* node) {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) { return ++began, true; };
    l->onTouchMoved = [this](Touch*, Event*) { ++moved; };
    l->onTouchEnded = [this](Touch*, Event*) { ++ended; };
    l->onTouchCancelled = [this](Touch*, Event*) { ++cancelled; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  }
};

// A finger landing within the settling time of a replace, push or pop is heard by no scene,
// nor are its moves and its lift, even once the time is over; one landing after it is heard.
TEST(Director, AFingerLandingWhileTheSceneSettlesIsHeardByNoScene) {
  enum class Kind { Replace, Push, Pop };
  for (Kind kind : {Kind::Replace, Kind::Push, Kind::Pop}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Harness h;
    h.director().setTouchSettleSeconds(0.3f);
    Probe* first = Probe::create();
    h.runScene(first);
    TouchCount below;
    below.listen(first);
    if (kind == Kind::Pop) {
      h.director().pushScene(sceneWith(Probe::create()));
      h.advanceSeconds(1.0f);
    }
    Probe* next = Probe::create();
    TouchCount heard;
    heard.listen(next);
    switch (kind) {
      case Kind::Replace:
        h.director().replaceScene(sceneWith(next));
        break;
      case Kind::Push:
        h.director().pushScene(sceneWith(next));
        break;
      case Kind::Pop:
        h.director().popScene();
        break;
    }
    TouchCount& target = kind == Kind::Pop ? below : heard;
    h.step();
    h.tap(10, 10);  // a double tap's second tap
    h.advanceSeconds(0.1f);
    h.touchDown(20, 20, 1);  // lands inside the time, lifts after it
    h.advanceSeconds(0.3f);
    h.touchMove(30, 30, 1);
    h.touchUp(30, 30, 1);
    EXPECT_EQ(target.began + target.moved + target.ended, 0);
    h.tap(10, 10);
    h.touchDown(20, 20, 1);
    h.touchMove(30, 30, 1);
    h.touchCancel(30, 30, 1);
    EXPECT_EQ(target.began, 2);
    EXPECT_EQ(target.ended, 1);
    EXPECT_EQ(target.moved, 1);
    EXPECT_EQ(target.cancelled, 1);
  }
}

// Without a settling time a finger is heard in the frame after the switch; a finger down before
// a switch is let go (cancelled) and its lift reaches neither scene.
TEST(Director, AFingerDownAcrossASwitchIsCancelledAndNoSettlingHearsTheNextAtOnce) {
  Harness h;
  Probe* first = Probe::create();
  h.runScene(first);
  TouchCount old;
  old.listen(first);
  h.touchDown(10, 10);
  Probe* next = Probe::create();
  TouchCount heard;
  heard.listen(next);
  h.director().replaceScene(sceneWith(next));
  h.step();
  h.touchUp(10, 10);
  EXPECT_EQ(old.cancelled, 1);
  EXPECT_EQ(old.ended + heard.began + heard.ended, 0);
  h.tap(10, 10);
  EXPECT_EQ(heard.began, 1);
  EXPECT_EQ(heard.ended, 1);
}

TEST(Director, PushHoldsTheCoveredSceneAndPopReleasesItWithoutResumingGamePauses) {
  Harness h;
  Probe* host = Probe::create();
  h.runScene(host);
  host->schedule(SK_SCHEDULE_SELECTOR(Probe::tick), 1.0f);
  Probe* pausedByGame = Probe::create();
  host->addChild(pausedByGame);
  pausedByGame->schedule(SK_SCHEDULE_SELECTOR(Probe::tick), 0.1f);
  // A pause made by the game, separate from the hold that covering puts on the whole scene. The
  // pop may lift only the latter.
  pausedByGame->pause();
  h.advanceFrames(30);
  h.director().pushScene(sceneWith(Probe::create()));
  // Two seconds, enough for the host's one-second timer to fire if covering did not stop it.
  h.advanceFrames(120);  // the host's timer stands still while covered
  EXPECT_TRUE(host->ticks.empty());
  EXPECT_EQ(h.director().getSceneStackDepth(), 2u);
  h.director().popScene();
  h.advanceFrames(31);
  // Resumes with the 30 frames it had counted: fires 30 frames after the pop applied.
  EXPECT_EQ(host->ticks.size(), 1u);
  EXPECT_TRUE(pausedByGame->isPaused());
  EXPECT_TRUE(pausedByGame->ticks.empty());
}

TEST(Director, PoppingTheLastSceneEndsTheRunAndTheHookSeesEverySwitch) {
  Harness h;
  std::vector<std::string> seen;
  // Set before the first scene runs, yet that start adds no entry: the hook hears of switches, not
  // of the first scene.
  h.director().setSceneSwitchHook([&seen](SceneSwitch kind, Scene* out, Scene* in) {
    // Indexed by the enum's value, so the order here must follow the enum's: replace, push, pop.
    const char* names[] = {"replace", "push", "pop"};
    seen.push_back(std::string(names[static_cast<int>(kind)]) + (out ? "+out" : "") +
                   (in ? "+in" : ""));
  });
  h.runScene(Probe::create());
  h.director().pushScene(sceneWith(Probe::create()));
  h.step();
  h.director().replaceScene(sceneWith(Probe::create()));
  h.step();
  // Two pops before any step. The stack holds two scenes, so together they empty it and the run
  // ends with no running scene.
  h.director().popScene();
  h.director().popScene();
  h.step();
  EXPECT_EQ(seen, (std::vector<std::string>{"push+out+in", "replace+out+in", "pop+out+in",
                                            "pop+out+in"}));
  EXPECT_TRUE(h.director().isEnded());
  EXPECT_EQ(h.runningScene(), nullptr);
}

// A switch to the scene already about to come does nothing: the scene keeps its timers and
// actions, and the hook hears of it once.
TEST(Director, ASwitchToTheSceneAboutToComeDoesNothing) {
  struct Case {
    const char* name;
    void (*request)(Director& director, Scene* next);
    int hookCalls;
    std::size_t depth;
  };
  const Case cases[] = {
      {"replace twice in one frame",
       [](Director& d, Scene* next) {
         d.replaceScene(next);
         d.replaceScene(next);
       },
       1, 1},
      {"push twice in one frame",
       [](Director& d, Scene* next) {
         d.pushScene(next);
         d.pushScene(next);
       },
       1, 2},
      {"push then replace with it",
       [](Director& d, Scene* next) {
         // The scene is already on its way in by the push, so the replace changes nothing: the
         // covered scene stays below it and the depth is 2.
         d.pushScene(next);
         d.replaceScene(next);
       },
       1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    int hookCalls = 0;
    h.director().setSceneSwitchHook([&hookCalls](SceneSwitch, Scene*, Scene*) { ++hookCalls; });
    h.runScene(Probe::create());
    Probe* probe = Probe::create();
    Scene* next = sceneWith(probe);
    // Set before the request, as a telltale: treating the scene as outgoing would clean it up and
    // remove this timer.
    probe->schedule(SK_SCHEDULE_SELECTOR(Probe::tick), 0.1f);
    c.request(h.director(), next);
    h.advanceSeconds(0.5f);
    EXPECT_EQ(h.runningScene(), next);
    EXPECT_TRUE(probe->isRunning());
    EXPECT_FALSE(probe->ticks.empty()) << "its timer was cleaned up";
    EXPECT_EQ(hookCalls, c.hookCalls);
    EXPECT_EQ(h.director().getSceneStackDepth(), c.depth);
  }
  // The running scene itself, with nothing pending.
  Harness h;
  Probe* probe = Probe::create();
  Scene* running = h.runScene(probe);
  probe->schedule(SK_SCHEDULE_SELECTOR(Probe::tick), 0.1f);
  h.director().replaceScene(running);
  h.advanceSeconds(0.5f);
  EXPECT_FALSE(probe->ticks.empty()) << "its timer was cleaned up";
}

TEST(Director, PausedEngineCountsNoTime) {
  Harness h;
  Probe* probe = Probe::create();
  h.runScene(probe);
  // Half of the second is counted before the pause and half in the last 30 frames. The 100 paused
  // frames alone would carry the timer past its time if they counted.
  probe->scheduleOnce(SK_SCHEDULE_SELECTOR(Probe::tick), 1.0f);
  h.advanceFrames(30);
  h.director().pause();
  h.advanceFrames(100);
  h.director().resume();
  h.step(0.1f);  // the first frame after resume counts nothing
  EXPECT_TRUE(probe->ticks.empty());
  h.advanceFrames(30);
  EXPECT_EQ(probe->ticks.size(), 1u);
}

}  // namespace
