/*
 * Sets up the backdrops and globals each menu test starts from, and swaps directors or starts
 * scenes for the tests.
 */
#include "game/menus/shared/MenuFixture.h"

using namespace stagekit;

namespace menus_test {

MenuFixture::MenuFixture() {
  for (const char* backdrop : {"shop_Black_BG.png", "Pausegame_Bg.png", "PopUp_Bg.png",
                               "main_bg.png", "level_screen_bg.png"}) {
    textures.setSize(backdrop, Size(768, 1024));
  }
  test::GameGlobalsGuard::setLaunchValues();
}

void MenuFixture::restartDirector() {
  h.restart();
  // The restart replaces the harness's director, so the kept pointer must be fetched again.
  director = &h.director();
}

void MenuFixture::run(Scene* scene) {
  ASSERT_NE(scene, nullptr);
  director->runWithScene(scene);
  frames(1);
}

}  // namespace menus_test
