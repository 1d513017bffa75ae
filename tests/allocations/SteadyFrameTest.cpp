// Screens in steady play allocate nothing per frame, events included. Every screen of the
// screen table (bench/screens/ScreenRows.h, the rows the frame benchmark measures) is walked by
// its tour script to the state the tour shows it in, on the real asset pack with the null
// renderer and the fixed 1/60 s clock, with the accelerometer read 50 times a second as the
// desktop shell reads it (the tour's tilt held). Play then goes on: idle, a finger circling
// (painting), the race's lane buttons in turn, or the tour's own later taps and drags (the
// mini-games a player keeps playing). The falling and jelly games are held in play for the
// count as the whole-run test holds them (the character put back in the middle before it
// leaves the window, every jelly lifted before it gets through), since a run of theirs that no
// player saves is over within seconds. Each row is walked with nine seeds of the game's draws:
// the random pose, the flock, the rows and spawns differ with each, so an event met first late
// in play on one seed is met in the count.
//
// The warm-up holds one of every event a screen has in steady play, so that what is made once
// (a kept action, a pooled bird, a label's room) is made there: the monkey's blinks, hops and
// its random pose with its return (every 15 s), the home flock (every 5 s), ear and tilt moves,
// the race's scroll steps, balloons, jellies and ledges coming and going, particle starts,
// labels showing new numbers. The counted frames then hold each of them again, and every one
// of those frames must allocate nothing; the screen must still be the one walked to, and a
// mini-game still in play.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "AllocationCount.h"
#include "QuietPlay.h"
#include "app/AppDelegate.h"
#include "minigames/balloons/Bubblel_Shooter.h"
#include "minigames/bicycle/Bicycle_Playarea.h"
#include "minigames/falling/FallDown.h"
#include "minigames/jelly/JellyShooterLayout.h"
#include "minigames/jelly/ShootTheJelly_Playarea.h"
#include "minigames/jumpingpig/JumpingPig_Playarea.h"
#include "minigames/numbersum/SumOn_Playarea.h"
#include "minigames/physics/PhysicsScale.h"
#include "screens/ScreenRows.h"
#include "shell/AccelerationClock.h"
#include "shell/DirectorInputSink.h"
#include "shell/Script.h"
#include "shell/ScriptPlayer.h"
#include "stagekit/Director.h"
#include "stagekit/TextureCache.h"
#include "support/CaseName.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace bench {
// A row prints as its name in failure lines.
void PrintTo(const ScreenRow& row, std::ostream* out) {
  *out << row.name;
}
}  // namespace bench

namespace {

// What the player does once the tour has reached the screen.
enum class Steady {
  Idle,     // nothing (a held tilt stays held)
  Finger,   // one finger down, moving round a circle every frame
  Tour,     // the tour's later taps, drags and tilts, up to the end of the count
  Rocking,  // tilting gently one way and the other in turn, as the falling game is played
  Lanes,    // the race's Up and Down buttons tapped in turn, a lane change every 2 s
};

// The falling game's character put back in the middle of the window when it comes near an
// edge, so that the run goes on.
void holdCharacter(Node& scene) {
  for (Node* child : scene.getChildren()) {
    auto* game = dynamic_cast<FallDown*>(child);
    if (!game || !game->characterBody) continue;
    const float margin = game->windowSize.height / 8;
    const float y = physics::toPoints(game->characterBody->GetPosition().y) + game->getPositionY();
    if (y > margin && y < game->windowSize.height - margin) return;
    const float middle = game->windowSize.height / 2 - game->getPositionY();
    game->characterBody->SetTransform(
        b2Vec2(game->characterBody->GetPosition().x, physics::toMeters(middle)), 0);
    game->characterBody->SetLinearVelocity(b2Vec2(0, 0));
  }
}

// Every jelly lifted back up before it reaches the loss line.
void holdJellies(Node& scene) {
  for (Node* child : scene.getChildren()) {
    auto* game = dynamic_cast<ShootTheJelly_Playarea*>(child);
    if (!game) continue;
    for (int tag = JellyShooterLayout::kFirstJellyTag; tag < game->jellyTag; ++tag) {
      Node* jelly = game->getChildByTag(tag);
      if (jelly && jelly->getPositionY() < 500) jelly->setPositionY(1000);
    }
  }
}

struct SteadyPlay {
  const char* row;  // a row name of the screen table
  Steady input;
  Vec2 at;  // the finger's circle centre
  // What keeps a game in play, before each frame (null: nothing).
  void (*hold)(Node& scene);
};

// The rows that are not idle.
const SteadyPlay kPlays[] = {
    {"portrait", Steady::Finger, {380, 500}, nullptr},
    {"falling_game", Steady::Rocking, {}, &holdCharacter},
    {"bicycle_game", Steady::Lanes, {}, nullptr},
    {"bubble_game", Steady::Tour, {}, nullptr},
    {"jelly_game", Steady::Tour, {}, &holdJellies},
};

SteadyPlay playOf(const bench::ScreenRow& row) {
  for (const SteadyPlay& play : kPlays) {
    if (std::string(play.row) == row.name) return play;
  }
  return {row.name, Steady::Idle, {}, nullptr};
}

// The seeds of the game's draws each row is walked with (on seed 9 the race's first watch is
// met in the count).
constexpr unsigned kFirstSeed = 1;
constexpr unsigned kSeeds = 9;

constexpr int kWarmUpFrames = 16 * 60;
constexpr int kCountedFrames = 16 * 60;
constexpr float kCircleRadius = 40;
constexpr long kRockFrames = 90;
constexpr float kRockTilt = 0.1f;
constexpr double kReadingsPerSecond = 50;
// The race's lane buttons, where its tour taps them, and the frames between two lane changes.
constexpr Vec2 kUpButton{160, 210};
constexpr Vec2 kDownButton{634, 210};
constexpr long kLaneFrames = 120;

// The frame of the mini-game the scene shows, or null (a menu or an activity).
const MiniGameFrame* miniGameFrame(const Node* scene) {
  if (!scene) return nullptr;
  for (Node* child : scene->getChildren()) {
    if (auto* g = dynamic_cast<FallDown*>(child)) return &g->frame;
    if (auto* g = dynamic_cast<SumOn_Playarea*>(child)) return &g->frame;
    if (auto* g = dynamic_cast<Bicycle_Playarea*>(child)) return &g->frame;
    if (auto* g = dynamic_cast<Bubblel_Shooter*>(child)) return &g->frame;
    if (auto* g = dynamic_cast<JumpingPig_Playarea*>(child)) return &g->frame;
    if (auto* g = dynamic_cast<ShootTheJelly_Playarea*>(child)) return &g->frame;
  }
  return nullptr;
}

// The shell's side of a tour: the held tilt; shots and quitting are not wanted here.
class HeldTilt : public desktop::ScriptEffects {
 public:
  void setTilt(Vec2 tilt) override { held = tilt; }
  void saveShot(const std::string&) override {}
  void quit() override {}
  Vec2 held;
};

using RowAndSeed = std::tuple<bench::ScreenRow, unsigned>;

class SteadyFrames : public ::testing::TestWithParam<RowAndSeed> {
 protected:
  SteadyFrames() { h.setTextureSource(&pictures); }

  // The tour's commands, or a failure.
  ::testing::AssertionResult readTour(const bench::ScreenRow& row) {
    const std::string file = std::string(SK_SOURCE_DIR) + "/tests/tours/" + row.tour + ".txt";
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    desktop::ScriptParseResult parsed = desktop::parseScript(text.str(), file);
    if (!parsed.ok) return ::testing::AssertionFailure() << "cannot read " << file;
    commands = std::move(parsed.commands);
    for (const desktop::ScriptCommand& c : commands) {
      if (c.kind == desktop::ScriptCommand::Kind::Shot && c.name == row.shot) {
        shotFrame = desktop::frameAtTime(c.time);
      }
    }
    if (shotFrame < 0) return ::testing::AssertionFailure() << file << " has no " << row.shot;
    return ::testing::AssertionSuccess();
  }

  // The input of frame `f` (the tour's before the shot, the steady play's after it) and the
  // accelerometer's readings; then the frame itself, its allocations counted.
  long frame(desktop::ScriptPlayer& player, const SteadyPlay& play, long f,
             bool keepStack = false) {
    Director& director = h.director();
    if (f < shotFrame || play.input == Steady::Tour) player.playFrame(f, sink, tilt);
    if (play.hold && h.runningScene()) play.hold(*h.runningScene());
    if (f >= shotFrame && play.input == Steady::Rocking) {
      const bool right = (f - shotFrame) / kRockFrames % 2 == 0;
      tilt.held = Vec2(right ? kRockTilt : -kRockTilt, 0);
    }
    if (f >= shotFrame && play.input == Steady::Lanes) {
      const Vec2 button = (f - shotFrame) / kLaneFrames % 2 == 0 ? kUpButton : kDownButton;
      if ((f - shotFrame) % kLaneFrames == 0) {
        director.queueTouchBegan(kFinger, h.toView(button.x, button.y));
      } else if ((f - shotFrame) % kLaneFrames == 1) {
        director.queueTouchEnded(kFinger, h.toView(button.x, button.y));
      }
    }
    if (f >= shotFrame && play.input == Steady::Finger) {
      const float angle = static_cast<float>(f - shotFrame) * 0.1f;
      const Vec2 p = play.at + Vec2(std::cos(angle), std::sin(angle)) * kCircleRadius;
      if (f == shotFrame) {
        director.queueTouchBegan(kFinger, h.toView(p.x, p.y));
      } else {
        director.queueTouchMoved(kFinger, h.toView(p.x, p.y));
      }
    }
    accelerometer.advance(test::Harness::kFrame, [&](double timestamp) {
      const float z =
          -std::sqrt(std::max(0.0f, 1 - tilt.held.x * tilt.held.x - tilt.held.y * tilt.held.y));
      director.queueAcceleration(tilt.held.x, tilt.held.y, z, timestamp);
    });
    // The home screen asks the host to hide its button every frame: the test's recording
    // bridge keeps each call, so its record is emptied (keeping its room) to count the game's
    // own allocations only.
    h.bridge().clear();
    if (keepStack) allocation_test::keepFirstStack();
    const long before = allocation_test::allocationCount();
    h.step();
    return allocation_test::allocationCount() - before;
  }

  static constexpr int kFinger = 1;
  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
  std::vector<desktop::ScriptCommand> commands;
  long shotFrame = -1;
  desktop::DirectorInputSink sink{h.director()};
  HeldTilt tilt;
  desktop::AccelerationClock accelerometer{kReadingsPerSecond};

  allocation_test::QuietPlay quiet{std::get<1>(GetParam())};
};

TEST_P(SteadyFrames, AllocateNothingWithTheirEvents) {
  const bench::ScreenRow& row = std::get<0>(GetParam());
  const SteadyPlay play = playOf(row);
  ASSERT_TRUE(readTour(row));
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  h.step();  // the launch's frame
  desktop::TouchIds ids;
  desktop::ScriptPlayer player(commands, h.director(), ids);
  auto over = [this] {
    const MiniGameFrame* game = miniGameFrame(h.runningScene());
    return game && game->isOver();
  };
  long f = 1;
  const long warmUpEnd = shotFrame + kWarmUpFrames;
  for (; f < warmUpEnd && !over(); ++f) frame(player, play, f);
  ASSERT_FALSE(over()) << "the game ended before the count";
  const Node* screen = h.runningScene();
  long allocations = 0;
  int allocatingFrames = 0;
  int counted = 0;
  long firstAllocatingFrame = -1;
  for (; counted < kCountedFrames && !over(); ++counted, ++f) {
    // The call stack kept is that of the first frame found allocating.
    const long made = frame(player, play, f, firstAllocatingFrame < 0);
    if (made == 0) continue;
    allocations += made;
    ++allocatingFrames;
    if (firstAllocatingFrame < 0) firstAllocatingFrame = counted;
  }
  EXPECT_EQ(allocations, 0) << allocatingFrames << " of " << counted
                            << " steady frames allocated, the first " << firstAllocatingFrame
                            << " frames into the count; its first allocation's call stack:";
  if (firstAllocatingFrame >= 0) allocation_test::printKeptStack();
  EXPECT_EQ(h.runningScene(), screen) << "the screen changed during the count";
  EXPECT_EQ(counted, kCountedFrames) << "the game ended in the count";
}

INSTANTIATE_TEST_SUITE_P(Screens, SteadyFrames,
                         ::testing::Combine(::testing::ValuesIn(bench::kScreenRows),
                                            ::testing::Range(kFirstSeed, kFirstSeed + kSeeds)),
                         [](const ::testing::TestParamInfo<RowAndSeed>& info) {
                           return test::caseName(std::get<0>(info.param).name) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
