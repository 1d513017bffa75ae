/*
 * Builds the language popup and turns a tap on one of its items into a stored language choice or a
 * close. init stacks a dimmed backdrop, a box and the items, and gives the close item and the
 * language items one shared callback that tells them apart by tag. That callback does the sound,
 * the storing and the report to the Java side at once, switches the item menu off, and leaves the
 * removal or the scene change to a method scheduled 0.3 s later.
 */
#include "menus/language/LanguageSelection.h"

#include <string>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/demoClass.h"
#include "core/ScreenNavigation.h"
#include "menus/language/LanguageSelectionLayout.h"
#include "menus/shared/MenuItemLook.h"
#include "menus/shared/OfferedLanguages.h"
#include "core/ScreenScale.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = LanguagePopupLayout;

bool LanguageSelection::init() {
  if (!Layer::init()) return false;
  const ScreenScale f = ScreenScale::current();

  // overHomeScreen still holds its default here, because the host sets it after create() has
  // returned. This report therefore goes out for every host, and only its reversal on closing
  // depends on the flag.
  demoClass::QORPromotion_ShowHomeScreenPopup(false);
  demoClass::QORPromotion_HideMoreButton();

  windowSize = Director::getInstance()->getWinSize();
  const Vec2 centre(windowSize.width / 2, windowSize.height / 2);

  // The backdrop takes every touch that misses the items and does nothing with it.
  Menu* backgroundMenu = Menu::create();
  backgroundMenu->setPosition(Vec2::ZERO);
  addChild(backgroundMenu);
  backgroundItem = MenuItemImage::create(L::kBackgroundPicture, L::kBackgroundPicture,
                                         L::kBackgroundPicture, nullptr);
  backgroundItem->setScale(L::kBackgroundScaleX * f.sx, f.sy);
  backgroundItem->setTag(L::kBackgroundTag);
  backgroundItem->setEnabled(true);
  backgroundItem->setPosition(centre);
  backgroundMenu->addChild(backgroundItem);
  setItemOpacity(backgroundItem, L::kBackgroundOpacity);

  Sprite* box = Sprite::create(L::kBoxPicture);
  box->setPosition(centre);
  addChild(box);

  itemsMenu = Menu::create();
  itemsMenu->setPosition(Vec2::ZERO);
  addChild(itemsMenu);

  auto onTap = [this](Ref* sender) { Button_TouchMethod(sender); };
  closeItem = MenuItemImage::create(L::kClosePicture, L::kClosePicture, onTap);
  closeItem->setScale(f.s);
  closeItem->setTag(L::kCloseTag);
  closeItem->setPosition(f.point(L::kClosePosition.x, L::kClosePosition.y));
  itemsMenu->addChild(closeItem);

  // The index ties three things together: item 3 shows Language_3.png, carries tag 3 and stands
  // for row 3 of kOfferedLanguages. Reordering the table means renaming the pictures too.
  for (std::size_t i = 0; i < languageItems.size(); ++i) {
    const std::string picture = L::kLanguagePicturePrefix + std::to_string(i) + ".png";
    MenuItemImage* item = MenuItemImage::create(picture, picture, onTap);
    item->setScale(L::kLanguageScale * f.s);
    item->setTag(static_cast<int>(i));
    itemsMenu->addChild(item);
    languageItems[i] = item;
  }
  for (std::size_t i = 0; i < languageItems.size(); ++i) {
    const Vec2 p = kOfferedLanguages[i].itemPosition;
    languageItems[i]->setPosition(f.point(p.x, p.y));
  }
  return true;
}

void LanguageSelection::pulse(Node* item) {
  const float s = item->getScale();
  // Both targets are absolute and come from the scale at the tap: 0.6 goes to 0.5 and then to 0.7.
  // The two steps last 0.4 s, so the action due after 0.3 s comes while the item is still growing.
  item->runAction(Sequence::create(ScaleTo::create(L::kPulseSeconds, s - L::kPulseStep),
                                   ScaleTo::create(L::kPulseSeconds, s + L::kPulseStep), nullptr));
}

void LanguageSelection::Button_TouchMethod(Ref* sender) {
  auto* item = dynamic_cast<Node*>(sender);
  if (!item) return;
  const int tag = item->getTag();
  if (tag == L::kCloseTag) {
    AudioEngine::getInstance()->playEffect(L::kTapSound);
    pulse(item);
    // With the items off, a second tap during the delay cannot start another close or choice. The
    // backdrop has its own menu, which stays enabled.
    itemsMenu->setEnabled(false);
    scheduleOnce(SK_SCHEDULE_SELECTOR(LanguageSelection::removeFromParentTHIS), L::kActDelay);
    return;
  }
  if (tag < 0 || tag >= static_cast<int>(kOfferedLanguages.size())) return;

  AudioEngine::getInstance()->playEffect(L::kTapSound);
  pulse(item);
  LanguageID = kOfferedLanguages[static_cast<std::size_t>(tag)].languageId;
  {
    // The extra block ends the guard's life right after the two writes, before the Java side hears
    // of the new language.
    const PersistentKeys::WriteTogether pair;
    PersistentKeys::IsLocalAppLanguage.write(true);
    PersistentKeys::MyMultiLanguageID.write(LanguageID);
  }
  itemsMenu->setEnabled(false);
  demoClass::My_LanguageCodeIs(LanguageID);
  scheduleOnce(SK_SCHEDULE_SELECTOR(LanguageSelection::navigate), L::kActDelay);
}

void LanguageSelection::removeFromParentTHIS(float) {
  demoClass::QORPromotion_ShowMoreButton();
  // Creation told the Java side that the home screen is not showing; over the home screen it
  // shows again now.
  if (overHomeScreen) demoClass::QORPromotion_ShowHomeScreenPopup(true);
  removeFromParentAndCleanup(true);
}

void LanguageSelection::navigate(float) {
  replaceWithScreenNow(Screen::HelloWorld);
}
