#include <filesystem>
#include <fstream>

#include "PngBytes.h"
#include "RenderSceneFixture.h"
#include "stagekit/Capture.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Sprite.h"

namespace stagekit::test {
namespace {

// A 20 x 10 picture: left half red, right half blue.
std::string writeTwoTone(RenderSceneTest& t, const std::string& dir) {
  std::vector<uint8_t> px(20 * 10 * 4);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      uint8_t* p = &px[(y * 20 + x) * 4];
      p[0] = x < 10 ? 255 : 0, p[1] = 0, p[2] = x < 10 ? 0 : 255, p[3] = 255;
    }
  }
  (void)t;
  EXPECT_TRUE(Image::createWithPixels(20, 10, px, true)->saveToFile(dir + "two-tone.png"));
  return "two-tone.png";
}

TEST_F(RenderSceneTest, RotatedNonUniformlyScaledSpriteLandsOnItsPixels) {
  // Nested: a parent scaled (2, 1) at (100, 0) holds the sprite at (100, 400), which is scaled
  // (1.5, 2) and turned 90 degrees clockwise. In the parent: 20 wide and 30 high around
  // (100, 400), the red left half turned up, the blue right half down; the parent's scale then
  // doubles the width: x 280..320, y 385..415 in the world.
  Node* parent = Node::create();
  parent->setPosition(100, 0);
  parent->setScale(2, 1);
  scene_->addChild(parent);
  Sprite* sprite = Sprite::create(writeTwoTone(*this, services_->tempDir()));
  sprite->setPosition(100, 400);
  sprite->setScale(1.5f, 2);
  sprite->setRotation(90);
  parent->addChild(sprite);
  RefPtr<Image> shot = frame();
  EXPECT_EQ(at(*shot, 300, 410), 0xFF0000FFu);  // red above the centre
  EXPECT_EQ(at(*shot, 300, 390), 0x0000FFFFu);  // blue below
  EXPECT_EQ(at(*shot, 283, 412), 0xFF0000FFu);  // inside the left edge
  EXPECT_EQ(at(*shot, 317, 388), 0x0000FFFFu);  // inside the right edge
  EXPECT_EQ(at(*shot, 325, 400), 0x000000FFu);  // outside to the right
  EXPECT_EQ(at(*shot, 275, 400), 0x000000FFu);  // outside to the left
  EXPECT_EQ(at(*shot, 300, 420), 0x000000FFu);  // outside above
  EXPECT_EQ(at(*shot, 300, 380), 0x000000FFu);  // outside below
}

TEST_F(RenderSceneTest, EraserBlendRemovesPaintFromACanvas) {
  RefPtr<RenderTexture> canvas = RenderTexture::create(768, 1024);
  ASSERT_TRUE(canvas);
  RefPtr<Image> before = canvas->newImage();
  EXPECT_EQ(at(*before, 200, 200), 0u);  // made clear

  Sprite* paint = Sprite::create(writePicture("paint.png", 100, 100, 0xFF0000FF));
  paint->setPosition(200, 200);
  Sprite* eraser = Sprite::create(writePicture("eraser.png", 20, 20, 0xFFFFFFFF));
  eraser->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
  Sprite* softEraser = Sprite::create(writePicture("soft.png", 20, 20, 0xFFFFFF80));
  softEraser->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
  Renderer& r = *director_->getRenderer();

  canvas->begin();
  paint->visit(r, AffineTransform::IDENTITY);  // nodes outside the scene draw too
  canvas->end();
  canvas->begin();  // a second pass keeps what the canvas held
  eraser->setPosition(200, 200);
  eraser->visit(r, AffineTransform::IDENTITY);
  softEraser->setPosition(240, 200);
  softEraser->visit(r, AffineTransform::IDENTITY);
  canvas->end();

  RefPtr<Image> after = canvas->newImage();
  EXPECT_EQ(at(*after, 200, 200), 0x00000000u);  // erased to transparent
  uint32_t soft = at(*after, 240, 200);          // half erased: premultiplied red at ~half
  EXPECT_NEAR(int(soft >> 24), 127, 2);
  EXPECT_NEAR(int(soft & 0xFF), 127, 2);
  EXPECT_EQ(at(*after, 170, 230), 0xFF0000FFu);  // paint left alone
  EXPECT_EQ(at(*after, 400, 400), 0x00000000u);  // never painted

  // On screen the canvas shows through its sprite, upright and centred on its position.
  canvas->setPosition(384, 512);
  scene_->addChild(canvas.get());
  RefPtr<Image> shot = frame();
  EXPECT_EQ(at(*shot, 170, 230), 0xFF0000FFu);
  EXPECT_EQ(at(*shot, 200, 200), 0x000000FFu);  // the hole shows the black window
}

TEST_F(RenderSceneTest, CaptureHidesChosenNodesAndSavesPixelsWithAlpha) {
  Sprite* lowerHalf = Sprite::create(writePicture("green.png", 768, 512, 0x00FF00FF));
  lowerHalf->setPosition(384, 256);
  scene_->addChild(lowerHalf);
  Sprite* button = Sprite::create(writePicture("button.png", 60, 60, 0xFF0000FF));
  button->setPosition(100, 100);
  scene_->addChild(button);
  Sprite* glass = Sprite::create(writePicture("glass.png", 60, 60, 0x0000FF80));
  glass->setPosition(400, 700);  // over nothing: the capture keeps its alpha
  scene_->addChild(glass);

  ASSERT_TRUE(captureSceneToFile("Image_Save.png", {button}));
  EXPECT_TRUE(button->isVisible());  // shown again afterwards
  RefPtr<Image> saved = Image::createFromFile(services_->writablePath() + "Image_Save.png");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->getWidth(), 768);
  ASSERT_EQ(saved->getHeight(), 1024);
  EXPECT_EQ(at(*saved, 100, 100), 0x00FF00FFu);  // the hidden button is not in the picture
  EXPECT_EQ(at(*saved, 600, 100), 0x00FF00FFu);
  EXPECT_EQ(at(*saved, 600, 900), 0x00000000u);  // nothing drawn: transparent
  uint32_t g = at(*saved, 400, 700);             // half-transparent blue, premultiplied on load
  EXPECT_NEAR(int((g >> 8) & 0xFF), 128, 2);
  EXPECT_NEAR(int(g & 0xFF), 128, 2);

  // A failed save reports failure and leaves the former file as it was.
  std::string path = services_->writablePath() + "Image_Save.png";
  std::ifstream in(path, std::ios::binary);
  std::string former((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::create_directory(path + ".tmp");
  button->setVisible(false);
  EXPECT_FALSE(captureSceneToFile("Image_Save.png"));
  std::ifstream again(path, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
            former);
  EXPECT_FALSE(button->isVisible());  // a node the game hid itself stays hidden
}

TEST_F(RenderSceneTest, MissingOrBrokenPictureGivesPlaceholderAndOneErrorLine) {
  { std::ofstream(services_->tempDir() + "broken.png") << "this is not a picture"; }
  for (const char* name : {"no such picture.png", "broken.png"}) {
    log_.clear();
    Sprite* sprite = Sprite::create(name);
    ASSERT_TRUE(sprite) << name;
    ASSERT_TRUE(sprite->getTexture()) << name;
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder()) << name;
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64)) << name;
    Sprite::create(name);  // asked again: no second line
    ASSERT_EQ(log_.errors().size(), 1u) << name;
    EXPECT_NE(log_.errors()[0].find(name), std::string::npos) << log_.errors()[0];
    sprite->setPosition(300, 300);
    scene_->addChild(sprite);
  }
  RefPtr<Image> shot = frame();
  EXPECT_EQ(at(*shot, 270, 330), 0xFF00FFFFu);  // the magenta cell at the top-left is visible
}

// A picture whose header declares another size than its pixels, with a sound header checksum.
void claimSize(const std::string& path, uint32_t width, uint32_t height) {
  std::ifstream in(path, std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto put32 = [&png](std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(value >> (24 - 8 * i));
  };
  put32(16, width);
  put32(20, height);
  put32(29, pngCrc(png.substr(12, 17)));  // over "IHDR" and its 13 bytes
  std::ofstream(path, std::ios::binary | std::ios::trunc) << png;
}

// Pictures too large for the size bound or for GL are refused before their pixels are made:
// an error line naming the picture and its size, and the placeholder.
TEST_F(RenderSceneTest, APictureTooLargeGivesThePlaceholderAndOneErrorLine) {
  const std::string dir = services_->tempDir();
  ASSERT_TRUE(Image::createWithPixels(16400, 1, std::vector<uint8_t>(16400 * 4, 255), true)
                  ->saveToFile(dir + "wide.png"));
  writePicture("claims.png", 2, 2, 0xFFFFFFFF);
  claimSize(dir + "claims.png", 100000, 100000);
  const std::pair<const char*, const char*> cases[] = {
      {"wide.png", "is 16400 x 1, larger than"},
      {"claims.png", "is 100000 x 100000, larger than"},
  };
  for (const auto& [name, size] : cases) {
    SCOPED_TRACE(name);
    log_.clear();
    Sprite* sprite = Sprite::create(name);
    ASSERT_TRUE(sprite && sprite->getTexture());
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_NE(log_.errors()[0].find(name), std::string::npos) << log_.errors()[0];
    EXPECT_NE(log_.errors()[0].find(size), std::string::npos) << log_.errors()[0];
  }
}

TEST_F(RenderSceneTest, CacheSharesTexturesAndLiveSpritesKeepTheirs) {
  Sprite* a = Sprite::create(writePicture("shared.png", 8, 8, 0xFFFFFFFF));
  Sprite* b = Sprite::create("shared.png");
  EXPECT_EQ(a->getTexture(), b->getTexture());
  EXPECT_EQ(cache_->getCachedCount(), 1u);
  RefPtr<Texture> held = a->getTexture();
  cache_->removeAllTextures();
  EXPECT_EQ(cache_->getCachedCount(), 0u);
  EXPECT_EQ(a->getTexture(), held.get());  // still alive, still shown
  EXPECT_EQ(held->getPixelsWide(), 8);
  Sprite* c = Sprite::create("shared.png");  // loaded afresh
  EXPECT_NE(c->getTexture(), held.get());
  cache_->removeTextureForKey("shared.png");
  EXPECT_EQ(cache_->getTextureForKey("shared.png"), nullptr);
}

}  // namespace
}  // namespace stagekit::test
