/*
 * Builds the tool shop as one layer and keeps it current by polling: two per-frame steps read the
 * purchase flags and the coin balance, so a purchase or newly earned coins show without any
 * notification. A tap on a tool either spends coins and stores the purchase, or puts the
 * not-enough-coins popup on top. Closing only moves the layer away, so its children and schedules
 * stay with it.
 */
#include "menus/shop/ShopScreen.h"

#include <string>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "menus/shared/CoinWallet.h"
#include "menus/shared/DesignPicture.h"
#include "menus/shared/MenuItemLook.h"
#include "menus/shared/ScreenInput.h"
#include "menus/shop/ShopScreen2.h"
#include "menus/shop/ShopScreenLayout.h"
#include "core/ScreenScale.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = ShopLayout;

namespace {
constexpr const char* kTag = "ShopScreen";
}

bool ShopScreen::init() {
  if (!Layer::init()) return false;
  const ScreenScale f = ScreenScale::current();
  const Vec2 centre = f.point(L::kCentre.x, L::kCentre.y);

  // The backdrop covers the window: no touch reaches the host while the shop is in place.
  shopBackdropItem = addPictureButton(
      this, L::kBackdropPicture, centre, L::kBackdropZ, [this](Ref* sender) { bg(sender); },
      &shopBackdropMenu);
  shopBackdropItem->setScale(f.sx, f.sy);

  shopBoard = Sprite::create(L::kBoardPicture);
  shopBoard->setPosition(centre);
  shopBoard->setScale(f.sx, f.sy);
  addChild(shopBoard, L::kBoardZ);

  for (int tool = CoinWallet::kFirstTool; tool <= CoinWallet::kLastTool; ++tool) {
    // The tool number is both the array index and the button's tag, which is how ShopTool finds
    // the tool again from the tapped button. Slot 0 stays null, so loops over these arrays must
    // start at kFirstTool.
    const auto n = static_cast<std::size_t>(tool);
    const std::string picture = L::kToolPicturePrefix + std::to_string(tool) + ".png";
    const Vec2 place = L::kToolPositions[n];
    MenuItemImage* button = addPictureButton(
        this, picture.c_str(), f.point(place.x, place.y), L::kToolZ,
        [this](Ref* sender) { ShopTool(sender); }, &toolMenus[n]);
    button->setScale(f.sx, f.sy);
    button->setTag(tool);
    toolButtons[n] = button;

    // The badge and the tick are children of the button, so they take its scale and their
    // positions are not put through f.point.
    priceBadges[n] = Sprite::create(CoinWallet::priceBadgeOf(tool));
    priceBadges[n]->setPosition(L::kPriceBadgeOnTool);
    button->addChild(priceBadges[n], L::kPriceBadgeZ);

    ownedTicks[n] = Sprite::create(L::kTickPicture);
    ownedTicks[n]->setPosition(L::kTickOnTool);
    // The tick starts hidden even for a tool already owned; chechInapp reveals it on its first
    // run.
    ownedTicks[n]->setVisible(false);
    button->addChild(ownedTicks[n], L::kTickZ);
  }

  shopCoinBoard = Sprite::create(L::kCoinBoardPicture);
  shopCoinBoard->setPosition(f.point(L::kCoinBoardPosition.x, L::kCoinBoardPosition.y));
  shopCoinBoard->setScale(f.sx, f.sy);
  addChild(shopCoinBoard, L::kCoinBoardZ);
  shopCoinLabel = addBalanceLabel(shopCoinBoard, L::kCoinLabel);

  shopCloseButton = addPictureButton(
      this, L::kClosePicture, f.point(L::kClosePosition.x, L::kClosePosition.y), L::kCloseZ,
      [this](Ref* sender) { close(sender); }, &shopCloseMenu);
  // One factor for both axes keeps the close picture's proportions, where the board and the tools
  // stretch with the window by sx and sy.
  shopCloseButton->setScale(f.s);

  schedule(SK_SCHEDULE_SELECTOR(ShopScreen::chechInapp));
  schedule(SK_SCHEDULE_SELECTOR(ShopScreen::UpdateCoin));

  shopKeyListener = addDisabledKeyListener(
      this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
  scheduleOnce(SK_SCHEDULE_SELECTOR(ShopScreen::EnableKeyBack), L::kBackKeyDelay);
  return true;
}

void ShopScreen::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

void ShopScreen::ShopTool(Ref* sender) {
  auto* button = dynamic_cast<Node*>(sender);
  if (!button) return;
  const int tool = button->getTag();
  const int price = CoinWallet::priceOf(tool);
  // A tool without a price or already owned ends here, before the sound, so a second tap on a
  // bought tool cannot charge again.
  if (price == 0 || QORCoinInapp::IsCoinInapp(tool)) return;

  AudioEngine::getInstance()->playEffect(L::kButtonSound);
  // A balance equal to the price is enough: with 300 coins a 300-coin tool is bought, with 299 the
  // popup opens.
  if (totalGameCoin < price) {
    ShopScreen2* popup = ShopScreen2::create();
    if (!popup) {
      SK_LOGE(kTag, "the not-enough-coins popup could not be created");
      return;
    }
    addChild(popup, L::kNotEnoughCoinsZ);
    return;
  }
  // The flag and the balance that paid for it reach the store together.
  const auto n = static_cast<std::size_t>(tool);
  {
    // The inner braces end this object's life right after the spend, so the group covers just the
    // two writes and not the changes of look below.
    const PersistentKeys::WriteTogether purchase;
    QORCoinInapp::PurchaseCoinInapp(tool);
    CoinWallet::spend(price);
  }
  setItemOpacity(toolButtons[n], L::kOwnedOpacity);
  // Scale 0 makes the price vanish at once; the tick follows when chechInapp next runs.
  priceBadges[n]->setScale(0);
}

void ShopScreen::close(Ref*) {
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
  setPosition(L::kParkedPosition);
}

void ShopScreen::bg(Ref*) {}

void ShopScreen::chechInapp(float) {
  for (int tool = CoinWallet::kFirstTool; tool <= CoinWallet::kLastTool; ++tool) {
    if (!QORCoinInapp::IsCoinInapp(tool)) continue;
    const auto n = static_cast<std::size_t>(tool);
    // Repeating this each frame is harmless, since the same values are set again. The tick stays
    // at full strength because setItemOpacity touches only the button and its state pictures.
    setItemOpacity(toolButtons[n], L::kOwnedOpacity);
    ownedTicks[n]->setVisible(true);
    priceBadges[n]->setScale(0);
  }
}

void ShopScreen::UpdateCoin(float) {
  showBalance(shopCoinLabel);
}

void ShopScreen::EnableKeyBack(float) {
  shopKeyListener->setEnabled(true);
}
