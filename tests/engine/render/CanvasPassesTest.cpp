#include <gtest/gtest.h>

#include "RenderSceneFixture.h"
#include "stagekit/Layer.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// The lens look: every frame a window-sized canvas is cleared to black, gets a snapshot of the
// backdrop, then an erasing mask punches a hole in it; on screen the same mask blacks out what
// lies under it and a picture between mask and canvas shows through the hole.
TEST_F(RenderSceneTest, CanvasPassesPunchAHoleThatShowsThePictureBelow) {
  Layer* screen = Layer::create();
  scene_->addChild(screen);
  Sprite* backdrop = Sprite::create(writePicture("garden.png", 768, 1024, 0x00FF00FF));
  backdrop->setPosition(384, 512);
  screen->addChild(backdrop, 7);
  const BlendFunc erase{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};
  Sprite* mask = Sprite::create(writePicture("hole.png", 100, 100, 0x000000FF));
  mask->setPosition(200, 200);
  mask->setBlendFunc(erase);
  screen->addChild(mask, 21);
  Sprite* below = Sprite::create(writePicture("bones.png", 100, 100, 0xFFFFFFFF));
  below->setPosition(200, 200);
  screen->addChild(below, 22);
  RenderTexture* canvas = RenderTexture::create(768, 1024);
  ASSERT_NE(canvas, nullptr);
  canvas->setPosition(384, 512);
  canvas->getSprite()->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
  screen->addChild(canvas, 23);

  screen->schedule(
      [&](float) {
        canvas->clear(0, 0, 0, 1);
        canvas->begin();
        backdrop->visit();
        canvas->end();
        canvas->begin();
        director_->getRenderer()->setColorMask(true, true, true, true);
        mask->visit();
        canvas->end();
      },
      "lens");

  frame();  // the pass runs in this frame's timers, before the drawing
  RefPtr<Image> shot = frame();
  EXPECT_EQ(at(*shot, 200, 200), 0xFFFFFFFFu);  // through the hole: the picture below
  EXPECT_EQ(at(*shot, 400, 400), 0x00FF00FFu);  // elsewhere: the snapshot of the backdrop
  RefPtr<Image> inside = canvas->newImage();
  EXPECT_EQ(at(*inside, 200, 200), 0x00000000u);  // the canvas itself is clear in the hole

  mask->setPosition(600, 800);  // the hole follows the mask on the next frame
  shot = frame();
  EXPECT_EQ(at(*shot, 200, 200), 0x00FF00FFu);
  EXPECT_EQ(at(*shot, 600, 800) >> 8, 0u);  // nothing below there: the mask's black
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
}

}  // namespace
