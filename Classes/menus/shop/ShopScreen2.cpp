/*
 * Builds the popup that sends a player short of coins to the mini-games. The balance label is
 * refreshed every frame, so coins earned in the list opened from here show up when the player
 * returns. Play adds that list as a child of the popup, and close moves the popup off-screen
 * without removing it.
 */
#include "menus/shop/ShopScreen2.h"

#include <string>

#include "core/Globals.h"
#include "core/QorMultiLanguageString.h"
#include "core/ScreenNavigation.h"
#include "menus/shared/DesignPicture.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shared/ScreenInput.h"
#include "menus/popups/ScreenPopups.h"
#include "menus/shop/ShopScreenLayout.h"
#include "core/ScreenScale.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Random.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = NotEnoughCoinsLayout;

namespace {
constexpr const char* kTag = "ShopScreen2";
}  // namespace

bool ShopScreen2::init() {
  if (!Layer::init()) return false;
  const ScreenScale f = ScreenScale::current();
  auto at = [&f](Vec2 design) { return f.point(design.x, design.y); };

  // The backdrop covers the window: nothing under the popup takes touches.
  popupBackdropItem = addPictureButton(
      this, L::kBackdropPicture, at(L::kBackdropPosition), 0, [this](Ref* sender) { bg(sender); },
      &popupBackdropMenu);
  popupBackdropItem->setScale(f.sx, f.sy);

  popupBoard = addDesignPicture(this, L::kBoardPicture, L::kBoardPosition, 0, f);
  coinPill = addDesignPicture(this, L::kPillPicture, L::kPillPosition, 0, f);

  spinningCoin = Sprite::create(L::kCoinPicture);
  spinningCoin->setPosition(at(L::kCoinPosition));
  spinningCoin->setScale(L::kCoinScale * f.s);
  addChild(spinningCoin);
  // The lowest random bit is 0 or 1, so the lap lasts 1 or 2 seconds. The same -50 degrees then
  // turn the coin at 50 or 25 degrees a second.
  coinLapSeconds_ = static_cast<float>((random32() & 1u) + 1u);
  spinningCoin->runAction(
      RepeatForever::create(RotateBy::create(coinLapSeconds_, L::kCoinLapDegrees)));

  // The content size is the pill's unscaled size, the space its children are placed in, so half of
  // it centres the label whatever the window's scale.
  const Size pill = coinPill->getContentSize();
  coinPillLabel = addBalanceLabel(
      coinPill, {L::kFont, L::kBalanceSize, Color3B::WHITE, {pill.width / 2, pill.height / 2}, 0});

  playButton = addPictureButton(
      this, L::kPlayPicture, at(L::kPlayPosition), 0, [this](Ref* sender) { miniGame(sender); },
      &playMenu);
  playButton->setScale(f.sx, f.sy);

  const Size play = playButton->getContentSize();
  const std::string caption = QorMultiLanguageString(L::kCaptionKey);
  const float captionSize =
      LanguageID == L::kSmallCaptionLanguage ? L::kSmallCaptionSize : L::kCaptionSize;
  // The margin comes off both sides: a button 300 wide leaves 300 - 2 * 12 = 276 for the text.
  // This too is in the button's unscaled space, because the label becomes its child.
  playLabel = fittedCaption(caption, captionSize, play.width - 2 * L::kCaptionMargin);
  playLabel->setPosition(play.width / 2, play.height / 2 + L::kPlayLabelLift);
  playButton->addChild(playLabel);

  popupCloseButton = addPictureButton(
      this, L::kClosePicture, at(L::kClosePosition), 0, [this](Ref* sender) { close(sender); },
      &popupCloseMenu);
  popupCloseButton->setScale(f.s);

  schedule(SK_SCHEDULE_SELECTOR(ShopScreen2::UpdateCoin));

  popupKeyListener = addDisabledKeyListener(
      this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
  scheduleOnce(SK_SCHEDULE_SELECTOR(ShopScreen2::EnableKeyBack), L::kBackKeyDelay);
  return true;
}

Label* ShopScreen2::fittedCaption(const std::string& text, float size, float width) {
  Label* label = nullptr;
  // A label's width is known only once it is built, so each size gets a new label. Starting at 40,
  // a text that first fits at 37 takes four tries. At 12 or below the loop stops even if the text
  // is still too wide, so it always ends and returns the last label built.
  for (;; size -= 1) {
    label = Label::createWithSystemFont(text, L::kFont, size, Size::ZERO, TextHAlignment::CENTER,
                                        TextVAlignment::TOP);
    if (label->getContentSize().width <= width || size <= L::kSmallestCaptionSize) break;
  }
  return label;
}

void ShopScreen2::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

void ShopScreen2::miniGame(Ref*) {
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
  Layer* list = createMiniGameList();
  if (!list) {
    SK_LOGE(kTag, "the mini-game list could not be created");
    return;
  }
  // Set only once the list exists, so a failed creation leaves the mode as it was.
  isComeFromToolsShopScreen = true;
  addChild(list, kMiniGameListZ);
}

void ShopScreen2::close(Ref*) {
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
  // The popup is a child of the shop, so this position is relative to the shop. UpdateCoin stays
  // scheduled, and the popup is not brought back: ShopTool creates a new one when it is needed.
  setPosition(L::kParkedPosition);
}

void ShopScreen2::bg(Ref*) {}

void ShopScreen2::UpdateCoin(float) {
  showBalance(coinPillLabel);
}

void ShopScreen2::EnableKeyBack(float) {
  popupKeyListener->setEnabled(true);
}
