// Draws the frame of the small test game on the off-screen GL renderer with the real asset
// pack and saves the how-to-play overlay, the pause menu and the two game-over panels beside
// the asset pack (frame_pictures/*.png) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/minigames/frame/FrameFixture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/QorMultiLanguageString.h"
#include "menus/shared/MenuGlobals.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/Capture.h"
#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"
#include "support/Clock.h"
#include "support/GameGlobals.h"
#include "support/ServiceInstall.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace frame_test {
namespace {

// Walks one game through how-to-play, pause and game over, then a second one through the
// coin-earning panel. The checks only prove that each picture was written; what it shows is left
// to the eye.
TEST(FramePictureTest, HowToPlayPauseAndGameOver) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "pictures are not drawn in sanitizer builds";
#endif
  std::unique_ptr<GLSurface> surface = GLSurface::create(768, 1024, "frame", GLSurface::HIDDEN);
  // Skipping leaves the test here, so a machine without GL neither fails nor writes files.
  if (!surface) GTEST_SKIP() << "no GL context here";
  // Created before the first change to the globals, so that it can put the earlier values back
  // when the test ends.
  test::GameGlobalsGuard globals;
  test::GameGlobalsGuard::setLaunchValues();
  test::ServicesFixture services;
  RecordingHostBridge bridge;
  test::ServiceInstall<HostBridge> bridgeInstalled(&bridge);
  TextureCache pictures{{SK_RESOURCES_DIR}};
  GLRenderer renderer(768, 1024);
  const MiniGameFrameRow row = referenceRow();
  FrameTestGame::nextRow = &row;
  const std::filesystem::path folder =
      std::filesystem::path(SK_RESOURCES_DIR).parent_path() / "frame_pictures";
  std::filesystem::create_directories(folder);
  towerPositions = loadLocalisationTable(kLocalisationTableFile);
  {
    // The director and its scenes end with this block, while the renderer, the pictures and the
    // row they point to are still alive.
    Director director;
    director.setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director.setTextureSource(&pictures);
    director.setRenderer(&renderer);
    auto steps = [&](float seconds) { test::stepFrames(director, test::framesFor(seconds)); };
    auto newGame = [&]() {
      Scene* scene = FrameTestGame::scene();
      auto* game = dynamic_cast<FrameTestGame*>(scene->getChildren().front());
      Sprite* backdrop = Sprite::create("Baloon_bg.png");
      backdrop->setPosition(384, 512);
      game->addChild(backdrop, -1);
      return std::pair{scene, game};
    };

    // With the flag on, the game opens with its how-to-play overlay instead of starting at once.
    row.helpKey->write(true);
    var_score = 24;
    var_timer = 41;
    auto [first, game] = newGame();
    director.runWithScene(first);
    steps(0.2f);
    EXPECT_TRUE(captureSceneToFile((folder / "howtoplay.png").string()));

    game->frame.Hint_Method();
    game->frame.Open_Pause_Screen();
    steps(0.6f);
    EXPECT_TRUE(captureSceneToFile((folder / "pause.png").string()));

    // The pause menu and the game-over panel share one overlay, so the first is closed before the
    // second opens.
    game->frame.Close_Pause_Screen();
    // A record of 31 against a score of 24 puts two different numbers on the panel, so a mix-up
    // can be seen.
    PersistentKeys::SumOn_PlayareaHighScore.write(31);
    game->pause();
    game->frame.Open_Game_Complete();
    steps(0.2f);
    EXPECT_TRUE(captureSceneToFile((folder / "gameover.png").string()));

    // Set before the second game is made, since the frame reads the mode while it is built. The
    // score of 64 is above the target of 60, so the total goes from 120 to 130.
    isComeFromToolsShopScreen = true;
    totalGameCoin = 120;
    var_score = 64;
    auto [second, coinGame] = newGame();
    director.replaceScene(second);
    steps(0.2f);
    EXPECT_TRUE(captureSceneToFile((folder / "coins_hud.png").string()));
    coinGame->pause();
    coinGame->frame.Open_Game_Complete();
    // At 0.7 s the label is in flight, between its start at 0.5 s and the credit at 1.6 s; the
    // next wait ends at 2.2 s, after the payment.
    steps(0.7f);
    EXPECT_TRUE(captureSceneToFile((folder / "gameover_coins_flight.png").string()));
    steps(1.5f);
    EXPECT_TRUE(captureSceneToFile((folder / "gameover_coins_paid.png").string()));
  }
  // The row is a local of this test, so the static pointer must not outlive it.
  FrameTestGame::nextRow = nullptr;
}

}  // namespace
}  // namespace frame_test
