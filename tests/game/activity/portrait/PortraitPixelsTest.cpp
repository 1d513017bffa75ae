// The portrait's painting drawn by the off-screen GL renderer with the real asset pack, over a
// plain blue capture: each pen's stroke lands in its canvas in its colour, the eraser clears
// both canvases, a sticker stamps, a move that does not move still dabs, and the picture that
// Next saves (and the finished picture shows) holds the capture and the paint without buttons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "activity/portrait/Design_Portrait.h"
#include "activity/finished/GameCompliteScreen.h"
#include "activity/frame/ScreenCapture.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Image.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"
#include "stagekit/Touch.h"
#include "support/GameGlobals.h"
#include "support/ServicesFixture.h"

using namespace stagekit;
namespace L = PortraitLayout;

namespace {

struct Rgba {
  int r, g, b, a;
};
// A pixel at a design point (y up) of an upright picture.
Rgba at(const Image& image, Vec2 p) {
  const uint32_t v =
      image.getPixel(static_cast<int>(p.x), image.getHeight() - 1 - static_cast<int>(p.y));
  return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
          static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

constexpr Vec2 kFrom{200, 500}, kTo{320, 500}, kMiddle{260, 500};

class PortraitPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "GL pictures are not drawn in sanitizer builds";
#endif
    surface_ = GLSurface::create(768, 1024, "portrait", GLSurface::HIDDEN);
    ASSERT_NE(surface_, nullptr) << "no GLES 2 context (set SDL_VIDEODRIVER=offscreen)";
    renderer_ = std::make_unique<GLRenderer>(768, 1024);
    HostBridge::setInstance(&bridge_);
    test::GameGlobalsGuard::setLaunchValues();
    resetActivityProgress();
    writeBlueCapture();
    openPortrait();
  }
  // The capture the portrait opens on: plain opaque blue.
  static void writeBlueCapture() {
    std::vector<uint8_t> blue;
    for (int i = 0; i < 768 * 1024; ++i) blue.insert(blue.end(), {0, 0, 255, 255});
    ASSERT_TRUE(Image::createWithPixels(768, 1024, std::move(blue), true)
                    ->saveToFile(ScreenCapture::filePath()));
  }
  void TearDown() override {
    director_.reset();
    HostBridge::setInstance(nullptr);
  }
  void openPortrait() {
    director_.reset();
    director_ = std::make_unique<Director>();
    director_->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director_->setTextureSource(&pictures_);
    director_->setRenderer(renderer_.get());
    director_->runWithScene(Design_Portrait::scene());
    frames(1);
    portrait_ = dynamic_cast<Design_Portrait*>(director_->getRunningScene()->getChildren().front());
    ASSERT_NE(portrait_, nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director_->step(1.0f / 60);
  }
  void touch(void (Director::*queue)(int, const Vec2&), Vec2 p) {
    (director_.get()->*queue)(1, director_->convertToUI(p));
    frames(1);
  }
  void stroke(Vec2 from, Vec2 to) {
    touch(&Director::queueTouchBegan, from);
    for (int i = 1; i <= 4; ++i) touch(&Director::queueTouchMoved, from + (to - from) * (i / 4.0f));
    touch(&Director::queueTouchEnded, to);
  }
  RefPtr<Image> upper() {
    return portrait_->upperCanvas->newImage();
  }
  RefPtr<Image> lower() {
    return portrait_->lowerCanvas->newImage();
  }
  RefPtr<Image> screen() {
    frames(1);
    std::vector<uint8_t> px = renderer_->readPixels(0, 0, 768, 1024);
    return Image::createWithPixels(768, 1024, std::move(px), true);
  }

  test::GameGlobalsGuard globals_;  // first: restored last
  test::ServicesFixture services_;
  RecordingHostBridge bridge_;
  TextureCache pictures_{{SK_RESOURCES_DIR}};
  std::unique_ptr<GLSurface> surface_;
  std::unique_ptr<GLRenderer> renderer_;
  std::unique_ptr<Director> director_;
  Design_Portrait* portrait_ = nullptr;
};

struct PenCase {
  const char* what;
  // Chooses the pen and colour as the panel's callbacks do.
  void (*choose)(Design_Portrait&);
  Rgba upper;        // the stroke's middle in the upper canvas, as colour and opacity
  bool translucent;  // the highlighter's stroke: see-through, the colour scaled by it
  bool halo;         // the two-colour pen's halo in the lower canvas
};

void expectNear(Rgba got, Rgba want, int tolerance) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
  EXPECT_NEAR(got.a, want.a, tolerance);
}

TEST_F(PortraitPixelsTest, EachPenPaintsItsCanvasInItsColour) {
  const PenCase cases[] = {
      {"the white pencil at the start",
       [](Design_Portrait&) {},
       {255, 255, 255, 255},
       false,
       false},
      {"pencil, dark red",
       [](Design_Portrait& p) { p.Pencil_Color_Menu_Method(p.pencilGrid.items[4]); },
       {206, 0, 0, 255},
       false,
       false},
      {"highlighter, yellow",
       [](Design_Portrait& p) { p.Highlighter_Color_Menu_Method(p.highlighterGrid.items[23]); },
       {255, 255, 0, 255},
       true,
       false},
      {"two-colour: white over a green halo",
       [](Design_Portrait& p) { p.TwoColor_Color_Menu_Method(p.twoColorGrid.items[16]); },
       {255, 255, 255, 255},
       false,
       true},
  };
  for (const PenCase& c : cases) {
    SCOPED_TRACE(c.what);
    openPortrait();
    c.choose(*portrait_);
    frames(70);  // the panel's slide out
    stroke(kFrom, kTo);
    const Rgba stroke = at(*upper(), kMiddle);
    if (c.translucent) {
      EXPECT_GT(stroke.a, 100);
      EXPECT_LT(stroke.a, 230);
      expectNear(stroke,
                 {c.upper.r * stroke.a / 255, c.upper.g * stroke.a / 255,
                  c.upper.b * stroke.a / 255, stroke.a},
                 3);
    } else {
      expectNear(stroke, c.upper, 3);
    }
    const Rgba halo = at(*lower(), kMiddle);
    if (!c.halo) {
      EXPECT_EQ(halo.a, 0);
    } else {
      // The halo is a see-through green: premultiplied, its colour is green scaled by its alpha.
      EXPECT_GT(halo.a, 40);
      EXPECT_EQ(halo.r, 0);
      EXPECT_NEAR(halo.g, halo.a, 3);
    }
    // Nothing lands away from the stroke.
    EXPECT_EQ(at(*upper(), Vec2(600, 200)).a, 0);
  }
}

TEST_F(PortraitPixelsTest, TheRainbowPenStepsItsColourAlongTheStroke) {
  portrait_->Main_Button_Method(portrait_->penButtons[4]);
  portrait_->Pencil_Color_Menu_Method(portrait_->pencilGrid.items[19]);  // red first
  portrait_->Rainbow_Color_Menu_Method(portrait_->rainbowItem);
  frames(70);
  stroke(kFrom, kTo);
  const Rgba early = at(*upper(), {205, 500}), late = at(*upper(), {315, 500});
  EXPECT_GT(late.b, early.b + 60);
  EXPECT_EQ(late.g, 0);
  EXPECT_EQ(late.r, 255);
}

TEST_F(PortraitPixelsTest, TheEraserClearsBothCanvasesAndLeavesThePicture) {
  portrait_->TwoColor_Color_Menu_Method(portrait_->twoColorGrid.items[4]);
  frames(70);
  stroke(kFrom, kTo);
  ASSERT_GT(at(*upper(), kMiddle).a, 200);
  ASSERT_GT(at(*lower(), kMiddle).a, 0);
  portrait_->ParentViewMenu_Method(portrait_->eraserItem);
  stroke(kFrom, kTo);
  EXPECT_EQ(at(*upper(), kMiddle).a, 0);
  EXPECT_EQ(at(*lower(), kMiddle).a, 0);
  const Rgba shown = at(*screen(), kMiddle);
  EXPECT_EQ(shown.b, 255);
  EXPECT_EQ(shown.r, 0);
}

TEST_F(PortraitPixelsTest, AStickerStampsOncePerTouchAndMovingDrawsNothing) {
  portrait_->ParentViewMenu_Method(portrait_->stickerItem);
  frames(70);
  portrait_->Sticker_Method(portrait_->stickerThumbs[3]);
  frames(70);
  ASSERT_FALSE(portrait_->stickerPanel->isVisible());
  touch(&Director::queueTouchBegan, {400, 400});
  touch(&Director::queueTouchMoved, {650, 400});
  touch(&Director::queueTouchEnded, {650, 400});
  EXPECT_GT(at(*upper(), {400, 400}).a, 200);
  EXPECT_EQ(at(*upper(), {650, 400}).a, 0);
  EXPECT_EQ(at(*lower(), {400, 400}).a, 0);
  // The stamp shows only through the canvas: nothing is left in the scene.
  EXPECT_EQ(portrait_->getChildrenCount(), [&] {
    openPortrait();
    return portrait_->getChildrenCount();
  }());
}

TEST_F(PortraitPixelsTest, AMoveThatDoesNotMoveDabsWhereTheFingerIs) {
  RefPtr<Touch> still(Touch::create(1, {500, 300}));
  portrait_->onTouchesMoved(still.get(), nullptr);
  EXPECT_GT(at(*upper(), {500, 300}).a, 200);
}

TEST_F(PortraitPixelsTest, NextSavesThePictureAndPaintWithoutButtonsAndTheFinishedPictureShowsIt) {
  portrait_->Pencil_Color_Menu_Method(portrait_->pencilGrid.items[4]);
  frames(70);
  stroke(kFrom, kTo);
  const Vec2 paintButton = portrait_->paintItem->convertToWorldSpace(Vec2(75, 75));
  const Vec2 settings{670, 960};
  portrait_->frame.Next();
  frames(1);
  auto* finished =
      dynamic_cast<GameCompliteScreen*>(director_->getRunningScene()->getChildren().front());
  ASSERT_NE(finished, nullptr);

  std::string error;
  RefPtr<Image> saved(Image::createFromFile(ScreenCapture::filePath(), &error));
  ASSERT_NE(saved, nullptr) << error;
  expectNear(at(*saved, kMiddle), {206, 0, 0, 255}, 3);
  for (Vec2 button : {paintButton, settings}) expectNear(at(*saved, button), {0, 0, 255, 255}, 0);

  RefPtr<Image> shown = screen();
  expectNear(at(*shown, kMiddle), {206, 0, 0, 255}, 3);
  // The finished picture's share saves it again without its own buttons.
  const Vec2 replay{633, 900};
  ASSERT_NE(at(*shown, replay).b, 255);
  finished->Share();
  RefPtr<Image> shared(Image::createFromFile(ScreenCapture::filePath(), &error));
  ASSERT_NE(shared, nullptr) << error;
  expectNear(at(*shared, replay), {0, 0, 255, 255}, 0);
  expectNear(at(*shared, kMiddle), {206, 0, 0, 255}, 3);
  EXPECT_TRUE(finished->replayItem->isVisible());
  EXPECT_TRUE(finished->shareItem->isVisible());
}

// Next saves the painted picture, never a panel over it: open, or still sliding in.
TEST_F(PortraitPixelsTest, NextLeavesAnOpenOrSlidingPanelOutOfThePicture) {
  struct PanelCase {
    const char* what;
    bool sticker;
    int frames;
  };
  const PanelCase cases[] = {{"paint panel open", false, 70},
                             {"sticker panel open", true, 70},
                             {"sticker panel sliding in", true, 20}};
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.what);
    writeBlueCapture();
    openPortrait();
    frames(130);
    portrait_->ParentViewMenu_Method(c.sticker ? portrait_->stickerItem : portrait_->paintItem);
    frames(c.frames);
    ASSERT_TRUE((c.sticker ? portrait_->stickerPanel : portrait_->paintPanel)->isVisible());
    portrait_->frame.Next();
    std::string error;
    RefPtr<Image> saved(Image::createFromFile(ScreenCapture::filePath(), &error));
    ASSERT_NE(saved, nullptr) << error;
    for (Vec2 p : {Vec2{375, 840}, Vec2{600, 600}, Vec2{381, 199}, Vec2{366, 207}}) {
      expectNear(at(*saved, p), {0, 0, 255, 255}, 0);
    }
  }
}

}  // namespace
