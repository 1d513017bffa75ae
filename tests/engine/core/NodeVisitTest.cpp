#include <gtest/gtest.h>

#include <vector>

#include "stagekit/Layer.h"
#include "stagekit/Renderer.h"
#include "stagekit/Sprite.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// Keeps every quad it is given with its blend function.
class QuadRecorder : public Renderer {
 public:
  struct Drawn {
    Quad quad;
    BlendFunc blend;
  };
  void drawQuads(const Texture*, const Quad* quads, std::size_t count, BlendFunc blend) override {
    for (std::size_t i = 0; i < count; ++i) drawn.push_back({quads[i], blend});
  }
  std::vector<Drawn> drawn;
};

// visit() with no arguments is how screens draw nodes into a canvas: through the director's
// renderer, the node's own transform applying and its ancestors' not.
TEST(NodeVisit, DrawsTheSubtreeInItsParentsSpaceThroughTheDirectorsRenderer) {
  Harness h;
  QuadRecorder recorder;
  h.setRenderer(&recorder);
  h.textures().setSize("brush.png", Size(10, 20));
  Layer* screen = Layer::create();
  h.runScene(screen);
  Node* holder = Node::create();
  holder->setPosition(1000, 1000);  // an ancestor's move is not part of the drawing
  screen->addChild(holder);
  Sprite* brush = Sprite::create("brush.png");
  brush->setPosition(100, 200);
  brush->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
  Sprite* dot = Sprite::create("brush.png");
  dot->setPosition(5, 10);  // the brush's centre, in the brush's space
  brush->addChild(dot);
  holder->addChild(brush);

  recorder.drawn.clear();
  brush->visit();
  ASSERT_EQ(recorder.drawn.size(), 2u);
  const Quad& own = recorder.drawn[0].quad;
  EXPECT_FLOAT_EQ(own.bl.position.x, 95);
  EXPECT_FLOAT_EQ(own.bl.position.y, 190);
  EXPECT_FLOAT_EQ(own.tr.position.x, 105);
  EXPECT_FLOAT_EQ(own.tr.position.y, 210);
  EXPECT_EQ(recorder.drawn[0].blend, (BlendFunc{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA}));
  EXPECT_FLOAT_EQ(recorder.drawn[1].quad.bl.position.x, 95);  // the child follows its parent

  // A node outside the scene (a stamp made for one dab) draws the same way; a hidden one not.
  Sprite* stamp = Sprite::create("brush.png");
  stamp->setPosition(50, 50);
  recorder.drawn.clear();
  stamp->visit();
  ASSERT_EQ(recorder.drawn.size(), 1u);
  EXPECT_FLOAT_EQ(recorder.drawn[0].quad.bl.position.x, 45);
  stamp->setVisible(false);
  recorder.drawn.clear();
  stamp->visit();
  EXPECT_TRUE(recorder.drawn.empty());
  h.setRenderer(nullptr);
}

}  // namespace
