/*
 * Checks how the event dispatcher hands touches, key releases and tilt readings to listeners tied
 * to nodes in a scene. Most tests start a fresh Harness, run a layer, hang named listeners on
 * child nodes through listen(), drive fingers through the harness and compare the log with the
 * exact order expected. The listeners write through a reference to the test's log, so that log has
 * to be alive whenever an event is sent. Which listener is asked first follows from the z order of
 * its node, not from the order of registration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stagekit/EventDispatcher.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// A node with a one-by-one touch listener that writes "<name>:<phase>" to a shared log.
struct Listening {
  Node* node;
  EventListenerTouchOneByOne* listener;
};

// Adds a node to the parent at z and ties a listener to it, so z decides how early the listener is
// asked. Only the began entry carries the touch id; moved and ended entries of two fingers on one
// listener look alike in the log.
Listening listen(Node* parent, int z, const std::string& name, bool claims, bool swallows,
                 std::vector<std::string>& log) {
  Node* node = Node::create();
  parent->addChild(node, z);
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(swallows);
  // The name and the claim flag are copied because the lambda outlives this call; the log is held
  // by reference and stays the caller's.
  l->onTouchBegan = [&log, name, claims](Touch* t, Event*) {
    log.push_back(name + ":began" + std::to_string(t->getId()));
    return claims;
  };
  l->onTouchMoved = [&log, name](Touch*, Event*) { log.push_back(name + ":moved"); };
  l->onTouchEnded = [&log, name](Touch*, Event*) { log.push_back(name + ":ended"); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  // Both pointers are plain and own nothing, so they are good only while the node and its listener
  // live.
  return {node, l};
}

using Log = std::vector<std::string>;

TEST(TouchDispatch, PriorityClaimAndSwallowing) {
  struct Case {
    const char* name;
    bool backClaims, frontClaims, frontSwallows;
    Log expected;
  } cases[] = {
      {"front claims and swallows: back never hears",
       true,
       true,
       true,
       {"front:began0", "front:moved", "front:ended"}},
      {"front claims without swallowing: both claim",
       true,
       true,
       false,
       {"front:began0", "back:began0", "front:moved", "back:moved", "front:ended", "back:ended"}},
      {"front declines: the touch goes on",
       true,
       false,
       true,
       {"front:began0", "back:began0", "back:moved", "back:ended"}},
      {"nobody claims: no moved or ended", false, false, false, {"front:began0", "back:began0"}},
  };
  // Each case gets its own harness and log, so no listener or claimed finger carries over from the
  // case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Log log;
    Layer* layer = Layer::create();
    h.runScene(layer);
    // The back listener swallows in every case, which changes nothing here as no other listener
    // lies behind it. What varies is whether the front one lets the touch through.
    listen(layer, 1, "back", c.backClaims, true, log);
    listen(layer, 2, "front", c.frontClaims, c.frontSwallows, log);
    h.touchDown(10, 10);
    h.touchMove(20, 20);
    h.touchUp(20, 20);
    EXPECT_EQ(log, c.expected);
  }
}

// Asked in the order they are seen, front-most first: children at z >= 0 draw over their
// parent, children at a negative z behind it, so they are asked after it.
TEST(TouchDispatch, ChildrenAboveAreAskedBeforeTheirParentAndChildrenBehindAfterIt) {
  Harness h;
  Log log;
  Layer* layer = Layer::create();
  h.runScene(layer);
  // All four listeners decline, so the touch travels the whole way and the log shows the full
  // order. A claim with swallowing would cut it short.
  Node* parent = listen(layer, 0, "parent", false, false, log).node;
  listen(parent, -1, "behind", false, false, log);
  listen(parent, 0, "level", false, false, log);
  listen(parent, 1, "above", false, false, log);
  h.touchDown(10, 10);
  EXPECT_EQ(log, (Log{"above:began0", "level:began0", "parent:began0", "behind:began0"}));
}

TEST(TouchDispatch, PausedDisabledAndOffSceneListenersAreSkipped) {
  Harness h;
  Log log;
  Layer* layer = Layer::create();
  h.runScene(layer);
  // The paused and the disabled listener lie in front of the live one and would both claim and
  // swallow. If either were asked, its own entries would stand in the log in place of the live
  // ones.
  Listening paused = listen(layer, 3, "paused", true, true, log);
  Listening disabled = listen(layer, 2, "disabled", true, true, log);
  Listening live = listen(layer, 1, "live", true, true, log);
  paused.node->pause();
  disabled.listener->setEnabled(false);
  // This node has no parent to keep it alive, so the test holds a reference of its own while the
  // listener is tied to it.
  RefPtr<Node> loose(Node::create());
  auto* offScene = EventListenerTouchOneByOne::create();
  offScene->onTouchBegan = [&log](Touch*, Event*) {
    log.push_back("loose");
    return true;
  };
  h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(offScene, loose.get());
  h.tap(5, 5);
  EXPECT_EQ(log, (Log{"live:began0", "live:ended"}));
  (void)live;
  // A child of a paused node still hears.
  log.clear();
  // The pause belongs to the one node and is not passed down. The child's parent is at z 3, so the
  // child is asked before the live listener at z 1 and swallows the tap.
  listen(paused.node, 0, "child", true, true, log);
  h.tap(5, 5);
  EXPECT_EQ(log, (Log{"child:began0", "child:ended"}));
}

TEST(TouchDispatch, MultiTouchIdsGoToTheirOwnClaimants) {
  Harness h;
  Log log;
  Layer* layer = Layer::create();
  h.runScene(layer);
  Node* node = Node::create();
  layer->addChild(node);
  auto* l = EventListenerTouchOneByOne::create();
  // Claims finger 1 only, so the moves of finger 0 must not reach the moved callback although both
  // fingers are down.
  l->onTouchBegan = [&log](Touch* t, Event*) { return t->getId() == 1; };
  l->onTouchMoved = [&log](Touch* t, Event*) {
    log.push_back("moved" + std::to_string(t->getId()) + " from " +
                  std::to_string(static_cast<int>(t->getPreviousLocation().x)));
  };
  h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  h.touchDown(10, 10, 0);
  h.touchDown(30, 10, 1);
  h.touchMove(15, 10, 0);
  h.touchMove(40, 10, 1);
  // Finger 1 went down at x 30 and finger 0 has since moved to 15. The previous location must be
  // 30, which shows that each finger keeps its own history.
  EXPECT_EQ(log, (Log{"moved1 from 30"}));
}

// A one-at-a-time listener is passed over for a second finger while it holds one, so the
// second goes on to the listener behind; once the first lifts, the next finger is its again.
TEST(TouchDispatch, AOneTouchListenerIsPassedOverWhileItHoldsAFinger) {
  Harness h;
  Log log;
  Layer* layer = Layer::create();
  h.runScene(layer);
  listen(layer, 0, "back", true, true, log);
  Listening front = listen(layer, 1, "front", true, true, log);
  front.listener->setOneTouchAtATime(true);
  // Finger 1 is claimed by the front listener, so finger 2 goes to the back one. Each ended entry
  // goes to the claimant of that finger, and with finger 1 up the front listener is free to take
  // finger 3.
  h.touchDown(10, 10, 1);
  h.touchDown(20, 10, 2);
  h.touchUp(20, 10, 2);
  h.touchUp(10, 10, 1);
  h.touchDown(10, 10, 3);
  EXPECT_EQ(log, (Log{"front:began1", "back:began2", "back:ended", "front:ended", "front:began3"}));
  // Finger 3 is still down, so the one claim left is its own; fingers 1 and 2 have been let go.
  EXPECT_EQ(front.listener->getClaimedTouchCount(), 1);
}

// Fingers that land together and lift together cost each the same: none looks through the
// others (checked for speed by bench_touches), and the ones not claimed leave nothing behind.
TEST(TouchDispatch, ThousandsOfFingersInOneFrameLeaveNoFingerBehind) {
  Harness h;
  Log log;
  Layer* layer = Layer::create();
  h.runScene(layer);
  // Does not swallow, unlike the front listener, which takes a single finger and swallows it. Of
  // the 5000 fingers, one goes to the front and the other 4999 are claimed here.
  listen(layer, 0, "back", true, false, log);
  Listening front = listen(layer, 1, "front", true, true, log);
  front.listener->setOneTouchAtATime(true);
  const int fingers = 5000;
  // Queued on the director rather than sent with touchDown, so that all the fingers are handled by
  // the one step below.
  for (int id = 0; id < fingers; ++id) h.director().queueTouchBegan(id, h.toView(10, 10));
  h.step();
  EXPECT_EQ(h.director().getEventDispatcher()->getActiveTouchCount(),
            static_cast<std::size_t>(fingers));
  for (int id = 0; id < fingers; ++id) h.director().queueTouchEnded(id, h.toView(10, 10));
  h.step();
  EXPECT_EQ(h.director().getEventDispatcher()->getActiveTouchCount(), 0u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "front:ended"), 1);
  // The two counts add up to 5000: every finger ended exactly once, with the listener that had
  // claimed it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "back:ended"), fingers - 1);
}

TEST(TouchDispatch, RemovingNodesAndListenersDuringDispatchIsSafe) {
  Harness h;
  Log log;
  Layer* layer = Layer::create();
  h.runScene(layer);
  Listening back = listen(layer, 1, "back", true, true, log);
  Node* front = Node::create();
  layer->addChild(front, 2);
  auto* l = EventListenerTouchOneByOne::create();
  // Changes the scene from inside the dispatch: the listener due next, the one now running and a
  // new one in front are all touched in a single call.
  l->onTouchBegan = [&, front](Touch*, Event*) {
    log.push_back("front");
    back.node->removeFromParentAndCleanup(true);  // the next listener's node goes
    front->removeFromParentAndCleanup(true);      // and so does this one's
    listen(layer, 3, "added", true, true, log);   // heard from the next event on
    // Declining lets the touch go on, so an entry from the removed back listener or from the added
    // one would show in the first log if either were asked.
    return false;
  };
  h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, front);
  h.tap(1, 1);
  EXPECT_EQ(log, (Log{"front"}));
  h.tap(1, 1);
  EXPECT_EQ(log, (Log{"front", "added:began0", "added:ended"}));
}

TEST(KeyAndTilt, EveryEnabledKeyListenerHearsAndLayersGetReadings) {
  Harness h;
  Layer* layer = Layer::create();
  h.runScene(layer);
  std::vector<int> keys;
  for (int i = 0; i < 2; ++i) {
    auto* k = EventListenerKeyboard::create();
    // The listener's index is put in the hundreds, so an entry tells who heard the key: 6 is
    // listener 0 with key code 6, while the disabled listener 1 would have written 106.
    k->onKeyReleased = [&keys, i](EventKeyboard::KeyCode code, Event*) {
      keys.push_back(i * 100 + static_cast<int>(code));
    };
    k->setEnabled(i == 0);
    h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(k, layer);
  }
  h.pressBack();
  EXPECT_EQ(keys, (std::vector<int>{6}));

  // Records the x of each reading it is given, to show that readings arrive only while the
  // accelerometer is switched on.
  struct Tilted : Layer {
    SK_CREATE_FUNC(Tilted)
    std::vector<double> xs;
    void onAcceleration(Acceleration* a, Event*) override { xs.push_back(a->x); }
  };
  Tilted* tilted = Tilted::create();
  layer->addChild(tilted);
  h.tilt(0.5, 0, -1);
  tilted->setAccelerometerEnabled(true);
  h.tilt(0.25, 0, -1);
  tilted->setAccelerometerEnabled(false);
  h.tilt(0.75, 0, -1);
  // The 0.5 came before switching on and the 0.75 after switching off, so 0.25 alone is kept. It
  // is exact in binary, so plain equality will do.
  EXPECT_EQ(tilted->xs, (std::vector<double>{0.25}));
}

}  // namespace
