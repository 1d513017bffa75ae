// Draws the tool shop, and the not-enough-coins popup over it, on the off-screen GL renderer
// with the real asset pack, and checks what the pictures show: the shop covers the garden, the
// popup covers the shop, and the saved PNG holds the picture drawn. (The tours keep pictures
// of every screen for a person to look at.)
#include <gtest/gtest.h>

#include <memory>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/QorMultiLanguageString.h"
#include "menus/shop/ShopScreen.h"
#include "menus/shop/ShopScreen2.h"
#include "menus/shop/ShopScreenLayout.h"
#include "stagekit/Capture.h"
#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/Image.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

// How many pixels of the 41 x 41 box about a design point (y up) differ between two
// window-sized pictures.
int differingPixels(const Image& a, const Image& b, Vec2 centre) {
  int differing = 0;
  for (int dy = -20; dy <= 20; ++dy) {
    for (int dx = -20; dx <= 20; ++dx) {
      const int x = static_cast<int>(centre.x) + dx;
      const int row = a.getHeight() - 1 - (static_cast<int>(centre.y) + dy);
      differing += a.getPixel(x, row) != b.getPixel(x, row);
    }
  }
  return differing;
}

constexpr int kBoxPixels = 41 * 41;

TEST(ShopPictureTest, TheShopCoversTheGardenAndThePopupCoversTheShop) {
#if defined(__SANITIZE_ADDRESS__)
  // The GL driver's own allocations at context teardown read as leaks.
  GTEST_SKIP() << "pictures are not drawn in sanitizer builds";
#endif
  std::unique_ptr<GLSurface> surface = GLSurface::create(768, 1024, "shop", GLSurface::HIDDEN);
  if (!surface) GTEST_SKIP() << "no GL context here";
  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  GLRenderer renderer(768, 1024);
  test::Harness h;
  h.setTextureSource(&pictures);
  h.setRenderer(&renderer);

  PersistentKeys::Tool(1).write(true);
  PersistentKeys::Tool(6).write(true);
  totalGameCoin = 150;
  towerPositions = loadLocalisationTable(kLocalisationTableFile);
  Scene* scene = Scene::create();
  Layer* host = Layer::create();
  scene->addChild(host);
  Sprite* garden = Sprite::create("main_bg.png");
  garden->setPosition(384, 512);
  host->addChild(garden);
  h.runScene(scene);
  h.advanceFrames(2);
  RefPtr<Image> gardenOnly = captureScene();
  ASSERT_TRUE(gardenOnly);

  ShopScreen* shop = ShopScreen::create();
  host->addChild(shop, 1000);
  h.advanceFrames(10);
  RefPtr<Image> withShop = captureScene();
  ASSERT_TRUE(withShop);
  EXPECT_EQ(withShop->getWidth(), 768);
  EXPECT_EQ(withShop->getHeight(), 1024);
  EXPECT_GT(differingPixels(*gardenOnly, *withShop, ShopLayout::kCentre), kBoxPixels / 2);
  EXPECT_GT(differingPixels(*gardenOnly, *withShop, ShopLayout::kCoinBoardPosition),
            kBoxPixels / 2);

  shop->addChild(ShopScreen2::create(), ShopLayout::kNotEnoughCoinsZ);
  h.advanceFrames(30);
  const std::string saved = services.tempDir() + "shop2.png";
  ASSERT_TRUE(captureSceneToFile(saved));
  RefPtr<Image> withPopup(Image::createFromFile(saved));
  ASSERT_TRUE(withPopup);
  EXPECT_EQ(withPopup->getWidth(), 768);
  EXPECT_EQ(withPopup->getHeight(), 1024);
  EXPECT_GT(differingPixels(*withShop, *withPopup, NotEnoughCoinsLayout::kBoardPosition),
            kBoxPixels / 2);
  EXPECT_EQ(differingPixels(*captureScene(), *withPopup, NotEnoughCoinsLayout::kBoardPosition), 0)
      << "the saved file holds the picture drawn";
  EXPECT_EQ(h.log().errors(), std::vector<std::string>{});
}

}  // namespace
