/*
 * Puts together the dress-up screen from shared pieces (backdrop, monkey, coin board, wardrobe and
 * activity frame) and passes events between them. A tap on a category button goes through that
 * category's handler to pressCategory, which asks the wardrobe and opens the tool shop if it
 * refuses. Two per-frame callbacks keep the coin display and the locks up to date. Touches on the
 * layer itself only move the monkey's pupils. The build order in init matters, because later
 * pieces are handed nodes made by earlier ones.
 */
#include "activity/dressup/DressUp.h"

#include <string>
#include <vector>

#include "menus/shared/ScreenInput.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = DressUpLayout;

namespace {
constexpr const char* kTag = "DressUp";

std::size_t slot(WardrobeCategory category) {
  return static_cast<std::size_t>(category);
}
}  // namespace

Scene* DressUp::scene() {
  return sceneWith<DressUp>();
}

DressUp::DressUp() = default;
DressUp::~DressUp() = default;

bool DressUp::init() {
  if (!Layer::init()) return false;
  // Must be set before buildPanel, which is given this scale.
  f_ = ScreenScale::current();
  setTouchEnabled(true);

  backdrop.build();
  monkey.Character_Create();
  monkey.Character_Position();
  monkey.schedule(&CharacterRig::RandomExpression, L::kRandomPosePeriod);
  monkey.schedule(&CharacterRig::jumpMonkey, L::kHopPeriod);
  coinBoard.build();

  wardrobe.buildPanel(this, f_, [this](WardrobeCategory category) {
    switch (category) {
      case WardrobeCategory::Ribbon:
        return rebinSet();
      case WardrobeCategory::Cap:
        return CapSet();
      case WardrobeCategory::Dress:
        return DressSet();
      case WardrobeCategory::Goggles:
        return gogalsSet();
      case WardrobeCategory::Shoes:
        return shoesSet();
    }
  });
  wardrobe.buildLocks();
  // Takes the monkey, so it comes after Character_Create and Character_Position.
  wardrobe.buildWornItems(monkey);

  // The list is made when the capture asks for it, not here. That is why it can name buttons that
  // frame.build and buildMiniGameButton create further down, and why it finds the bursts running
  // at that moment.
  frame.capture.captureHideList = [this] {
    std::vector<Node*> hidden{
        frame.shareButton,     frame.soundButton,      frame.homeButton,
        frame.chainNextButton, frame.chainPrevButton,  frame.settingsButton,
        frame.miniGameButton,  wardrobe.wardrobePanel, coinBoard.coinBoardSprite};
    // Categories count from 1, so index 0 of both arrays is left out.
    for (int c = 1; c <= L::kCategoryCount; ++c) {
      hidden.push_back(wardrobe.categoryButtons[static_cast<std::size_t>(c)]);
      hidden.push_back(wardrobe.wardrobeLocks[static_cast<std::size_t>(c)]);
    }
    // A burst still playing when Next is tapped would stay frozen on the monkey in the picture
    // the portrait paints over, and in the finished picture.
    for (Node* burst : wardrobe.runningBursts()) hidden.push_back(burst);
    return hidden;
  };
  frame.capture.afterRender = [this] { wardrobe.showLocksOfWornPastFree(); };
  frame.build();
  frame.buildMiniGameButton();
  // The shop parks the locks of bought categories in the order cap, ribbon, goggles, shoes,
  // dress.
  for (WardrobeCategory category :
       {WardrobeCategory::Cap, WardrobeCategory::Ribbon, WardrobeCategory::Goggles,
        WardrobeCategory::Shoes, WardrobeCategory::Dress}) {
    // Pairs a shop tool number with the lock it removes. The locks must exist by now, and must be
    // registered before the first removeLock below.
    frame.addLock(L::category(category).shopToolNumber, wardrobe.wardrobeLocks[slot(category)]);
  }
  // Run once at once, so that locks of owned categories are gone before the first scheduled call;
  // the schedule then picks up a purchase made while the screen is open.
  removeLock();
  schedule(SK_SCHEDULE_SELECTOR(DressUp::removeLock));
  frame.listenForBackKey();

  listenForActivityTouches(this);

  updateCoin();
  schedule(SK_SCHEDULE_SELECTOR(DressUp::updateCoin));
  return true;
}

void DressUp::updateCoin(float) {
  coinBoard.refresh();
  frame.miniGameBadge.refresh();
}

void DressUp::removeLock(float) {
  frame.removeLock();
}

void DressUp::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  frame.onKeyReleased(keyCode);
}

void DressUp::rebinSet() {
  pressCategory(WardrobeCategory::Ribbon);
}
void DressUp::CapSet() {
  pressCategory(WardrobeCategory::Cap);
}
void DressUp::DressSet() {
  pressCategory(WardrobeCategory::Dress);
}
void DressUp::gogalsSet() {
  pressCategory(WardrobeCategory::Goggles);
}
void DressUp::shoesSet() {
  pressCategory(WardrobeCategory::Shoes);
}

void DressUp::pressCategory(WardrobeCategory category) {
  // Only a refusal is handled here; any other result needs nothing more from the screen.
  if (wardrobe.press(category) == DressUpWardrobe::Press::Refused) frame.openToolShop();
}

bool DressUp::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  return true;
}

void DressUp::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  // The pupils follow from the first move on; a touch that has only begun leaves them alone.
  monkey.followTouch(touchPoint);
}

void DressUp::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  monkey.resetPupils();
  logTouchLocation(kTag, touchPoint);
}
