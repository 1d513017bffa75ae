/*
 * Opens and closes the mini-game list and the language popup for whichever screen hosts them. The
 * host's PopupSlots supplies the tags under which the popups are added, and closePopupOnBack looks
 * them up by the same tags, so no pointer to an open popup is kept. Opening and closing also keep
 * the promotion button and the list flags in step.
 */
#include "menus/popups/ScreenPopups.h"

#include "core/Globals.h"
#include "core/ScreenNavigation.h"
#include "core/demoClass.h"
#include "menus/language/LanguageSelection.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Layer.h"
#include "stagekit/Log.h"

using namespace stagekit;

namespace {
constexpr const char* kTag = "ScreenPopups";
constexpr const char* kButtonSound = "setting button.mp3";

void clickAfterHidingPromotion() {
  demoClass::QORPromotion_HideMoreButton();
  AudioEngine::getInstance()->playEffect(kButtonSound);
}
}  // namespace

bool openMiniGameList(Layer* host, const PopupSlots& slots) {
  clickAfterHidingPromotion();
  return addMiniGameList(host, slots.miniGameListTag, slots.listOpener);
}

bool addMiniGameList(Layer* host, int tag, int opener) {
  Layer* list = createMiniGameList();
  if (!list) {
    SK_LOGE(kTag, "the mini-game list could not be created");
    return false;
  }
  // The list's creation reads none of the flags: they are set only for a list that exists.
  isShowMoreButton = opener;
  isOpenMore = 1;
  isComeFromToolsShopScreen = false;
  host->addChild(list, kMiniGameListZ, tag);
  return true;
}

bool openLanguagePopup(Layer* host, const PopupSlots& slots) {
  clickAfterHidingPromotion();
  LanguageSelection* popup = LanguageSelection::create();
  if (!popup) {
    SK_LOGE(kTag, "the language popup could not be created");
    return false;
  }
  // The popup reads this flag only when it closes, so setting it after create() is early enough.
  popup->overHomeScreen = slots.reportsHomeScreen;
  host->addChild(popup, kLanguagePopupZ, slots.languagePopupTag);
  if (isIphonneeeee) popup->setScaleY(kLanguagePopupScaleY);
  return true;
}

bool closePopupOnBack(Layer* host, const PopupSlots& slots) {
  // Effects stop even when no popup is found and the function returns false.
  AudioEngine::getInstance()->stopAllEffects();
  if (Node* list = host->getChildByTag(slots.miniGameListTag)) {
    if (slots.reportsHomeScreen) demoClass::QORPromotion_ShowHomeScreenPopup(true);
    isOpenMore = 0;
    host->removeChild(list, true);
    return true;
  }
  if (Node* popup = host->getChildByTag(slots.languagePopupTag)) {
    // This path bypasses LanguageSelection::removeFromParentTHIS, so it repeats that method's
    // reports to the Java side; a change to one belongs in the other.
    demoClass::QORPromotion_ShowMoreButton();
    if (slots.reportsHomeScreen) demoClass::QORPromotion_ShowHomeScreenPopup(true);
    host->removeChild(popup, true);
    return true;
  }
  return false;
}
