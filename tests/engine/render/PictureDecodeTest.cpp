// Pictures are measured from their PNG header when a sprite asks for them and decoded on their
// first draw or ahead of it after the first frame: a draw of nothing (parked off the window,
// hidden, scaled to nothing) never decodes, a drawn picture looks exactly as one decoded at
// once, and a PNG found broken only when decoded still gives one error line and the placeholder
// while the scene goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "RenderSceneFixture.h"
#include "stagekit/GLTexture.h"
#include "stagekit/Sprite.h"

namespace stagekit::test {
namespace {

const GLTexture* glTextureOf(const Sprite* sprite) {
  return dynamic_cast<const GLTexture*>(sprite->getTexture());
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PictureDecodeTest : public RenderSceneTest {
 protected:
  void TearDown() override {
    gl_->renderer->setAtlasEnabled(true);
    RenderSceneTest::TearDown();
  }
};

// With decoding ahead off, only a draw decodes a picture.
TEST_F(PictureDecodeTest, APictureIsDecodedOnceOnItsFirstDrawAndNeverWhenNotDrawn) {
  cache_->setDecodeAheadPixels(0);
  struct Case {
    const char* what;
    bool inScene;
    Vec2 at;
    bool visible;
    Vec2 scale;
    int decodes;  // after three frames
  };
  const Case cases[] = {
      {"made, never added", false, {384, 512}, true, {1, 1}, 0},
      {"parked off the window", true, {-3000, 512}, true, {1, 1}, 0},
      {"hidden", true, {384, 512}, false, {1, 1}, 0},
      {"scaled to nothing", true, {384, 512}, true, {0, 0}, 0},
      {"squashed flat", true, {384, 512}, true, {1, 0}, 0},
      {"drawn", true, {384, 512}, true, {1, 1}, 1},
      {"drawn at a tenth", true, {384, 512}, true, {0.1f, 0.1f}, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name =
        writePicture("picture" + std::to_string(n++) + ".png", 30, 20, 0x3366CCFF);
    RefPtr<Sprite> sprite = Sprite::create(name);  // held: one never added lives on
    ASSERT_TRUE(sprite && glTextureOf(sprite.get()));
    // Measured, not decoded: the size and the texture rect come from the header.
    EXPECT_EQ(glTextureOf(sprite.get())->getDecodeCount(), 0);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 20));
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
    sprite->setPosition(c.at);
    sprite->setVisible(c.visible);
    sprite->setScale(c.scale.x, c.scale.y);
    if (c.inScene) scene_->addChild(sprite.get());
    for (int frameIndex = 0; frameIndex < 3; ++frameIndex) frame();
    EXPECT_EQ(glTextureOf(sprite.get())->getDecodeCount(), c.decodes);
    sprite->removeFromParent();
  }
  EXPECT_TRUE(log_.errors().empty());
}

// The first frame decodes only what it shows; from the next frame on the pictures still waiting
// are decoded ahead in the order they were asked for, a budget of pixels a frame (a picture
// larger than the budget goes alone), so a picture appearing later only uploads.
TEST_F(PictureDecodeTest, PicturesNotYetDrawnAreDecodedAheadAfterTheFirstFrame) {
  cache_->setDecodeAheadPixels(5000);
  auto make = [this](const std::string& name, int side, uint32_t rgba, bool shown) {
    RefPtr<Sprite> sprite = Sprite::create(writePicture(name, side, side, rgba));
    sprite->setPosition(200, 200);
    sprite->setVisible(shown);
    scene_->addChild(sprite.get());
    return sprite;
  };
  RefPtr<Sprite> shown = make("shown.png", 50, 0xFF0000FF, true);
  RefPtr<Sprite> b = make("b.png", 50, 0x00FF00FF, false);  // 2500 pixels each
  RefPtr<Sprite> c = make("c.png", 50, 0x00FF00FF, false);
  RefPtr<Sprite> large = make("large.png", 100, 0x00FF00FF, false);  // 10000: alone
  RefPtr<Sprite> d = make("d.png", 50, 0x0000FFFF, false);
  RefPtr<Sprite> forgotten = Sprite::create(writePicture("forgotten.png", 50, 50, 0xFFFFFFFF));
  cache_->removeTexture(forgotten->getTexture());

  const Sprite* sprites[] = {shown.get(), b.get(), c.get(), large.get(), d.get(), forgotten.get()};
  // Decodes of each picture after each frame.
  const int expected[][6] = {
      {1, 0, 0, 0, 0, 0},  // the first frame: what it shows
      {1, 1, 1, 0, 0, 0},  // b and c spend the budget
      {1, 1, 1, 1, 0, 0},  // the large one alone
      {1, 1, 1, 1, 1, 0},
      {1, 1, 1, 1, 1, 0},  // nothing left; the forgotten one is not decoded ahead
  };
  for (std::size_t f = 0; f < std::size(expected); ++f) {
    SCOPED_TRACE("after frame " + std::to_string(f + 1));
    frame();
    for (std::size_t i = 0; i < std::size(sprites); ++i) {
      EXPECT_EQ(glTextureOf(sprites[i])->getDecodeCount(), expected[f][i]) << "picture " << i;
    }
  }
  shown->setVisible(false);
  d->setVisible(true);
  RefPtr<Image> shot = frame();
  EXPECT_EQ(glTextureOf(d.get())->getDecodeCount(), 1);  // its first draw only uploaded it
  EXPECT_EQ(at(*shot, 200, 200), 0x0000FFFFu);
  EXPECT_TRUE(log_.errors().empty());
}

// The pack's pictures drawn from their first draw's decode and from pixels decoded at once
// (a small one and a large one), each on a texture of its own: on an atlas page the two would
// lie at different places, and a turned picture's filtering may then differ in the last bit.
TEST_F(PictureDecodeTest, AFirstDrawShowsThePixelsOfAPictureDecodedAtOnce) {
  services_->files().setSearchPaths({std::string(SK_RESOURCES_DIR) + "/"});
  gl_->renderer->setAtlasEnabled(false);
  for (const char* name : {"Coin2.png", "main_bg.png"}) {
    SCOPED_TRACE(name);
    RefPtr<Sprite> lazy = Sprite::create(name);
    ASSERT_EQ(glTextureOf(lazy.get())->getDecodeCount(), 0);
    lazy->setPosition(300, 400);
    lazy->setRotation(12);
    scene_->addChild(lazy.get());
    RefPtr<Image> fromFirstDraw = frame();
    lazy->removeFromParent();

    const std::string path = cache_->fullPathForName(name);
    RefPtr<Image> decoded = Image::createFromFile(path);
    ASSERT_TRUE(decoded);
    RefPtr<Sprite> eager =
        Sprite::createWithTexture(GLTexture::createWithImage(name, decoded.get(), path));
    eager->setPosition(300, 400);
    eager->setRotation(12);
    scene_->addChild(eager.get());
    RefPtr<Image> fromPixels = frame();
    eager->removeFromParent();

    EXPECT_EQ(lazy->getContentSize(), eager->getContentSize());
    EXPECT_EQ(glTextureOf(lazy.get())->getDecodeCount(), 1);
    const std::vector<uint8_t>& a = fromFirstDraw->getData();
    const std::vector<uint8_t>& b = fromPixels->getData();
    ASSERT_EQ(a.size(), b.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    EXPECT_EQ(differing, 0u);
    EXPECT_NE(at(*fromFirstDraw, 300, 400), 0x000000FFu);  // something was drawn
  }
}

// Before the first frame draws, the pictures it is about to draw are decoded together (on worker
// threads beside the drawing one); what it does not draw waits, and a picture found broken there
// still gives one error line and the placeholder. The frame then only uploads.
TEST_F(PictureDecodeTest, ThePicturesAFrameDrawsFirstAreDecodedTogetherBeforeItDraws) {
  cache_->setDecodeAheadPixels(0);
  struct Case {
    const char* name;
    int side;
    uint32_t rgba;
    Vec2 at;
    bool visible;
    int decodes;  // once the frame is prepared, and after it
  };
  const Case cases[] = {
      {"large.png", 300, 0xC03020FF, {200, 700}, true, 1},
      {"small.png", 20, 0x2040C0FF, {500, 700}, true, 1},
      {"middle.png", 80, 0x20C040FF, {600, 300}, true, 1},
      {"broken.png", 40, 0x808080FF, {300, 300}, true, 1},
      {"hidden.png", 40, 0xFFFFFFFF, {100, 100}, false, 0},
      {"parked.png", 40, 0xFFFFFFFF, {-3000, 100}, true, 0},
  };
  std::vector<RefPtr<Sprite>> sprites;
  for (const Case& c : cases) {
    writePicture(c.name, c.side, c.side, c.rgba);
    if (std::string(c.name) == "broken.png") {
      std::string png = readAll(services_->tempDir() + c.name);
      const std::size_t data = png.find("IDAT") + 4;
      for (std::size_t i = data; i < data + 8; ++i) png[i] = static_cast<char>(~png[i]);
      writeAll(services_->tempDir() + c.name, png);
    }
    sprites.push_back(Sprite::create(c.name));
    sprites.back()->setPosition(c.at);
    sprites.back()->setVisible(c.visible);
    scene_->addChild(sprites.back().get());
  }
  GLRenderer renderer(768, 1024);  // its first frame is to come
  director_->setRenderer(&renderer);
  renderer.beginFrame({768, 1024});
  renderer.prepareToDraw(*scene_);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(glTextureOf(sprites[i].get())->getDecodeCount(), cases[i].decodes) << cases[i].name;
  }
  // What the preparation drew to ready the driver changed no pixel.
  const std::vector<uint8_t> cleared = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  EXPECT_EQ(renderer.readPixels(0, 0, 2, 2), cleared);
  ASSERT_EQ(log_.errors().size(), 1u);
  EXPECT_NE(log_.errors()[0].find("broken.png"), std::string::npos) << log_.errors()[0];
  EXPECT_TRUE(sprites[3]->getTexture()->isPlaceholder());

  RefPtr<Image> shot = frame();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(glTextureOf(sprites[i].get())->getDecodeCount(), cases[i].decodes) << cases[i].name;
  }
  EXPECT_EQ(at(*shot, 200, 700), 0xC03020FFu);
  EXPECT_EQ(at(*shot, 500, 700), 0x2040C0FFu);
  EXPECT_EQ(at(*shot, 600, 300), 0x20C040FFu);
  EXPECT_EQ(at(*shot, 282, 318), 0xFF00FFFFu);  // the checker's magenta top-left cell
  EXPECT_EQ(at(*shot, 100, 100), 0x000000FFu);  // the hidden one is not drawn
  EXPECT_EQ(renderer.getDrawCalls(), 4u);
  EXPECT_EQ(log_.errors().size(), 1u);

  // Later frames decode each new picture at its draw, one after the other, as before.
  RefPtr<Sprite> later = Sprite::create(writePicture("later.png", 50, 50, 0x3060C0FF));
  later->setPosition(400, 500);
  scene_->addChild(later.get());
  renderer.beginFrame({768, 1024});
  renderer.prepareToDraw(*scene_);
  EXPECT_EQ(glTextureOf(later.get())->getDecodeCount(), 0);
  shot = frame();
  EXPECT_EQ(glTextureOf(later.get())->getDecodeCount(), 1);
  EXPECT_EQ(at(*shot, 400, 500), 0x3060C0FFu);
}

// A PNG whose header and end are sound is only found broken when it is first drawn.
TEST_F(PictureDecodeTest, APictureFoundBrokenOnItsFirstDrawLogsOnceAndShowsThePlaceholder) {
  const std::string dir = services_->tempDir();
  struct Case {
    const char* what;
    bool beforeCreation;  // damaged before the sprite is made, else between it and its draw
    void (*damage)(const std::string& path);
  };
  const Case cases[] = {
      {"broken inside", true,
       [](const std::string& path) {
         std::string png = readAll(path);
         const std::size_t data = png.find("IDAT") + 4;
         for (std::size_t i = data; i < data + 8; ++i) png[i] = static_cast<char>(~png[i]);
         writeAll(path, png);
       }},
      {"removed before its draw", false,
       [](const std::string& path) { std::filesystem::remove(path); }},
      {"replaced by another size before its draw", false,
       [](const std::string& path) {
         const std::vector<uint8_t> px(8 * 8 * 4, 255);
         Image::createWithPixels(8, 8, px, true)->saveToFile(path);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log_.clear();
    const std::string name =
        writePicture("broken" + std::to_string(n++) + ".png", 40, 40, 0x20C040FF);
    if (c.beforeCreation) c.damage(dir + name);
    RefPtr<Sprite> sprite = Sprite::create(name);
    if (!c.beforeCreation) c.damage(dir + name);
    ASSERT_TRUE(sprite && glTextureOf(sprite.get()));
    EXPECT_TRUE(log_.errors().empty());
    EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
    sprite->setPosition(300, 300);
    scene_->addChild(sprite.get());

    RefPtr<Image> shot = frame();
    frame();
    frame();
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_NE(log_.errors()[0].find(name), std::string::npos) << log_.errors()[0];
    EXPECT_NE(log_.errors()[0].find("showing a placeholder"), std::string::npos)
        << log_.errors()[0];
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    EXPECT_EQ(glTextureOf(sprite.get())->getDecodeCount(), 1);
    EXPECT_EQ(at(*shot, 282, 318), 0xFF00FFFFu);  // the checker's magenta top-left cell
    EXPECT_EQ(at(*shot, 290, 318), 0x000000FFu);  // and the black one beside it
    EXPECT_EQ(director_->getRunningScene(), scene_.get());
    sprite->removeFromParent();
  }
}

TEST_F(PictureDecodeTest, AfterTheCacheIsEmptiedAPictureIsDecodedAgainOnItsNextUse) {
  Sprite* first = Sprite::create(writePicture("again.png", 16, 16, 0xFF8000FF));
  first->setPosition(100, 100);
  scene_->addChild(first);
  frame();
  cache_->removeAllTextures();
  Sprite* second = Sprite::create("again.png");
  ASSERT_NE(second->getTexture(), first->getTexture());
  EXPECT_EQ(glTextureOf(second)->getDecodeCount(), 0);
  second->setPosition(200, 100);
  scene_->addChild(second);
  RefPtr<Image> shot = frame();
  EXPECT_EQ(glTextureOf(second)->getDecodeCount(), 1);
  EXPECT_EQ(glTextureOf(first)->getDecodeCount(), 1);  // the live one draws on as it was
  EXPECT_EQ(at(*shot, 100, 100), 0xFF8000FFu);
  EXPECT_EQ(at(*shot, 200, 100), 0xFF8000FFu);
}

// The header check that lets a picture wait for its first draw: anything but a whole PNG of a
// size GL takes goes to the decoder at once.
TEST_F(PictureDecodeTest, OnlyAWholePngOfATakenSizeIsMeasuredFromItsHeader) {
  const std::string dir = services_->tempDir();
  const std::string whole = readAll(dir + writePicture("whole.png", 30, 20, 0xFFFFFFFF));
  struct Case {
    const char* what;
    std::string bytes;
    int maxSide;
    bool measured;
  };
  std::string badChecksum = whole;
  badChecksum[18] ^= 1;  // the width's bytes, under the header's checksum
  const Case cases[] = {
      {"whole", whole, Image::kMaxSide, true},
      {"larger than the largest side", whole, 29, false},
      {"cut short", whole.substr(0, whole.size() - 1), Image::kMaxSide, false},
      {"header checksum wrong", badChecksum, Image::kMaxSide, false},
      {"not a PNG", "GIF89a not a png at all, long enough to hold a header", Image::kMaxSide,
       false},
      {"empty", "", Image::kMaxSide, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeAll(dir + "probe.png", c.bytes);
    int width = -1, height = -1;
    EXPECT_EQ(Image::readPngSize(dir + "probe.png", width, height, c.maxSide), c.measured);
    if (c.measured) {
      EXPECT_EQ(width, 30);
      EXPECT_EQ(height, 20);
    }
  }
  int width = 0, height = 0;
  EXPECT_FALSE(Image::readPngSize(dir + "no such.png", width, height));
}

}  // namespace
}  // namespace stagekit::test
