// A whole run of each game that brings new objects builds nothing once under way: its ledges,
// pickups, tiles, hurdles, watches, arrows, balloons, shots, jellies and bullets come from what
// the game made with itself, enough for the last second of a run kept going as long as it can
// go (the countdown's 60 s), not only for the stretch the screen test counts. The game is
// opened straight, its how-to-play off, on the real asset pack with the null renderer and the
// fixed 1/60 s clock, and kept in play by a hand that never tires: the falling game's character
// held in the middle of the screen, a shot at every reload, a stream of bullets with every
// jelly held above the loss line, the race left to itself. After the warm-up that holds each of
// the game's first events, every frame up to the run's end must allocate nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <box2d/box2d.h>

#include "AllocationCount.h"
#include "QuietPlay.h"
#include "core/PersistentKeys.h"
#include "minigames/balloons/Bubblel_Shooter.h"
#include "minigames/bicycle/Bicycle_Playarea.h"
#include "minigames/falling/FallDown.h"
#include "minigames/jelly/JellyShooterLayout.h"
#include "minigames/jelly/ShootTheJelly_Playarea.h"
#include "stagekit/Director.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"
#include "support/CaseName.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

constexpr int kWarmUpFrames = 16 * 60;
// A run lasts the countdown's 60 s; the count must reach its last seconds.
constexpr int kLeastFrames = 58 * 60;
constexpr int kMostFrames = 120 * 60;

// One game: how to open it, and the hand that keeps it in play before frame `f`.
struct GameRun {
  const char* name;
  const BoolKey* help;
  Scene* (*scene)();
  std::function<void(Node& game, Director& director, test::Harness& h, long f)> keep;
};

void PrintTo(const GameRun& run, std::ostream* out) {
  *out << run.name;
}

const GameRun kRuns[] = {
    {"falling_game", &PersistentKeys::FallDownHelp, &FallDown::scene,
     [](Node& node, Director&, test::Harness&, long) {
       auto& game = static_cast<FallDown&>(node);
       const float y = game.windowSize.height / 2 - game.getPositionY();
       game.characterBody->SetTransform(b2Vec2(384.0f / 32, y / 32), 0);
       game.characterBody->SetLinearVelocity(b2Vec2(0, 0));
     }},
    {"bubble_game", &PersistentKeys::BubbleHelp, &Bubblel_Shooter::scene,
     [](Node&, Director& director, test::Harness& h, long f) {
       // A finger tapping every other frame, up and to the right: a shot as soon as the bow
       // is loaded again; balloons rise through its line.
       if (f % 2 == 0) {
         director.queueTouchBegan(1, h.toView(600, 500));
       } else {
         director.queueTouchEnded(1, h.toView(600, 500));
       }
     }},
    {"jelly_game", &PersistentKeys::ShootJellyHelp, &ShootTheJelly_Playarea::scene,
     [](Node& node, Director& director, test::Harness& h, long f) {
       auto& game = static_cast<ShootTheJelly_Playarea&>(node);
       // One finger down and moving over the firing band all run: a stream of bullets.
       const Vec2 at(384 + static_cast<float>(f % 2), 600);
       if (f == 0) {
         director.queueTouchBegan(1, h.toView(at.x, at.y));
       } else {
         director.queueTouchMoved(1, h.toView(at.x, at.y));
       }
       for (int tag = JellyShooterLayout::kFirstJellyTag; tag < game.jellyTag; ++tag) {
         Node* jelly = game.getChildByTag(tag);
         if (jelly && jelly->getPositionY() < 500) jelly->setPositionY(1000);
       }
     }},
    {"bicycle_game", &PersistentKeys::BicycleHelp, &Bicycle_Playarea::scene,
     [](Node&, Director&, test::Harness&, long) {}},
};

class WholeRun : public ::testing::TestWithParam<GameRun> {
 protected:
  WholeRun() { h.setTextureSource(&pictures); }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;

  allocation_test::QuietPlay quiet{1};
};

const MiniGameFrame* frameOf(Node* game) {
  if (auto* g = dynamic_cast<FallDown*>(game)) return &g->frame;
  if (auto* g = dynamic_cast<Bubblel_Shooter*>(game)) return &g->frame;
  if (auto* g = dynamic_cast<ShootTheJelly_Playarea*>(game)) return &g->frame;
  if (auto* g = dynamic_cast<Bicycle_Playarea*>(game)) return &g->frame;
  return nullptr;
}

TEST_P(WholeRun, BuildsNothingOnceUnderWayToItsEnd) {
  const GameRun& run = GetParam();
  run.help->write(false);
  h.runScene(run.scene());
  Node* game = h.runningScene()->getChildren().front();
  const MiniGameFrame* frame = frameOf(game);
  ASSERT_NE(frame, nullptr);
  Director& director = h.director();
  long f = 0;
  auto step = [&] {
    run.keep(*game, director, h, f++);
    h.bridge().clear();
    const long before = allocation_test::allocationCount();
    h.step();
    return allocation_test::allocationCount() - before;
  };
  while (f < kWarmUpFrames && !frame->isOver()) step();
  ASSERT_FALSE(frame->isOver()) << "the run ended in the warm-up";
  long allocations = 0;
  long firstAllocating = -1;
  while (f < kMostFrames && !frame->isOver()) {
    if (firstAllocating < 0) allocation_test::keepFirstStack();
    const long made = step();
    // The frame that ends the run brings the game-over panel: the end of play, not play.
    if (made == 0 || frame->isOver()) continue;
    allocations += made;
    if (firstAllocating < 0) firstAllocating = f;
  }
  EXPECT_EQ(allocations, 0) << "the first at frame " << firstAllocating << " of the run; its "
                            << "first allocation's call stack:";
  if (firstAllocating >= 0) allocation_test::printKeptStack();
  EXPECT_GE(f, kLeastFrames) << "the run ended too soon";
}

INSTANTIATE_TEST_SUITE_P(Games, WholeRun, ::testing::ValuesIn(kRuns),
                         test::caseNameOf(&GameRun::name));

}  // namespace
