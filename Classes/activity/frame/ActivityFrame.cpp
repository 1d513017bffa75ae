/*
 * Gives an activity screen its shared controls: the settings drop-down, the next and previous
 * buttons, the mini-game button, the back key and the tool shop. The row_ settings choose places,
 * targets and variants, and the hooks let the owning screen step in along the way. build must run
 * first, since it sets the scale and creates the buttons that later methods use. settingState is 1
 * while the drop-down is closed and 2 while it is open. Nodes are added to owner_, and the timers
 * run on it too.
 */
#include "activity/frame/ActivityFrame.h"

#include "activity/frame/ActivityGlobals.h"
#include "core/Globals.h"
#include "core/demoClass.h"
#include "menus/shared/CoinWallet.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shared/ScreenInput.h"
#include "menus/popups/ScreenPopups.h"
#include "menus/shop/ShopScreen.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace {
constexpr const char* kTag = "ActivityFrame";
constexpr const char* kTouchOnKey = "fun_settingTouchOn";
constexpr const char* kTouchOffKey = "fun_settingTouchOff";
constexpr const char* kEnableKeyBackKey = "EnableKeyBack";

AudioEngine* audio() {
  return AudioEngine::getInstance();
}
void click() {
  audio()->playEffect(ActivityFrame::kClick);
}
}  // namespace

// Only a shop that is still a child of this owner is released, so a shop that another screen has
// put in the same held reference stays.
ActivityFrame::~ActivityFrame() {
  // The shop this screen opened goes with the screen.
  if (row_.held && *row_.held && (*row_.held)->getParent() == owner_) row_.held->reset();
}

// The menu carries the place on screen and the button stays at rest inside it. That split lets
// Setting move a chain button by moving its menu, while stopSpin can put a button back at
// kButtonRest.
MenuItemImage* ActivityFrame::addButton(const char* picture, Vec2 at, int z,
                                        void (ActivityFrame::*onTap)(), stagekit::Menu** menu) {
  MenuItemImage* button =
      MenuItemImage::create(picture, picture, [this, onTap](Ref*) { (this->*onTap)(); });
  stagekit::Menu* holder = stagekit::Menu::createWithItem(button);
  holder->setPosition(f_.point(at.x, at.y));
  owner_->addChild(holder, z);
  *menu = holder;
  return button;
}

void ActivityFrame::build() {
  f_ = ScreenScale::current();
  settingState = 1;
  const float buttonScaleY = f_.s * BtnScaleY;

  settingsButton =
      addButton(kSettingsPicture, kSettingsAt, kSettingsZ, &ActivityFrame::Setting, &settingsMenu);
  settingsButton->setScaleY(buttonScaleY);
  homeButton = addButton(kHomePicture, kHomeAt, kHomeZ, &ActivityFrame::Menu, &homeMenu);
  soundButton = addButton(kSoundOnPicture, kSoundAt, kSoundZ, &ActivityFrame::Sound, &soundMenu);
  if (music == 0) soundButton->setNormalSpriteFrame(kSoundOffPicture);
  shareButton = addButton(kSharePicture, kShareAt, kButtonZ, &ActivityFrame::Share, &shareMenu);
  // Scale 0 makes the three drop-down buttons invisible, and disabling their menus keeps them from
  // taking taps until the drop-down opens.
  for (MenuItemImage* button : {homeButton, soundButton, shareButton}) button->setScale(0);
  setDropDownTouch(false);

  chainNextButton =
      addButton(kNextPicture, row_.nextAt, kButtonZ, &ActivityFrame::Next, &chainNextMenu);
  chainNextButton->setScaleY(buttonScaleY);
  if (row_.hasPrev) {
    chainPrevButton =
        addButton(kPrevPicture, row_.prevAt, kButtonZ, &ActivityFrame::Prev, &chainPrevMenu);
    chainPrevButton->setScaleY(buttonScaleY);
  }
}

// Call after build: it uses the scale set there and, when iphone is set, rescales the buttons made
// there.
void ActivityFrame::buildMiniGameButton() {
  const float buttonScaleY = f_.s * BtnScaleY;
  miniGameButton = addButton(kMiniGamePicture, row_.miniGameAt, kButtonZ, &ActivityFrame::MiniGame,
                             &miniGameMenu);
  miniGameButton->setScaleY(buttonScaleY);

  badgeSprite = Sprite::create(kBadgePicture);
  badgeSprite->setPosition(kBadgeAt);
  miniGameButton->addChild(badgeSprite, kBadgeZ);
  const Size badgeSize = badgeSprite->getContentSize();
  badgeLabel = Label::createWithSystemFont("", "Babycakes", kBadgeLabelSize, Size::ZERO,
                                           TextHAlignment::CENTER, TextVAlignment::TOP);
  badgeLabel->setColor(Color3B{255, 250, 0});
  badgeLabel->setPosition(badgeSize.width / 2, badgeSize.height / 2 + kBadgeLabelLift);
  badgeSprite->addChild(badgeLabel, kBadgeZ);
  miniGameBadge = MiniGameBadge(badgeSprite, badgeLabel);

  ActionInterval* low;
  ActionInterval* high;
  if (iphone) {
    miniGameMenu->setPosition(f_.point(row_.miniGameSmallAt.x, row_.miniGameSmallAt.y));
    for (MenuItemImage* button :
         {miniGameButton, settingsButton, chainNextButton, chainPrevButton}) {
      if (button) button->setScale(f_.s * kSmallWindowScale);
    }
    low = ScaleTo::create(kPulseHalfSeconds, f_.s * kPulseLow);
    high = ScaleTo::create(kPulseHalfSeconds, f_.s * kSmallWindowScale);
  } else {
    low = ScaleTo::create(kPulseHalfSeconds, f_.s * kPulseLow, f_.s * kPulseLow * BtnScaleY);
    high = ScaleTo::create(kPulseHalfSeconds, f_.s * kPulseHigh, f_.s * kPulseHigh * BtnScaleY);
  }
  // Both ScaleTo targets are absolute sizes, so endless repeats do not make the button drift
  // larger or smaller.
  miniGameButton->runAction(RepeatForever::create(Sequence::create(low, high, nullptr)));
}

void ActivityFrame::listenForBackKey() {
  // The listener starts disabled and EnableKeyBack switches it on after kBackKeyDelay, so back
  // presses in between are ignored.
  backKeyListener = addDisabledKeyListener(
      owner_, [this](EventKeyboard::KeyCode code, Event*) { onKeyReleased(code); });
  owner_->scheduleOnce([this](float) { EnableKeyBack(); }, kBackKeyDelay, kEnableKeyBackKey);
}

void ActivityFrame::EnableKeyBack() {
  if (backKeyListener) backKeyListener->setEnabled(true);
}

// --- The drop-down ----------------------------------------------------------------------------

std::vector<MenuItemImage*> ActivityFrame::spunButtons() const {
  // Chain buttons join only when the row makes them follow the drop-down; otherwise opening and
  // closing leave them alone.
  std::vector<MenuItemImage*> buttons{settingsButton, homeButton, soundButton, shareButton};
  if (row_.chainFollowsDropDown) {
    buttons.push_back(chainNextButton);
    if (chainPrevButton) buttons.push_back(chainPrevButton);
  }
  return buttons;
}

// Runs in steps: wait for delay, turn by angle while squashing the height to lineY, then turn by
// angle again while growing back with a hop. With an angle of 180 the two turns make 360, so the
// button ends upright, and the last step sets the rotation back to 0 for the next spin.
void ActivityFrame::spinPop(MenuItemImage* button, float angle, float delay, FrameButton which,
                            bool opening) {
  float lineY = f_.sy * kSpinLine * BtnScaleY;
  float growX = f_.s;
  float growY = f_.s * BtnScaleY;
  if (iphone) {
    const unsigned plain = opening ? row_.smallSquashPlainOpening : row_.smallSquashPlainClosing;
    // Each FrameButton value acts as a bit: a button whose bit is set in the mask squashes without
    // BtnScaleY.
    if (plain & which) lineY = f_.sy * kSpinLine;
    growX = f_.s * kSmallWindowScale;
    growY = row_.smallGrowKeepsBtnScaleY ? growX * BtnScaleY : growX;
  }
  Action* spin = Sequence::create(
      DelayTime::create(delay),
      Spawn::create(RotateBy::create(kSpinTurnSeconds, angle),
                    ScaleTo::create(kSpinTurnSeconds, f_.sx, lineY), nullptr),
      Spawn::create(EaseBackOut::create(ScaleTo::create(kSpinGrowSeconds, growX, growY)),
                    JumpBy::create(kSpinGrowSeconds, Vec2::ZERO, kSpinHopHeight, kSpinHops),
                    RotateBy::create(kSpinGrowSeconds, angle), nullptr),
      CallFunc::create([button] { button->setRotation(0); }), nullptr);
  // The tag lets stopSpin end this action alone and leave others on the button running.
  spin->setTag(kSpinActionTag);
  button->runAction(spin);
}

// Like spinPop, but the second half ends at scale 0, so the button vanishes. Its squash and end
// size do not depend on iphone.
void ActivityFrame::spinShrink(MenuItemImage* button, float delay) {
  Action* spin = Sequence::create(
      DelayTime::create(delay),
      Spawn::create(RotateBy::create(kSpinTurnSeconds, -180),
                    ScaleTo::create(kSpinTurnSeconds, f_.sx, f_.sy * kSpinLine * BtnScaleY),
                    nullptr),
      Spawn::create(EaseBackOut::create(ScaleTo::create(kSpinGrowSeconds, 0)),
                    JumpBy::create(kSpinGrowSeconds, Vec2::ZERO, kSpinHopHeight, kSpinHops),
                    RotateBy::create(kSpinGrowSeconds, -180), nullptr),
      CallFunc::create([button] { button->setRotation(0); }), nullptr);
  spin->setTag(kSpinActionTag);
  button->runAction(spin);
}

void ActivityFrame::stopSpin(MenuItemImage* button) {
  button->stopAllActionsByTag(kSpinActionTag);
  button->setPosition(kButtonRest);
  button->setRotation(0);
}

void ActivityFrame::Setting() {
  // A tap while the buttons still spin stops the spins and puts each button back upright at
  // its place in its menu: a spin stopped mid-hop left the button where the hop had lifted
  // it, and quick taps walked the buttons off their own tap boxes.
  for (MenuItemImage* button : spunButtons()) stopSpin(button);
  click();
  // settingState changes at the start of a move, not at its end, so a tap during the opening
  // closes and a tap during the closing opens.
  if (settingState != 1) {
    shutDropDown();
    return;
  }
  settingState = 2;
  spinPop(settingsButton, 180, 0, kSettingsButton, true);
  spinPop(homeButton, 180, 0.1f, kHomeButton, true);
  spinPop(soundButton, 180, 0.2f, kSoundButton, true);
  spinPop(shareButton, 180, 0.3f, kShareButton, true);
  if (row_.chainFollowsDropDown) {
    // The menu jumps to the open place at once; at scale 0 the button is unseen until its delay is
    // over, then it pops up there.
    chainNextMenu->setPosition(f_.point(row_.nextOpenAt.x, row_.nextOpenAt.y));
    chainNextButton->setScale(0);
    spinPop(chainNextButton, 180, 0.4f, kNextButton, true);
    if (chainPrevButton) {
      chainPrevMenu->setPosition(f_.point(row_.prevOpenAt.x, row_.prevOpenAt.y));
      chainPrevButton->setScale(0);
      spinPop(chainPrevButton, 180, 0.5f, kPrevButton, true);
    }
  }
  owner_->unschedule(kTouchOnKey);
  owner_->scheduleOnce([this](float) { fun_settingTouchOn(); }, kTouchOnDelay, kTouchOnKey);
  if (hooks.dropDownOpened) hooks.dropDownOpened();
}

void ActivityFrame::closeDropDown() {
  if (settingState != 2) return;
  for (MenuItemImage* button : spunButtons()) stopSpin(button);
  shutDropDown();
}

void ActivityFrame::shutDropDown() {
  settingState = 1;
  spinPop(settingsButton, -180, 0, kSettingsButton, false);
  if (row_.chainFollowsDropDown) {
    spinPop(chainNextButton, 180, 0.2f, kNextButton, false);
    // The spin starts with a delay, so the scale of 0 set after it takes effect first: the button
    // disappears at the open place and later grows at the closed one.
    chainNextButton->setScale(0);
    chainNextMenu->setPosition(f_.point(row_.nextAt.x, row_.nextAt.y));
    if (chainPrevButton) {
      spinPop(chainPrevButton, 180, 0.3f, kPrevButton, false);
      chainPrevButton->setScale(0);
      chainPrevMenu->setPosition(f_.point(row_.prevAt.x, row_.prevAt.y));
    }
  }
  spinShrink(homeButton, 0.3f);
  spinShrink(soundButton, 0.2f);
  spinShrink(shareButton, 0.3f);
  // If the drop-down closes before kTouchOnDelay is over, the waiting timer would enable the
  // shrunken buttons again, so it is cancelled here.
  owner_->unschedule(kTouchOnKey);
  owner_->unschedule(kTouchOffKey);
  owner_->scheduleOnce([this](float) { fun_settingTouchOff(); }, 0, kTouchOffKey);
}

void ActivityFrame::setDropDownTouch(bool on) {
  for (stagekit::Menu* menu : {homeMenu, soundMenu, shareMenu}) menu->setEnabled(on);
}

void ActivityFrame::fun_settingTouchOn() {
  setDropDownTouch(true);
}

void ActivityFrame::fun_settingTouchOff() {
  setDropDownTouch(false);
}

// --- Buttons ----------------------------------------------------------------------------------

void ActivityFrame::Menu() {
  if (hooks.beforeLeaving) hooks.beforeLeaving();
  demoClass::QORPromotion_ShowMoreButton();
  // Effects are stopped before the click is played; the other way round would cut the click off.
  audio()->stopAllEffects();
  click();
  settingState = 1;
  Director::getInstance()->replaceScene(LavelScreen::scene());
}

void ActivityFrame::Sound() {
  if (music == 1) {
    music = 0;
    soundButton->setNormalSpriteFrame(kSoundOffPicture);
    audio()->setBackgroundMusicVolume(0);
    audio()->setEffectsVolume(0);
  } else {
    music = 1;
    soundButton->setNormalSpriteFrame(kSoundOnPicture);
    audio()->setBackgroundMusicVolume(1.0f);
    audio()->setEffectsVolume(1.0f);
  }
  // music already holds the new state here, so a click is played when the sound comes on and none
  // when it goes off.
  if (music == 1) click();
}

void ActivityFrame::Share() {
  click();
  if (!capture.save()) {
    SK_LOGE(kTag, "the picture was not saved: the share sheet stays closed");
    return;
  }
  SK_LOGI(kTag, "Image Captured Successfully");
  demoClass::Open_Share_Sheet();
}

void ActivityFrame::Next() {
  // The capture is taken before hooks.beforeNext, so what the hook changes is not in the picture.
  if (row_.captureBeforeNext) {
    if (capture.save()) {
      SK_LOGI(kTag, "Image Captured Successfully %s", ScreenCapture::filePath().c_str());
    } else {
      // The next screen then shows its own default picture, not a stale one.
      ScreenCapture::removeFile();
    }
  }
  if (hooks.beforeNext) hooks.beforeNext();
  audio()->stopAllEffects();
  click();
  replaceWithScreenNow(row_.next);
}

void ActivityFrame::Prev() {
  if (!row_.hasPrev) return;
  if (hooks.beforePrev) hooks.beforePrev();
  audio()->stopAllEffects();
  click();
  replaceWithScreenNow(row_.prev);
}

void ActivityFrame::MiniGame() {
  if (hooks.beforeMiniGame) hooks.beforeMiniGame();
  // One list at a time: a list parked by its own close button goes before a new one comes.
  if (Node* parked = owner_->getChildByTag(row_.miniGameListTag)) owner_->removeChild(parked, true);
  click();
  addMiniGameList(owner_, row_.miniGameListTag, 3);
}

// --- The back key -----------------------------------------------------------------------------

void ActivityFrame::onKeyReleased(EventKeyboard::KeyCode keyCode) {
  if (static_cast<int>(keyCode) != kBackKey) return;
  SK_LOGD(kTag, "in keybackclicked");
  if (row_.backStopsEffectsFirst) {
    audio()->stopAllEffects();
  } else {
    SK_LOGD(kTag, "isShopScreenOpen====%d", isShopScreenOpen);
  }
  // One press closes one thing: the tool shop first, then the mini-game list, then the owner's
  // panel. Only a press that closes none of them leaves for the picker.
  if (closeToolShopOnBack() || closeListOnBack()) return;
  if (hooks.closePanelOnBack && hooks.closePanelOnBack()) return;
  leaveForPicker();
}

// There are two ways to find the shop: with row_.held, the global flag and the held reference
// decide; otherwise the child's tag does, and the flag is merely cleared. Returning false passes
// the press on to the list.
bool ActivityFrame::closeToolShopOnBack() {
  if (row_.held) {
    if (isShopScreenOpen != 1) return false;
    // Cleared before the shop is looked up, so a leftover flag is gone after one press.
    isShopScreenOpen = 0;
    Layer* shop = liveToolShop();
    // A flag left from a shop that is not this screen's child: the press goes on.
    if (!shop) return false;
    audio()->stopAllEffects();
    owner_->removeChild(shop, true);
    // Without this reset the held reference would keep the removed shop alive.
    row_.held->reset();
    SK_LOGD(kTag, "close shop screen");
    return true;
  }
  if (row_.shopTag == 0) return false;
  Node* shop = owner_->getChildByTag(row_.shopTag);
  if (!shop) return false;
  isShopScreenOpen = 0;
  owner_->removeChild(shop, true);
  return true;
}

bool ActivityFrame::closeListOnBack() {
  Node* list = owner_->getChildByTag(row_.miniGameListTag);
  if (row_.listByFlag) {
    // Here the flag decides alone: when it is 1, the press is used up even if no list child is
    // found.
    if (isOpenMore != 1) return false;
    SK_LOGD(kTag, "isShowerIsOn=0");
    if (hooks.listClosedByBack) hooks.listClosedByBack();
    isOpenMore = 0;
    if (list) owner_->removeChild(list, true);
    return true;
  }
  if (!list) return false;
  isOpenMore = 0;
  owner_->removeChild(list, true);
  return true;
}

void ActivityFrame::leaveForPicker() {
  if (hooks.beforeLeaving) hooks.beforeLeaving();
  audio()->stopAllEffects();
  SK_LOGD(kTag, "open level screen");
  Director::getInstance()->replaceScene(LavelScreen::scene());
}

// --- Locks and the tool shop ------------------------------------------------------------------

void ActivityFrame::addLock(int shopToolNumber, Node* lock) {
  if (lock) locks_.push_back({shopToolNumber, lock});
}

// Moves locks instead of hiding them, so code that later sets one visible does not bring it back
// onto its button. Calling it every frame changes nothing more once a lock is parked.
void ActivityFrame::removeLock() {
  for (const Lock& lock : locks_) {
    if (QORCoinInapp::IsCoinInapp(lock.shopToolNumber)) lock.node->setPosition(row_.lockParking);
  }
}

Layer* ActivityFrame::liveToolShop() const {
  if (row_.held) {
    Layer* shop = row_.held->get();
    // A shop in the held reference that is not a child of this owner counts as none.
    return shop && shop->getParent() == owner_ ? shop : nullptr;
  }
  if (row_.shopTag == 0) return nullptr;
  return dynamic_cast<Layer*>(owner_->getChildByTag(row_.shopTag));
}

bool ActivityFrame::openToolShop() {
  // One shop at a time: one parked by its own close button goes before a new one comes.
  if (Layer* earlier = liveToolShop()) owner_->removeChild(earlier, true);
  ShopScreen* shop = ShopScreen::create();
  // A failed creation returns before the flag and the held reference are set, so neither announces
  // a new shop.
  if (!shop) {
    SK_LOGE(kTag, "the tool shop could not be created");
    return false;
  }
  isShopScreenOpen = 1;
  if (row_.held) *row_.held = shop;
  if (row_.shopTag != 0) {
    owner_->addChild(shop, kToolShopZ, row_.shopTag);
  } else {
    owner_->addChild(shop, kToolShopZ);
  }
  return true;
}
