// Draws the tool shop, and the not-enough-coins popup over it, on the off-screen GL renderer
// with the real asset pack, and saves both pictures beside the asset pack
// (menu_pictures/shop.png, menu_pictures/shop2.png) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/QorMultiLanguageString.h"
#include "menus/ShopScreen.h"
#include "menus/ShopScreen2.h"
#include "menus/ShopScreenLayout.h"
#include "stagekit/Capture.h"
#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Image.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/ServiceInstall.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

TEST(ShopPictureTest, ShopAndNotEnoughCoinsPopup) {
#if defined(__SANITIZE_ADDRESS__)
  // The GL driver's own allocations at context teardown read as leaks; the picture is a
  // review aid and adds nothing under the sanitizers.
  GTEST_SKIP() << "pictures are not drawn in sanitizer builds";
#endif
  std::unique_ptr<GLSurface> surface = GLSurface::create(768, 1024, "shop", GLSurface::HIDDEN);
  if (!surface) GTEST_SKIP() << "no GL context here";
  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  RecordingHostBridge bridge;
  test::ServiceInstall<HostBridge> bridgeInstalled(&bridge);
  TextureCache pictures{{SK_RESOURCES_DIR}};
  GLRenderer renderer(768, 1024);
  {
    Director director;
    director.setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director.setTextureSource(&pictures);
    director.setRenderer(&renderer);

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
    ShopScreen* shop = ShopScreen::create();
    host->addChild(shop, 1000);
    director.runWithScene(scene);
    for (int i = 0; i < 10; ++i) director.step(1.0f / 60);

    const std::filesystem::path folder =
        std::filesystem::path(SK_RESOURCES_DIR).parent_path() / "menu_pictures";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(captureSceneToFile((folder / "shop.png").string()));

    shop->addChild(ShopScreen2::create(), ShopLayout::kNotEnoughCoinsZ);
    for (int i = 0; i < 30; ++i) director.step(1.0f / 60);
    EXPECT_TRUE(captureSceneToFile((folder / "shop2.png").string()));
  }
}
