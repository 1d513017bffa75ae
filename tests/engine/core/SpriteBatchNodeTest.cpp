/*
 * Checks a batch node that draws sprites sharing one texture. Each test builds a Harness, which
 * gives access to the texture source, log and renderer, and creates batches by picture name. The
 * first test fills batches and counts quads after one step; the second takes away first the
 * picture, then the whole texture source, and still expects a batch back.
 */
#include <gtest/gtest.h>

#include "stagekit/Layer.h"
#include "stagekit/Sprite.h"
#include "stagekit/SpriteBatchNode.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// Background tiles: sprites made from the batch's texture, added to it and drawn with it.
TEST(SpriteBatchNode, HoldsSpritesMadeFromItsPicture) {
  Harness h;
  h.textures().setSize("tile.png", Size(768, 2048));
  Layer* screen = Layer::create();
  h.runScene(screen);
  SpriteBatchNode* batch = SpriteBatchNode::create("tile.png", 200);
  ASSERT_NE(batch, nullptr);
  ASSERT_NE(batch->getTexture(), nullptr);
  EXPECT_EQ(batch->getTexture()->getName(), "tile.png");
  EXPECT_EQ(batch->getCapacity(), 200u);
  EXPECT_EQ(batch->getAnchorPoint(), Vec2::ZERO);
  EXPECT_EQ(batch->getContentSize(), Size::ZERO);
  screen->addChild(batch);

  for (int i = 0; i < 3; ++i) {
    Sprite* tile = Sprite::createWithTexture(batch->getTexture());
    // The tiles sit at y 512, -1536 and -3584, one tile height apart, so they meet edge to edge.
    tile->setPosition(384, 512 - 2048.0f * i);
    batch->addChild(tile);
  }
  EXPECT_EQ(batch->getChildrenCount(), 3u);
  EXPECT_EQ(static_cast<Sprite*>(batch->getChildren()[2])->getContentSize(), Size(768, 2048));
  // Quads are counted by drawing, so the running scene needs a step before the count is read.
  h.step();
  EXPECT_EQ(h.renderer().getQuadCount(), 3u);
  EXPECT_EQ(h.textures().requestCount("tile.png"), 1);  // one picture for every tile

  // A batch may outgrow its capacity, and capacity 0 takes the default.
  SpriteBatchNode* small = SpriteBatchNode::create("tile.png", 1);
  small->addChild(Sprite::createWithTexture(small->getTexture()));
  small->addChild(Sprite::createWithTexture(small->getTexture()));
  EXPECT_EQ(small->getChildrenCount(), 2u);
  EXPECT_EQ(SpriteBatchNode::create("tile.png", 0)->getCapacity(),
            SpriteBatchNode::kDefaultCapacity);
}

TEST(SpriteBatchNode, AMissingPictureStillGivesABatch) {
  Harness h;
  h.textures().setMissing("gone.png");
  SpriteBatchNode* batch = SpriteBatchNode::create("gone.png");
  ASSERT_NE(batch, nullptr);
  ASSERT_NE(batch->getTexture(), nullptr);
  EXPECT_TRUE(batch->getTexture()->isPlaceholder());

  h.director().setTextureSource(nullptr);  // no source: a batch without a picture, one error
  // Clearing here leaves just the errors of the next create to be counted, whatever the missing
  // picture logged.
  h.log().clear();
  SpriteBatchNode* bare = SpriteBatchNode::create("tile.png");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->getTexture(), nullptr);
  EXPECT_EQ(h.log().errors().size(), 1u);
}

}  // namespace
