// Screens in their steady state allocate nothing per frame. Each screen is walked by its tour
// script to the state the tour shows it in (as the screen benchmark does), on the real asset
// pack with the null renderer and the fixed 1/60 s clock; it then runs long enough for its
// one-off work (first pictures, the first blink and hop, lists growing to their size) and its
// allocations are counted over the next frames, which hold every idle motion at least once
// (blinks, hops and loops come every 5 s or sooner). A finger that a player keeps moving is
// part of the steady state (SteadyInputTest has the dispatch on its own, tilts too).
//
// A frame that adds nodes to the scene (a flock of birds setting off, a spawned obstacle) is an
// event, not the steady state: it may allocate. Every other counted frame must not. The counted
// frames end before the monkey's first random pose (15 s after its screen starts), an event of
// its own that builds the pose's actions.
//
// Not in the table, because their counted frames hold an event that is not a spawn: the
// dress-up and the stethoscope (a random pose, a hop asked for before the last one landed),
// the sum and jumping games (the score or time label showing a new number; a log line at each
// landing check) and the bicycle race (each scroll step starts a move on every object).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AllocationCount.h"
#include "app/AppDelegate.h"
#include "shell/TourToShot.h"
#include "stagekit/Director.h"
#include "stagekit/TextureCache.h"
#include "support/CaseName.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

// What the player keeps doing while the frames are counted.
enum class Steady {
  Idle,    // nothing
  Finger,  // one finger down, moving round a circle every frame
};

struct SteadyCase {
  const char* name;
  const char* tour;  // tests/tours/<tour>.txt
  const char* shot;  // the screenshot line the tour is played up to
  Steady input;
  Vec2 at;  // the finger's circle centre
};

const SteadyCase kCases[] = {
    {"home", "home", "home.png", Steady::Idle, {}},
    {"mini-game list", "home", "minigame-list.png", Steady::Idle, {}},
    {"activity picker", "home", "picker.png", Steady::Idle, {}},
    {"care", "care", "care.png", Steady::Idle, {}},
    {"care drop-down", "care", "care-dropdown.png", Steady::Idle, {}},
    {"tool shop", "care", "care-shop.png", Steady::Idle, {}},
    {"doctor", "doctor", "doctor.png", Steady::Idle, {}},
    {"portrait painting", "portrait", "portrait-painted.png", Steady::Finger, {380, 500}},
    {"finished picture", "portrait", "finished.png", Steady::Idle, {}},
    {"falling game", "falldown", "falldown-rolling.png", Steady::Idle, {}},
    {"bubble game", "balloon", "shooting.png", Steady::Idle, {}},
    {"jelly game", "jelly", "shooting.png", Steady::Idle, {}},
};

constexpr int kWarmUpFrames = 6 * 60;
constexpr int kCountedFrames = 6 * 60;
constexpr float kCircleRadius = 40;

// The nodes under `node`, itself included (walks without allocating).
std::size_t nodeCount(const Node* node) {
  if (!node) return 0;
  std::size_t count = 1;
  for (const Node* child : node->getChildren()) count += nodeCount(child);
  return count;
}

class NoEffects : public desktop::ScriptEffects {
 public:
  void setTilt(Vec2) override {}
  void saveShot(const std::string&) override {}
  void quit() override {}
};

class SteadyFrames : public ::testing::TestWithParam<SteadyCase> {
 protected:
  SteadyFrames() { h.setTextureSource(&pictures); }

  // One frame with the case's input.
  void frame(const SteadyCase& c, int n) {
    Director& director = h.director();
    if (c.input == Steady::Finger) {
      const float angle = static_cast<float>(n) * 0.1f;
      const Vec2 p = c.at + Vec2(std::cos(angle), std::sin(angle)) * kCircleRadius;
      if (n == 0) {
        director.queueTouchBegan(kFinger, h.toView(p.x, p.y));
      } else {
        director.queueTouchMoved(kFinger, h.toView(p.x, p.y));
      }
    }
    // The home screen asks the host to hide its button every frame: the test's recording
    // bridge keeps each call, so its record is emptied (keeping its room) to count the game's
    // own allocations only.
    h.bridge().clear();
    h.step();
  }

  static constexpr int kFinger = 1;
  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
};

TEST_P(SteadyFrames, AllocateNothingOnceWarm) {
  const SteadyCase& c = GetParam();
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  h.step();  // the launch's frame
  desktop::TouchIds ids;
  NoEffects effects;
  std::string failure;
  const std::string tour = std::string(SK_SOURCE_DIR) + "/tests/tours/" + c.tour + ".txt";
  ASSERT_TRUE(desktop::playTourToShot(
      tour, c.shot, h.director(), ids, effects, [this] { h.step(); }, failure))
      << failure;
  for (int n = 0; n < kWarmUpFrames; ++n) frame(c, n);
  long allocations = 0;
  int allocatingFrames = 0;
  int firstAllocatingFrame = -1;
  std::size_t nodes = nodeCount(h.runningScene());
  for (int n = 0; n < kCountedFrames; ++n) {
    const long before = allocation_test::allocationCount();
    frame(c, kWarmUpFrames + n);
    const long made = allocation_test::allocationCount() - before;
    const std::size_t nodesNow = nodeCount(h.runningScene());
    if (made > 0 && nodesNow <= nodes) {
      allocations += made;
      ++allocatingFrames;
      if (firstAllocatingFrame < 0) firstAllocatingFrame = n;
    }
    nodes = nodesNow;
  }
  EXPECT_EQ(allocations, 0) << allocatingFrames << " of " << kCountedFrames
                            << " steady frames allocated, the first " << firstAllocatingFrame
                            << " frames into the count";
}

INSTANTIATE_TEST_SUITE_P(Screens, SteadyFrames, ::testing::ValuesIn(kCases),
                         test::caseNameOf(&SteadyCase::name));

}  // namespace
