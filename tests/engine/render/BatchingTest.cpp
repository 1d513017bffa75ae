// Batching: small pictures share atlas pages and pictures parked off the window are dropped; the
// window must look exactly as when every picture has a texture of its own and all are drawn, in
// fewer draw calls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RenderSceneFixture.h"
#include "stagekit/Label.h"
#include "stagekit/Layer.h"
#include "stagekit/Sprite.h"

namespace stagekit::test {
namespace {

class BatchingTest : public RenderSceneTest {
 protected:
  void TearDown() override {
    gl_->renderer->setAtlasEnabled(true);
    RenderSceneTest::TearDown();
  }
};

// Pictures of the asset pack at rest, scaled, turned and faded, with solid fills and a picture
// too large to pack between them.
TEST_F(BatchingTest, PackedPicturesDrawTheSamePixelsInFewerCalls) {
  services_->files().setSearchPaths({std::string(SK_RESOURCES_DIR) + "/"});
  Sprite* backdrop = Sprite::create("main_bg.png");  // 768 x 1024: keeps its own texture
  backdrop->setPosition(384, 512);
  scene_->addChild(backdrop);
  const char* names[] = {"Coin2.png",          "Back_Button.png",      "main_sound-on.png",
                         "coin board.png",     "dumy_3.png",           "Pausegame_Button.png",
                         "setting-button.png", "setting_sound-on.png", "shop2_Close_button.png",
                         "Coin_100.png"};
  int i = 0;
  for (const char* name : names) {
    Sprite* sprite = Sprite::create(name);
    sprite->setPosition(80.0f + (i % 4) * 190.0f, 120.0f + (i / 4) * 260.0f);
    sprite->setScale(i % 3 == 0 ? 1.0f : 0.63f);
    sprite->setRotation(i % 2 ? 17.0f : 0.0f);
    sprite->setOpacity(i % 5 == 4 ? 128 : 255);
    scene_->addChild(sprite, i);
    if (i % 3 == 1) {
      LayerColor* fill = LayerColor::create(Color4B{40, 90, 200, 160}, 120, 60);
      fill->setPosition(sprite->getPosition());
      scene_->addChild(fill, i);
    }
    ++i;
  }

  gl_->renderer->setAtlasEnabled(false);
  RefPtr<Image> alone = frame();
  const std::size_t aloneCalls = gl_->renderer->getDrawCalls();
  gl_->renderer->setAtlasEnabled(true);
  RefPtr<Image> packed = frame();
  const std::size_t packedCalls = gl_->renderer->getDrawCalls();

  EXPECT_LE(largestDifference(*alone, *packed), 1);
  EXPECT_LT(packedCalls, aloneCalls);
  EXPECT_LE(packedCalls, 3u);  // the backdrop, then every small picture and fill together
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
}

// Numbers in the two bitmap fonts on tiles and bars, each label between two pictures: the glyph
// pages (larger than a picture that is packed) share the pictures' page, so the labels do not
// split the batch, and the window looks as it does unpacked.
TEST_F(BatchingTest, BitmapTextBetweenPicturesJoinsTheirBatch) {
  services_->files().setSearchPaths({std::string(SK_RESOURCES_DIR) + "/"});
  const char* fonts[] = {"font.fnt", "MyFont.fnt"};
  for (int k = 0; k < 6; ++k) {
    Sprite* tile = Sprite::create(k % 2 ? "Coin2.png" : "dumy_3.png");
    tile->setPosition(120.0f + (k % 3) * 240.0f, 300.0f + (k / 3) * 300.0f);
    scene_->addChild(tile, 2 * k);
    Label* number = Label::createWithBMFont(fonts[k % 2], std::to_string(10 * k + 7));
    ASSERT_NE(number, nullptr);
    number->setPosition(tile->getPosition());
    scene_->addChild(number, 2 * k + 1);
  }
  gl_->renderer->setAtlasEnabled(false);
  RefPtr<Image> alone = frame();
  gl_->renderer->setAtlasEnabled(true);
  RefPtr<Image> packed = frame();
  EXPECT_LE(largestDifference(*alone, *packed), 1);
  EXPECT_EQ(gl_->renderer->getDrawCalls(), 1u);
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
}

// More pictures than one page holds: the later ones go onto a new page and still show their own
// colours.
TEST_F(BatchingTest, PicturesBeyondAFullPageGoOntoANewOne) {
  constexpr int kPictures = 24;  // 500 x 500 each: 16 fill a page of 2048
  for (int k = 0; k < kPictures; ++k) {
    const uint32_t rgba = (static_cast<uint32_t>(40 + 8 * k) << 24) |
                          (static_cast<uint32_t>(250 - 9 * k) << 16) | (0x80u << 8) | 0xFFu;
    Sprite* sprite = Sprite::create(writePicture("p" + std::to_string(k) + ".png", 500, 500, rgba));
    sprite->setScale(0.2f);
    sprite->setPosition(60.0f + (k % 6) * 120.0f, 100.0f + (k / 6) * 200.0f);
    scene_->addChild(sprite);
  }
  RefPtr<Image> window = frame();
  for (int k = 0; k < kPictures; ++k) {
    SCOPED_TRACE(k);
    const uint32_t pixel = at(*window, 60 + (k % 6) * 120, 100 + (k / 6) * 200);
    EXPECT_EQ(pixel >> 24, static_cast<uint32_t>(40 + 8 * k));
    EXPECT_EQ((pixel >> 16) & 0xFF, static_cast<uint32_t>(250 - 9 * k));
  }
}

// A page lives through its pictures, so a few long-lived ones would keep a 16 MiB page each:
// once the atlas fills another page and less than a quarter of the old one is still live, the
// pictures left on it move to the page being filled (decoded again) and the old page goes. The
// pictures of a page that is still mostly live stay where they are, and so do moved ones.
TEST_F(BatchingTest, PicturesLeftOnAMostlyDeadPageMoveToTheOneBeingFilled) {
  Sprite* keeper = Sprite::create(writePicture("keeper.png", 40, 40, 0x2040E0FF));
  keeper->setPosition(700, 950);
  scene_->addChild(keeper);
  // Pictures of 500 x 500, sixteen of which fill a page.
  auto fill = [&](const std::string& prefix, uint32_t rgba) {
    std::vector<Sprite*> sprites;
    for (int k = 0; k < 16; ++k) {
      Sprite* sprite =
          Sprite::create(writePicture(prefix + std::to_string(k) + ".png", 500, 500, rgba));
      sprite->setScale(0.1f);
      sprite->setPosition(40.0f + k * 45.0f, 100.0f);
      scene_->addChild(sprite);
      sprites.push_back(sprite);
    }
    return sprites;
  };
  std::vector<Sprite*> first = fill("first", 0xE02020FF);
  frame();  // a first frame packs nothing
  frame();
  ASSERT_EQ(cache_->getTextureForKey("keeper.png")->getDecodeCount(), 1);
  for (Sprite* sprite : first) sprite->removeFromParent();
  first.clear();
  cache_->removeUnusedTextures();  // the keeper is all that lives on its page now

  std::vector<Sprite*> second = fill("second", 0x20E020FF);  // no room there: a new page
  frame();
  RefPtr<Image> window = frame();
  EXPECT_EQ(cache_->getTextureForKey("keeper.png")->getDecodeCount(), 2);
  EXPECT_EQ(at(*window, 700, 950), 0x2040E0FFu);
  EXPECT_EQ(at(*window, 40, 100), 0x20E020FFu);

  // The second set's page is full and live: another page for a third set moves none of it.
  std::vector<Sprite*> third = fill("third", 0x2020E0FF);
  for (int k = 0; k < 16; ++k) third[k]->setPositionY(300);
  frame();
  window = frame();
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(cache_->getTextureForKey("second" + std::to_string(k) + ".png")->getDecodeCount(), 1);
  }
  EXPECT_EQ(cache_->getTextureForKey("keeper.png")->getDecodeCount(), 2);
  EXPECT_EQ(at(*window, 700, 950), 0x2040E0FFu);
  EXPECT_EQ(at(*window, 40, 100), 0x20E020FFu);
  EXPECT_EQ(at(*window, 40, 300), 0x2020E0FFu);
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
}

// A large picture parked far off the window sits between two small ones: it neither draws nor
// splits their batch, while a picture half over the edge still shows its inside half.
TEST_F(BatchingTest, ParkedPicturesNeitherDrawNorBreakABatch) {
  services_->files().setSearchPaths({std::string(SK_RESOURCES_DIR) + "/"});
  struct Placed {
    const char* name;
    Vec2 at;
  };
  const Placed placed[] = {{"Coin2.png", {200, 500}},
                           {"main_bg.png", {-5000, 512}},  // parked left
                           {"Sky.png", {384, 9000}},       // parked above
                           {"Coin_100.png", {500, 500}},
                           {"Back_Button.png", {768, 300}}};  // half over the right edge
  for (const Placed& p : placed) {
    Sprite* sprite = Sprite::create(p.name);
    sprite->setPosition(p.at);
    scene_->addChild(sprite);
  }
  frame();  // the first frame packs nothing
  RefPtr<Image> window = frame();
  EXPECT_EQ(gl_->renderer->getDrawCalls(), 1u);
  EXPECT_EQ(gl_->renderer->getQuadCount(), 3u);
  EXPECT_NE(at(*window, 760, 300), 0x000000FFu);  // the inside half of the edge picture
  EXPECT_EQ(at(*window, 384, 900), 0x000000FFu);  // nothing of the parked sky came through
}

// The first frame makes no atlas page: its small pictures draw from textures of their own and
// go onto a page on their next draw, without being decoded again, and the window looks the same.
TEST_F(BatchingTest, TheFirstFrameDrawsPicturesAloneAndTheNextPacksThem) {
  services_->files().setSearchPaths({std::string(SK_RESOURCES_DIR) + "/"});
  const char* names[] = {"Coin2.png", "Back_Button.png", "coin board.png", "Coin_100.png"};
  int i = 0;
  for (const char* name : names) {
    Sprite* sprite = Sprite::create(name);
    sprite->setPosition(120.0f + i * 170.0f, 500.0f + (i % 2) * 200.0f);
    scene_->addChild(sprite);
    ++i;
  }
  RefPtr<Image> first = frame();
  EXPECT_EQ(gl_->renderer->getDrawCalls(), std::size(names));
  RefPtr<Image> packed = frame();
  EXPECT_EQ(gl_->renderer->getDrawCalls(), 1u);
  EXPECT_LE(largestDifference(*first, *packed), 0);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(cache_->getTextureForKey(name)->getDecodeCount(), 1);
  }
}

}  // namespace
}  // namespace stagekit::test
