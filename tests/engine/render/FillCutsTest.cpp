// The renderer's fill cuts: quads of pictures are cut to where the picture shows anything, and
// quads under an opaque quad drawn later on the same target are not drawn (or, lying across it,
// drawn only outside it). The window must look as it does with every quad filled whole (largest
// channel difference at most 1), with less fill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderSceneFixture.h"
#include "stagekit/GLTexture.h"
#include "stagekit/Layer.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Sprite.h"

namespace stagekit::test {
namespace {

// A triangle wave from 0 up to `top` and back, one step a unit: smooth, as drawn pictures are.
int wave(int v, int top) {
  const int t = v % (2 * top);
  return t < top ? t : 2 * top - t;
}

// Straight-alpha pixels of a width x height picture that shows only inside `shown` (left, top,
// right, bottom): colours and alpha in gentle slopes (a few steps a pixel, as in drawn pictures;
// between texels far apart in colour the filter's weights round differently wherever a quad's
// corners move), strong up to the edges of that block, so the filter's reach past the last
// visible pixel shows. `solidInside` makes the block's inside opaque (a board with soft edges).
std::vector<uint8_t> marginPixels(int width, int height, PixelRect shown, bool solidInside) {
  std::vector<uint8_t> px(static_cast<std::size_t>(width) * height * 4, 0);
  for (int y = shown.top; y < shown.bottom; ++y) {
    for (int x = shown.left; x < shown.right; ++x) {
      uint8_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
      const int edge =
          std::min({x - shown.left, shown.right - 1 - x, y - shown.top, shown.bottom - 1 - y});
      p[0] = static_cast<uint8_t>(40 + wave(x * 5, 200));
      p[1] = static_cast<uint8_t>(30 + wave(y * 6, 210));
      p[2] = static_cast<uint8_t>(90 + wave((x + y) * 3, 160));
      const int ramp = 190 + edge * 30;
      p[3] = static_cast<uint8_t>(
          std::min(255, solidInside ? ramp : std::min(ramp, 120 + wave(x * 4 + y * 3, 135))));
    }
  }
  return px;
}

class FillCutsTest : public RenderSceneTest {
 protected:
  void TearDown() override {
    gl_->renderer->setFillCutsEnabled(true);
    RenderSceneTest::TearDown();
  }
  std::string savePicture(const std::string& name, int width, int height, std::vector<uint8_t> px) {
    RefPtr<Image> image = Image::createWithPixels(width, height, std::move(px), false);
    EXPECT_TRUE(image->saveToFile(services_->tempDir() + name));
    return name;
  }
  // A picture with transparent margins around a block of pattern.
  std::string marginPicture(const std::string& name, int width, int height, PixelRect shown,
                            bool solidInside = false) {
    return savePicture(name, width, height, marginPixels(width, height, shown, solidInside));
  }
  // A backdrop of stripes, so that anything drawn over it blends with more than one colour.
  void addStripes() {
    for (int i = 0; i < 8; ++i) {
      LayerColor* stripe = LayerColor::create(
          Color4B{static_cast<uint8_t>(30 * i), static_cast<uint8_t>(200 - 20 * i), 120, 255}, 96,
          1024);
      stripe->setPosition(96.0f * i, 0);
      scene_->addChild(stripe, -10);
    }
  }

  struct Drawn {
    RefPtr<Image> window;
    double fill;
    std::size_t quads;
  };
  // One frame with the cuts on or off.
  Drawn draw(bool cuts) {
    gl_->renderer->setFillCutsEnabled(cuts);
    RefPtr<Image> window = frame();
    return {window, gl_->renderer->getFill(), gl_->renderer->getQuadCount()};
  }
};

TEST(PixelCoverage, FindsTheVisibleBoundsAndTheSolidInside) {
  struct Case {
    const char* what;
    int width, height;
    PixelRect shown;  // where pixels are not clear
    uint8_t alpha;    // of those pixels
    PixelRect expectVisible, expectSolid;
    bool expectOpaque;
  };
  const Case cases[] = {
      {"wholly clear", 10, 8, {0, 0, 0, 0}, 255, {}, {}, false},
      {"opaque everywhere", 10, 8, {0, 0, 10, 8}, 255, {0, 0, 10, 8}, {0, 0, 10, 8}, true},
      {"an opaque block in margins", 10, 8, {3, 2, 8, 6}, 255, {3, 2, 8, 6}, {3, 2, 8, 6}, false},
      {"a faint block in margins", 10, 8, {3, 2, 8, 6}, 1, {3, 2, 8, 6}, {}, false},
      {"one corner pixel", 10, 8, {9, 7, 10, 8}, 40, {9, 7, 10, 8}, {}, false},
      {"one row", 10, 8, {0, 4, 10, 5}, 255, {0, 4, 10, 5}, {0, 4, 10, 5}, false},
      {"a block off the centre", 10, 8, {0, 0, 3, 3}, 255, {0, 0, 3, 3}, {0, 0, 3, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> px(static_cast<std::size_t>(c.width) * c.height * 4, 0);
    for (int y = c.shown.top; y < c.shown.bottom; ++y) {
      for (int x = c.shown.left; x < c.shown.right; ++x) {
        uint8_t* p = &px[(static_cast<std::size_t>(y) * c.width + x) * 4];
        p[0] = p[1] = p[2] = c.alpha / 2;
        p[3] = c.alpha;
      }
    }
    const PixelCoverage found = PixelCoverage::of(px.data(), c.width, c.height);
    EXPECT_TRUE(found.known);
    EXPECT_EQ(found.visible, c.expectVisible);
    EXPECT_EQ(found.solid, c.expectSolid);
    EXPECT_EQ(found.opaque, c.expectOpaque);
  }
}

// A board with round corners: its solid inside leaves out the corner rows along the shorter
// side only; a clear pixel whose colour bytes are not 0 still counts as showing.
TEST(PixelCoverage, ABoardWithRoundCornersIsSolidBetweenItsCornerRows) {
  const int w = 40, h = 60, r = 5;
  std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int dx = std::max({r - x, x - (w - 1 - r), 0}),
                dy = std::max({r - y, y - (h - 1 - r), 0});
      if (dx * dx + dy * dy > r * r) {
        uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
  }
  const PixelCoverage board = PixelCoverage::of(px.data(), w, h);
  EXPECT_EQ(board.visible, (PixelRect{0, 0, w, h}));
  EXPECT_FALSE(board.opaque);
  EXPECT_EQ(board.solid, (PixelRect{r, 0, w - r, h}));  // taller than wide: columns

  std::vector<uint8_t> clearButColoured(4 * 4 * 4, 0);
  clearButColoured[(2 * 4 + 1) * 4 + 0] = 9;  // red 9, alpha 0
  EXPECT_EQ(PixelCoverage::of(clearButColoured.data(), 4, 4).visible, (PixelRect{1, 2, 2, 3}));
}

// A picture decoded from a file knows its coverage once decoded: an opaque format at once, one
// with transparent margins from its pixels.
TEST_F(FillCutsTest, DecodedPicturesKnowWhereTheyShow) {
  const std::string margins = marginPicture("margins.png", 60, 50, {10, 5, 40, 45});
  RefPtr<Image> decoded(Image::createFromFile(services_->tempDir() + margins));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->getCoverage().visible, (PixelRect{10, 5, 40, 45}));
  EXPECT_FALSE(decoded->getCoverage().opaque);
  const std::string opaque = writePicture("opaque.png", 30, 20, 0x336699FF);
  RefPtr<Image> solid(Image::createFromFile(services_->tempDir() + opaque));
  ASSERT_TRUE(solid);
  EXPECT_TRUE(solid->getCoverage().opaque);
  EXPECT_EQ(solid->getCoverage().solid, (PixelRect{0, 0, 30, 20}));
}

// Sprites of pictures with clear margins, in every way a sprite shows its picture, each drawn
// first with the cuts on (its picture decoded in that very frame), then whole.
TEST_F(FillCutsTest, QuadsCutToWhereThePictureShowsDrawTheSamePixels) {
  addStripes();
  struct Case {
    const char* what;
    int width, height;  // the picture (over 512 a side keeps a texture of its own)
    float scale, rotation;
    bool flipX, flipY;
    Rect textureRect;  // empty: the whole picture
    uint8_t opacity;
    Color3B tint;
    BlendFunc blend;
    bool cuts;  // false: the blend lets a clear source change the target, nothing is cut
  };
  const BlendFunc multiply{blend::DST_COLOR, blend::ZERO};
  const Color3B white = Color3B::WHITE;
  const BlendFunc alpha = BlendFunc::ALPHA_PREMULTIPLIED;
  const Case cases[] = {
      {"packed, at rest", 120, 100, 1, 0, false, false, {}, 255, white, alpha, true},
      {"own texture, at rest", 600, 560, 1, 0, false, false, {}, 255, white, alpha, true},
      {"magnified and turned", 120, 100, 2.7f, 33, false, false, {}, 255, white, alpha, true},
      {"shrunk", 600, 560, 0.31f, 0, false, false, {}, 255, white, alpha, true},
      {"flipped across", 120, 100, 1.5f, 0, true, false, {}, 255, white, alpha, true},
      {"flipped upside down", 120, 100, 1.5f, 12, false, true, {}, 255, white, alpha, true},
      {"flipped both ways", 600, 560, 0.8f, 0, true, true, {}, 255, white, alpha, true},
      {"part of the picture",
       120,
       100,
       2,
       0,
       false,
       false,
       {5, 30, 70, 60},
       255,
       white,
       alpha,
       true},
      {"part, flipped", 120, 100, 2, 0, true, true, {50, 0, 70, 90}, 255, white, alpha, true},
      {"tinted, half faded", 120, 100, 2, 0, false, false, {}, 128, {255, 120, 30}, alpha, true},
      {"additive", 120, 100, 2, 0, false, false, {}, 255, white, BlendFunc::ADDITIVE, true},
      {"straight alpha blend",
       120,
       100,
       2,
       0,
       false,
       false,
       {},
       200,
       white,
       BlendFunc::ALPHA_NON_PREMULTIPLIED,
       true},
      {"multiplied: nothing cut", 120, 100, 2, 0, false, false, {}, 255, white, multiply, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PixelRect shown{c.width / 4, c.height / 5, c.width / 2 + 7, c.height * 3 / 4};
    Sprite* sprite = Sprite::create(
        marginPicture("margins" + std::to_string(n++) + ".png", c.width, c.height, shown));
    if (!c.textureRect.isEmpty()) sprite->setTextureRect(c.textureRect);
    sprite->setPosition(371.3f, 498.6f);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.tint);
    sprite->setBlendFunc(c.blend);
    scene_->addChild(sprite);
    const Size sizeBefore = sprite->getContentSize();

    const Drawn cut = draw(true);  // the picture's first draw: decoded in this frame
    const Drawn whole = draw(false);
    EXPECT_LE(largestDifference(*cut.window, *whole.window), 1);
    if (c.cuts) {
      EXPECT_LT(cut.fill, whole.fill - 0.001);
    } else {
      EXPECT_DOUBLE_EQ(cut.fill, whole.fill);
    }
    EXPECT_EQ(sprite->getContentSize(), sizeBefore);  // the sprite itself is as it was
    sprite->removeFromParent();
  }
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
}

// A wholly clear picture (a hit box) draws nothing at all with the cuts on.
TEST_F(FillCutsTest, AWhollyClearPictureIsNotDrawn) {
  addStripes();
  Sprite* hitBox = Sprite::create(savePicture(
      "clear.png", 80, 80, std::vector<uint8_t>(static_cast<std::size_t>(80) * 80 * 4, 0)));
  hitBox->setPosition(300, 300);
  scene_->addChild(hitBox);
  const Drawn cut = draw(true);
  const Drawn whole = draw(false);
  EXPECT_EQ(largestDifference(*cut.window, *whole.window), 0);
  EXPECT_EQ(whole.quads - cut.quads, 1u);
}

// What an opaque quad drawn later hides: each case puts a window-wide picture and a small one
// under or beside a cover and checks the window against the one filled whole: the small one is
// not drawn when the cover hides it wholly, and the window-wide one lying across the cover is
// drawn as its four parts outside it.
TEST_F(FillCutsTest, QuadsUnderAnOpaqueQuadDrawnLaterAreNotDrawn) {
  enum class Cover { OpaquePicture, Fill, Board };
  struct Case {
    const char* what;
    Cover cover;
    uint8_t coverOpacity;
    float coverRotation;
    BlendFunc coverBlend;
    Vec2 small;       // where the small picture stands
    bool drawnAfter;  // the small picture is drawn after the cover
    bool smallHidden, backdropCut;
  };
  const BlendFunc alpha = BlendFunc::ALPHA_PREMULTIPLIED;
  const Vec2 middle{384, 500}, halfOut{600, 500};
  const Case cases[] = {
      {"under an opaque picture", Cover::OpaquePicture, 255, 0, alpha, middle, false, true, true},
      {"under a solid fill", Cover::Fill, 255, 0, alpha, middle, false, true, true},
      {"under the solid inside of a board", Cover::Board, 255, 0, alpha, middle, false, true, true},
      {"under a fill not quite opaque", Cover::Fill, 254, 0, alpha, middle, false, false, false},
      {"under a turned opaque picture", Cover::OpaquePicture, 255, 10, alpha, middle, false, false,
       false},
      {"under an additive picture", Cover::OpaquePicture, 255, 0, BlendFunc::ADDITIVE, middle,
       false, false, false},
      {"drawn after the cover", Cover::OpaquePicture, 255, 0, alpha, middle, true, false, true},
      {"half out of the cover", Cover::OpaquePicture, 255, 0, alpha, halfOut, false, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_->removeAllChildren();
    const std::string tag = std::to_string(n++);
    Sprite* backdrop =
        Sprite::create(marginPicture("back" + tag + ".png", 768, 1024, {0, 100, 768, 1000}, true));
    backdrop->setPosition(384, 512);
    scene_->addChild(backdrop, 0);
    Sprite* small = Sprite::create(marginPicture("small" + tag + ".png", 90, 90, {10, 10, 80, 80}));
    small->setPosition(c.small);
    scene_->addChild(small, c.drawnAfter ? 3 : 1);
    Node* cover = nullptr;
    if (c.cover == Cover::Fill) {
      LayerColor* fill = LayerColor::create(Color4B{200, 40, 90, c.coverOpacity}, 400, 400);
      fill->setPosition(184, 300);
      cover = fill;
    } else {
      Sprite* picture = Sprite::create(
          c.cover == Cover::Board
              ? marginPicture("board" + tag + ".png", 420, 440, {0, 0, 420, 440}, true)
              : writePicture("opaque" + tag + ".png", 400, 400, 0x4080C0FF));
      picture->setPosition(384, 500);
      picture->setOpacity(c.coverOpacity);
      picture->setRotation(c.coverRotation);
      picture->setBlendFunc(c.coverBlend);
      cover = picture;
    }
    scene_->addChild(cover, 2);

    const Drawn cut = draw(true);
    const Drawn whole = draw(false);
    EXPECT_LE(largestDifference(*cut.window, *whole.window), 1);
    EXPECT_EQ(static_cast<int>(whole.quads) - static_cast<int>(cut.quads),
              (c.smallHidden ? 1 : 0) - (c.backdropCut ? 3 : 0));
    // The backdrop's clear margins are cut in every case (0.12 of the window); a cover saves
    // its area of the backdrop (0.2) besides.
    if (c.backdropCut) {
      EXPECT_LT(cut.fill, whole.fill - 0.3);
    } else {
      EXPECT_GT(cut.fill, whole.fill - 0.15);
    }
  }
}

// Drawing into a canvas is a pass of its own: an opaque quad in the window hides nothing drawn
// into a canvas, nor what the window queued before the canvas pass, and one in a canvas hides
// only what that canvas had queued.
TEST_F(FillCutsTest, CanvasPassesAreCoveredOnlyByTheirOwnQuads) {
  addStripes();
  RefPtr<RenderTexture> canvas = RenderTexture::create(768, 1024);
  ASSERT_TRUE(canvas);
  canvas->setPosition(384, 512);
  scene_->addChild(canvas.get(), 1);
  const std::string spot = marginPicture("spot.png", 90, 90, {10, 10, 80, 80});
  const std::string opaque = writePicture("opaque.png", 300, 300, 0x20A040FF);
  RefPtr<Sprite> inCanvas = Sprite::create(spot);
  inCanvas->setPosition(200, 600);
  RefPtr<Sprite> canvasCover = Sprite::create(opaque);
  canvasCover->setPosition(200, 600);
  canvasCover->setScale(0.5f);  // covers the spot's middle only: the spot stays whole
  RefPtr<Sprite> windowSpot = Sprite::create(spot);
  windowSpot->setPosition(500, 300);
  RefPtr<Sprite> windowCover = Sprite::create(opaque);
  windowCover->setPosition(300, 500);  // over where the canvas shows the spot, and the stripes
  scene_->addChild(windowCover.get(), 2);

  auto drawBoth = [&](bool cuts) {
    gl_->renderer->setFillCutsEnabled(cuts);
    // The canvas is drawn between the window's first quads and its cover.
    canvas->beginWithClear(0, 0, 0, 0);
    inCanvas->visit();
    canvasCover->visit();
    canvas->end();
    return draw(cuts);
  };
  const Drawn cut = drawBoth(true);
  const Drawn whole = drawBoth(false);
  EXPECT_LE(largestDifference(*cut.window, *whole.window), 1);
  EXPECT_LT(cut.fill, whole.fill);
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
}

// A canvas shows only where it was drawn since it was last cleared to nothing, so its window
// quad is cut to that; cleared to an opaque colour it shows everywhere and hides what lies
// under it; a clear that left a channel as it was says nothing of where it shows.
TEST_F(FillCutsTest, ACanvasIsCutToWhereItWasDrawn) {
  addStripes();
  const std::string spot = marginPicture("spot.png", 90, 90, {10, 10, 80, 80});
  Sprite* under = Sprite::create(spot);  // in the window, under the canvas
  under->setPosition(384, 512);
  scene_->addChild(under, 0);
  RefPtr<RenderTexture> canvas = RenderTexture::create(768, 1024);
  ASSERT_TRUE(canvas);
  canvas->setPosition(384, 512);
  scene_->addChild(canvas.get(), 1);
  RefPtr<Sprite> dab = Sprite::create(spot);
  dab->setPosition(100, 150);
  enum class Pass { None, Dab, ClearToNothing, ClearOpaque, ClearKeepingAlpha };
  struct Case {
    const char* what;
    Pass pass;
    double canvasFill;  // of the canvas's window quad
    bool underHidden;
  };
  // The dab's quad (cut to its picture's visible 70 x 70 and 2 pixels round), the pixels it
  // touches (1 more round) and the filter's margin on the canvas (2 more): 80 x 80.
  const double whole = 1.0, dabArea = 80.0 * 80 / (768 * 1024);
  const Case cases[] = {
      {"made clear", Pass::None, 0, false},
      {"a dab drawn in a corner", Pass::Dab, dabArea, false},
      {"cleared to nothing again", Pass::ClearToNothing, 0, false},
      {"cleared to opaque", Pass::ClearOpaque, whole, true},
      {"cleared with alpha left as it was", Pass::ClearKeepingAlpha, whole, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The canvas is drawn once (with the cuts), then the window from the same canvas: a frame
    // to count the canvas pass in, one without the canvas, and one with and without the cuts.
    gl_->renderer->setFillCutsEnabled(true);
    switch (c.pass) {
      case Pass::None:
        break;
      case Pass::Dab:
        canvas->begin();
        dab->visit();
        canvas->end();
        break;
      case Pass::ClearToNothing:
        canvas->clear(0, 0, 0, 0);
        break;
      case Pass::ClearOpaque:
        canvas->clear(0.2f, 0.4f, 0.6f, 1);
        break;
      case Pass::ClearKeepingAlpha:  // opaque grey, then its colour cleared: opaque black
        canvas->clear(0.5f, 0.5f, 0.5f, 1);
        canvas->begin();
        gl_->renderer->setColorMask(true, true, true, false);
        canvas->clear(0, 0, 0, 0);
        gl_->renderer->setColorMask(true, true, true, true);
        canvas->end();
        break;
    }
    canvas->setVisible(false);
    draw(true);
    const double withoutCanvas = draw(true).fill;  // the stripes and the spot
    canvas->setVisible(true);
    const Drawn cut = draw(true);
    const Drawn full = draw(false);
    EXPECT_LE(largestDifference(*cut.window, *full.window), 1);
    EXPECT_NEAR(cut.fill, (c.underHidden ? 0 : withoutCanvas) + c.canvasFill, 1e-4);
  }
}

// Fill is the area rasterised: a quad half over the window's edge counts half.
TEST_F(FillCutsTest, FillCountsTheAreaInsideTheTarget) {
  LayerColor* half = LayerColor::create(Color4B{10, 20, 30, 255}, 384, 1024);
  half->setPosition(0, 0);
  scene_->addChild(half);
  LayerColor* overEdge = LayerColor::create(Color4B{10, 20, 30, 128}, 200, 512);
  overEdge->setPosition(668, 0);  // 100 of its 200 points inside
  scene_->addChild(overEdge);
  const Drawn drawn = draw(true);
  EXPECT_NEAR(drawn.fill, 0.5 + 100.0 * 512 / (768 * 1024), 1e-6);
}

}  // namespace
}  // namespace stagekit::test
