/*
 * Puts fakes in place of the host bridge, date and random source, sets the globals, then builds a
 * director that tests drive frame by frame. Time passes only through frames(), which the other
 * helpers call after queueing input or starting a scene.
 */
#include "MenuFixture.h"

#include <cmath>

#include "core/Globals.h"
#include "menus/MenuGlobals.h"

using namespace stagekit;

namespace menus_test {

MenuFixture::MenuFixture() {
  for (const char* backdrop : {"shop_Black_BG.png", "Pausegame_Bg.png", "PopUp_Bg.png",
                               "main_bg.png", "level_screen_bg.png"}) {
    textures.setSize(backdrop, Size(768, 1024));
  }
  HostBridge::setInstance(&bridge);
  LocalDate::setInstance(&date);
  Random::setInstance(&random);

  // The globals as the launch step leaves them.
  totalGameCoin = 0;
  LanguageID = 10;
  music = 1;
  isIphonneeeee = true;
  BtnScaleY = 0.8f;
  isShowMoreButton = 0;
  isOpenMore = 0;
  isComeFromToolsShopScreen = false;
  RemainingMinigameToPlay = 0;

  restartDirector();
}

void MenuFixture::restartDirector() {
  // Assigning alone would construct the new director while the old one still lived.
  director.reset();
  director = std::make_unique<Director>();
  director->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
  director->setTextureSource(&textures);
}

MenuFixture::~MenuFixture() {
  // Members die after this body, so without the reset the director would outlive the instances
  // cleared below.
  director.reset();
  Random::setInstance(nullptr);
  LocalDate::setInstance(nullptr);
  HostBridge::setInstance(nullptr);
}

void MenuFixture::run(Scene* scene) {
  ASSERT_NE(scene, nullptr);
  director->runWithScene(scene);
  frames(1);
}

void MenuFixture::frames(int count) {
  for (int i = 0; i < count; ++i) director->step(kFrame);
}

void MenuFixture::seconds(float s) {
  // Rounds, since a quotient just under a whole number would lose a frame if cut: 0.1 s gives 6.
  frames(static_cast<int>(std::lround(s / kFrame)));
}

void MenuFixture::tap(float x, float y) {
  const Vec2 view = director->convertToUI(Vec2(x, y));
  director->queueTouchBegan(1, view);
  director->queueTouchEnded(1, view);
  frames(1);
}

void MenuFixture::pressBack() {
  director->queueKeyReleased(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK));
  frames(1);
}

}  // namespace menus_test
