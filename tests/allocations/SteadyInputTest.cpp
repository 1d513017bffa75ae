// Input a player keeps up every frame (a finger moving, another tapping, the accelerometer's
// readings) is dispatched without allocating once warmed up: a scene of layers, two touch
// listeners in front of one another (the front one claims each finger without swallowing it)
// and two accelerometer listeners, on the fixed clock.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCount.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Layer.h"
#include "support/Harness.h"

using namespace stagekit;

namespace {

TEST(SteadyInput, AMovingFingerTapsAndTiltsAllocateNothingOnceWarm) {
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
  int taps = 0;
  int readings = 0;
  for (Layer* layer : {layers[2], layers[6]}) {
    EventListenerTouchOneByOne* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    touches->onTouchMoved = [&moves](Touch*, Event*) { ++moves; };
    touches->onTouchEnded = [&taps](Touch*, Event*) { ++taps; };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, layer);
    dispatcher->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&readings](Acceleration*, Event*) { ++readings; }),
        layer);
  }
  Director& director = h.director();
  director.queueTouchBegan(1, h.toView(300, 300));
  // Finger 1 moves every frame; finger 2 taps, down one frame and up the next.
  auto frame = [&](int n) {
    director.queueTouchMoved(1, h.toView(300 + static_cast<float>(n % 50), 300));
    if (n % 2 == 0) {
      director.queueTouchBegan(2, h.toView(200, 200));
    } else {
      director.queueTouchEnded(2, h.toView(200, 200));
    }
    director.queueAcceleration(0.1, -0.2, -1, h.elapsed());
    h.step();
  };
  for (int n = 0; n < 30; ++n) frame(n);
  const long before = allocation_test::allocationCount();
  for (int n = 30; n < 150; ++n) frame(n);
  EXPECT_EQ(allocation_test::allocationCount() - before, 0);
  EXPECT_EQ(moves, 2 * 150);  // both claimants heard every move of finger 1
  EXPECT_EQ(taps, 2 * 75);    // and every tap's end
  EXPECT_EQ(readings, 2 * 150);
}

}  // namespace
