/*
 * Checks the node tree: draw order, lookup by tag, transforms through nested parents, sprite
 * sizes, and what removal does to running actions. Each test builds its own Harness and scene,
 * steps frames where drawing or time matters, and then reads the nodes or the renderer's quad
 * count. The window is 768 by 1024, and the expected corners and layer sizes rest on that.
 */
#include <gtest/gtest.h>

#include "stagekit/ActionInterval.h"
#include "stagekit/Layer.h"
#include "stagekit/Node.h"
#include "stagekit/Sprite.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// Records the order in which nodes draw, by tag.
class Marker : public Node {
 public:
  SK_CREATE_FUNC(Marker)
  static inline std::vector<int>* sink = nullptr;
  // Writes to a sink shared by all markers and stays silent while it is null, so a test has to set
  // it before stepping.
  void draw(Renderer&, const AffineTransform&) override {
    if (sink) sink->push_back(getTag());
  }
};

Marker* marker(int tag) {
  Marker* m = Marker::create();
  m->setTag(tag);
  return m;
}

TEST(SceneGraph, ChildrenDrawByZThenArrivalNegativeZBeforeTheParent) {
  Harness h;
  std::vector<int> order;
  // The sink points at a local vector, so it is set back to null after the step, before the vector
  // goes out of scope.
  Marker::sink = &order;
  Marker* root = marker(0);
  h.runScene(root);
  root->addChild(marker(1), 0);
  root->addChild(marker(2), -1);
  root->addChild(marker(3), 5);
  root->addChild(marker(4), 0);
  Node* moved = marker(5);
  root->addChild(moved, 0);
  root->addChild(marker(6), -1);
  root->getChildByTag(1)->setLocalZOrder(0);  // re-set on a live child: goes after its equals
  h.step();
  Marker::sink = nullptr;
  // Tags 2 and 6 at z -1 come before the root 0. At z 0 the arrivals were 1, 4, 5, but setting the
  // order of 1 again moved it to the end of them; 3 at z 5 is last.
  EXPECT_EQ(order, (std::vector<int>{2, 6, 0, 4, 5, 1, 3}));
}

TEST(SceneGraph, TagsAreNotUniqueAndTheFirstAddedWins) {
  Harness h;
  Node* root = Node::create();
  h.runScene(root);
  Node* first = Node::create();
  root->addChild(Node::create(), 9, 1);
  root->addChild(first, -3, 7);
  // Shares tag 7 but has the lower z, so it would draw first. That the lookup still gives the
  // other node shows that arrival counts, not draw order.
  root->addChild(Node::create(), -5, 7);
  EXPECT_EQ(root->getChildByTag(7), first);
  EXPECT_EQ(root->getChildByTag(8), nullptr);
}

TEST(SceneGraph, BoundingBoxesAndConversionsThroughRotatedScaledParents) {
  Harness h;
  h.textures().setSize("box.png", Size(40, 20));
  Layer* layer = Layer::create();
  h.runScene(layer);
  Node* parent = Node::create();
  parent->setPosition(Vec2(100, 100));
  parent->setRotation(90);  // clockwise on screen
  parent->setScale(2);
  layer->addChild(parent);
  Sprite* sprite = Sprite::create("box.png");
  sprite->setPosition(Vec2(10, 0));
  parent->addChild(sprite);

  // In the parent: centred at (10, 0), 40 x 20.
  const Rect box = sprite->getBoundingBox();
  // The centre at x 10 less half the width of 40 gives -10; the centre at y 0 plus half the height
  // of 20 gives 10.
  EXPECT_FLOAT_EQ(box.getMinX(), -10);
  EXPECT_FLOAT_EQ(box.getMaxY(), 10);
  // Parent +x points down the screen after a clockwise quarter turn, doubled.
  const Vec2 world = sprite->convertToWorldSpaceAR(Vec2::ZERO);
  // The sprite's anchor at (10, 0) is doubled to (20, 0), turned clockwise to (0, -20) and moved
  // by (100, 100), which gives (100, 80).
  EXPECT_NEAR(world.x, 100, 1e-3);
  EXPECT_NEAR(world.y, 80, 1e-3);
  // And back: a world point maps into the sprite's own space.
  const Vec2 corner = sprite->convertToNodeSpace(sprite->convertToWorldSpace(Vec2(40, 20)));
  EXPECT_NEAR(corner.x, 40, 1e-3);
  EXPECT_NEAR(corner.y, 20, 1e-3);

  // A layer rotates about its centre and its position is its lower-left corner.
  layer->setRotation(180);
  // Half a turn about the centre (384, 512) carries the lower-left corner to the upper-right one,
  // (768, 1024).
  EXPECT_NEAR(layer->convertToWorldSpace(Vec2(0, 0)).x, 768, 1e-3);
  EXPECT_NEAR(layer->convertToWorldSpace(Vec2(0, 0)).y, 1024, 1e-3);
}

TEST(SceneGraph, ZeroScaleAndFarParkingAreHarmless) {
  Harness h;
  Layer* layer = Layer::create();
  h.runScene(layer);
  Sprite* sprite = Sprite::create("any.png");
  layer->addChild(sprite);
  sprite->setPosition(Vec2(200, 200));
  sprite->setScale(0);
  // At scale 0 the box has no area, so it must not contain even the point it sits on.
  EXPECT_FALSE(sprite->getBoundingBox().containsPoint(Vec2(200, 200)));
  sprite->setScale(1);
  // Above 16777216 neighbouring floats are 2 apart. This y is even and so is held exactly, and the
  // box must still contain its own position.
  sprite->setPosition(Vec2(12132132, 23232324));
  EXPECT_TRUE(sprite->getBoundingBox().containsPoint(Vec2(12132132, 23232324)));
  EXPECT_FALSE(sprite->getBoundingBox().intersectsRect(Rect(0, 0, 768, 1024)));
  h.step();
}

TEST(SceneGraph, SpritesTakeTheSizeOfTheirPictureAndMissingOnesStillExist) {
  Harness h;
  h.textures().setSize("big.png", Size(300, 200));
  h.textures().setMissing("gone.png", Size(32, 32));
  Sprite* sprite = Sprite::create("big.png");
  EXPECT_EQ(sprite->getContentSize(), Size(300, 200));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  sprite->setTexture("gone.png");
  // A missing picture has a size too, which the sprite takes, and asking for it logs one error.
  EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
  EXPECT_EQ(h.log().errors().size(), 1u);
  EXPECT_EQ(Sprite::create()->getContentSize(), Size::ZERO);
}

TEST(SceneGraph, CleanupStopsTimersAndActionsWithoutCleanupTheyWait) {
  Harness h;
  Node* root = Node::create();
  h.runScene(root);
  Node* kept = Node::create();
  Node* cleaned = Node::create();
  // The parent lets go of both nodes below, so these references keep them alive for the checks
  // that follow.
  RefPtr<Node> holdKept(kept), holdCleaned(cleaned);
  for (Node* n : {kept, cleaned}) {
    root->addChild(n);
    n->scheduleUpdate();
    n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  }
  // Half of the one-second move is done, so both nodes stand at x 30 when they are taken out.
  h.advanceFrames(30);
  root->removeChild(kept, false);
  root->removeChild(cleaned, true);
  EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
  h.advanceFrames(30);
  EXPECT_NEAR(kept->getPositionX(), 30, 1e-3);  // not running: waits
  // Back in the tree, the kept node runs the half second it had left and ends at 60. The cleaned
  // one lost its move and stays at 30.
  root->addChild(kept);
  h.advanceFrames(30);
  EXPECT_NEAR(kept->getPositionX(), 60, 1e-3);
  EXPECT_NEAR(cleaned->getPositionX(), 30, 1e-3);
}

TEST(SceneGraph, LayerColorDrawsNothingWhenFullyTransparent) {
  Harness h;
  Layer* root = Layer::create();
  h.runScene(root);
  LayerColor* clear = LayerColor::create(Color4B{0, 0, 0, 0});
  LayerColor* dim = LayerColor::create(Color4B{0, 0, 0, 128});
  root->addChild(clear);
  root->addChild(dim);
  h.step();
  // Two colour layers are in the scene but only the one with alpha 128 makes a quad; the one with
  // alpha 0 is skipped.
  EXPECT_EQ(h.renderer().getQuadCount(), 1u);
  EXPECT_EQ(clear->getContentSize(), Size(768, 1024));
}

}  // namespace
