/*
 * Builds a popup layer that shows the coin balance, leads to the mini-games and covers what lies
 * beneath it. init() places the children from design coordinates converted by the current screen
 * scale, then starts two timers: one refreshes the balance from the global totalGameCoin, the
 * other switches the key listener on after a delay. The menu items call back into the layer's
 * methods, and closing only moves the layer aside.
 */
#include "menus/ShopScreen2.h"

#include <string>

#include "core/Globals.h"
#include "core/QorMultiLanguageString.h"
#include "menus/MenuGlobals.h"
#include "menus/ShopScreenLayout.h"
#include "minigames/MiniGame_LevelScreen.h"
#include "core/ScreenScale.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Random.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = NotEnoughCoinsLayout;

namespace {
constexpr const char* kTag = "ShopScreen2";

Label* makeLabel(const std::string& text, float size) {
  return Label::createWithSystemFont(text, L::kFont, size, Size::ZERO, TextHAlignment::CENTER,
                                     TextVAlignment::TOP);
}
}  // namespace

bool ShopScreen2::init() {
  if (!Layer::init()) return false;
  const ScreenScale f = ScreenScale::current();
  auto at = [&f](Vec2 design) { return f.point(design.x, design.y); };

  // The backdrop covers the window: nothing under the popup takes touches.
  popupBackdropItem = MenuItemImage::create(L::kBackdropPicture, L::kBackdropPicture,
                                            [this](Ref* sender) { bg(sender); });
  popupBackdropItem->setScale(f.sx, f.sy);
  popupBackdropMenu = Menu::createWithItem(popupBackdropItem);
  popupBackdropMenu->setPosition(at(L::kBackdropPosition));
  addChild(popupBackdropMenu);

  popupBoard = Sprite::create(L::kBoardPicture);
  popupBoard->setPosition(at(L::kBoardPosition));
  popupBoard->setScale(f.sx, f.sy);
  addChild(popupBoard);

  coinPill = Sprite::create(L::kPillPicture);
  coinPill->setPosition(at(L::kPillPosition));
  coinPill->setScale(f.sx, f.sy);
  addChild(coinPill);

  spinningCoin = Sprite::create(L::kCoinPicture);
  spinningCoin->setPosition(at(L::kCoinPosition));
  spinningCoin->setScale(L::kCoinScale * f.s);
  addChild(spinningCoin);
  // The lowest random bit picks the lap time: 0 gives 1 second, 1 gives 2 seconds, so the duration
  // is never zero.
  coinLapSeconds_ = static_cast<float>((random32() & 1u) + 1u);
  spinningCoin->runAction(
      RepeatForever::create(RotateBy::create(coinLapSeconds_, L::kCoinLapDegrees)));

  // The label is a child of the pill, so it is centred in the pill's own unscaled size and
  // inherits the pill's scale; applying f here as well would scale it twice.
  const Size pill = coinPill->getContentSize();
  coinPillLabel = makeLabel(std::to_string(totalGameCoin), L::kBalanceSize);
  coinPillLabel->setPosition(pill.width / 2, pill.height / 2);
  coinPill->addChild(coinPillLabel);

  playButton = MenuItemImage::create(L::kPlayPicture, L::kPlayPicture,
                                     [this](Ref* sender) { miniGame(sender); });
  playButton->setScale(f.sx, f.sy);
  playMenu = Menu::createWithItem(playButton);
  playMenu->setPosition(at(L::kPlayPosition));
  addChild(playMenu);

  const float captionSize =
      LanguageID == L::kSmallCaptionLanguage ? L::kSmallCaptionSize : L::kCaptionSize;
  const Size play = playButton->getContentSize();
  playLabel = makeLabel(QorMultiLanguageString(L::kCaptionKey), captionSize);
  playLabel->setPosition(play.width / 2, play.height / 2 + L::kPlayLabelLift);
  playButton->addChild(playLabel);

  popupCloseButton = MenuItemImage::create(L::kClosePicture, L::kClosePicture,
                                           [this](Ref* sender) { close(sender); });
  popupCloseButton->setScale(f.s);
  popupCloseMenu = Menu::createWithItem(popupCloseButton);
  popupCloseMenu->setPosition(at(L::kClosePosition));
  addChild(popupCloseMenu);

  schedule(SK_SCHEDULE_SELECTOR(ShopScreen2::UpdateCoin));

  popupKeyListener = EventListenerKeyboard::create();
  popupKeyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
    onKeyReleased(code, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(popupKeyListener, this);
  // Stays deaf until EnableKeyBack() runs after kBackKeyDelay; the member keeps the pointer for
  // that later call.
  popupKeyListener->setEnabled(false);
  scheduleOnce(SK_SCHEDULE_SELECTOR(ShopScreen2::EnableKeyBack), L::kBackKeyDelay);
  return true;
}

void ShopScreen2::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

// Opens the list as a child of this popup, so it moves along when close() shifts the layer. The
// flag is raised only once the list exists; if creation fails, the popup and the flag stay as they
// were.
void ShopScreen2::miniGame(Ref*) {
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
  MiniGame_LevelScreen* list = MiniGame_LevelScreen::create();
  if (!list) {
    SK_LOGE(kTag, "the mini-game list could not be created");
    return;
  }
  isComeFromToolsShopScreen = true;
  addChild(list, L::kMiniGameListZ);
}

// Parks the layer instead of removing it, so its children, balance timer and key listener stay in
// place.
void ShopScreen2::close(Ref*) {
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
  setPosition(L::kParkedPosition);
}

// The backdrop's callback: a tap beside the board neither closes the popup nor changes anything.
void ShopScreen2::bg(Ref*) {}

void ShopScreen2::UpdateCoin(float) {
  coinPillLabel->setString(std::to_string(totalGameCoin));
}

void ShopScreen2::EnableKeyBack(float) {
  popupKeyListener->setEnabled(true);
}
