// Input a player keeps up every frame (a finger moving, the accelerometer's readings) is
// dispatched without allocating once warmed up: a scene of layers, two touch listeners in
// front of one another (the front one claims the finger without swallowing it) and two
// accelerometer listeners, on the fixed clock.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCount.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Layer.h"
#include "support/Harness.h"

using namespace stagekit;

namespace {

TEST(SteadyInput, AMovingFingerAndTiltsAllocateNothingOnceWarm) {
  test::Harness h;
  Layer* root = Layer::create();
  h.runScene(root);
  std::vector<Layer*> layers;
  for (int i = 0; i < 8; ++i) {
    layers.push_back(Layer::create());
    root->addChild(layers.back(), i % 3 - 1);
  }
  EventDispatcher* dispatcher = h.director().getEventDispatcher();
  int moves = 0;
  int readings = 0;
  for (Layer* layer : {layers[2], layers[6]}) {
    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    touches->onTouchMoved = [&moves](Touch*, Event*) { ++moves; };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, layer);
    dispatcher->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&readings](Acceleration*, Event*) { ++readings; }),
        layer);
  }
  Director& director = h.director();
  director.queueTouchBegan(1, h.toView(300, 300));
  auto frame = [&](int n) {
    director.queueTouchMoved(1, h.toView(300 + static_cast<float>(n % 50), 300));
    director.queueAcceleration(0.1, -0.2, -1, h.elapsed());
    h.step();
  };
  for (int n = 0; n < 30; ++n) frame(n);
  const long before = allocation_test::allocationCount();
  for (int n = 30; n < 150; ++n) frame(n);
  EXPECT_EQ(allocation_test::allocationCount() - before, 0);
  EXPECT_EQ(moves, 2 * 150);  // both claimants heard every move
  EXPECT_EQ(readings, 2 * 150);
}

}  // namespace
