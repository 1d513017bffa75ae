/*
 * Turns a category press into a picture on the monkey, with the worn numbers kept in globals that
 * wornIndex reaches. The build calls depend on one another: buildPanel stores the screen and scale
 * and makes the buttons, buildLocks hangs locks on those buttons, and buildWornItems needs both
 * the scale and the locks. After that, press decides whether the next item may be worn, and wear
 * and burst show the result.
 */
#include "activity/dressup/DressUpWardrobe.h"

#include <string>

#include "menus/shared/CoinWallet.h"
#include "menus/shared/DesignPicture.h"
#include "menus/shared/MenuGlobals.h"
#include "rig/CharacterRig.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = DressUpLayout;

namespace {

// Category numbers start at 1, so they index the six-entry handle arrays directly: Ribbon is 1,
// Shoes is 5.
std::size_t slot(WardrobeCategory category) {
  return static_cast<std::size_t>(category);
}

std::string itemPicture(const L::Category& c, int index) {
  char name[64];
  std::snprintf(name, sizeof name, c.itemFormat, index);
  return name;
}

void play(const char* sound) {
  AudioEngine::getInstance()->playEffect(sound);
}

Node* wornParent(CharacterRig& monkey, L::WornOn on) {
  switch (on) {
    case L::WornOn::FacePlate:
      return monkey.facePlate;
    case L::WornOn::FaceLayer:
      return monkey.faceLayer;
    case L::WornOn::RigRoot:
      return monkey.rigRoot;
  }
  return monkey.rigRoot;
}

}  // namespace

// Returns a reference, so changing the result changes the global itself; press relies on this to
// keep its new number.
int& wornIndex(WardrobeCategory category) {
  switch (category) {
    case WardrobeCategory::Ribbon:
      return Reben_var;
    case WardrobeCategory::Cap:
      return Cap_var;
    case WardrobeCategory::Dress:
      return Dress_var;
    case WardrobeCategory::Goggles:
      return Gogals_var;
    case WardrobeCategory::Shoes:
      return Shoes_var;
  }
  return Reben_var;
}

void DressUpWardrobe::buildPanel(Node* screen, const ScreenScale& f, const Tap& onTap) {
  screen_ = screen;
  f_ = f;
  wardrobePanel = addDesignPicture(screen, L::kPanelPicture, L::kPanelPlace, L::kPanelZ, f);
  for (const L::Category& c : L::kCategories) {
    // Copied by value into the tap callback, which outlives this loop.
    const WardrobeCategory category = c.category;
    Menu* menu = nullptr;
    MenuItemImage* button = addPictureButton(
        screen, L::kButtonPicture, f.point(L::kButtonX, c.buttonY), L::kButtonMenuZ,
        [onTap, category](Ref*) { onTap(category); }, &menu);
    button->setScale(f.s);
    const Size size = button->getContentSize();
    Sprite* label = Sprite::create(c.label);
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label, L::kLabelZ);
    categoryButtons[slot(category)] = button;
    categoryMenus[slot(category)] = menu;
    categoryLabels[slot(category)] = label;
  }
}

void DressUpWardrobe::buildLocks() {
  for (const L::Category& c : L::kCategories) {
    MenuItemImage* button = categoryButtons[slot(c.category)];
    const Size size = button->getContentSize();
    Sprite* lock = Sprite::create(L::kLockPicture);
    lock->setScale(L::kLockScale);
    lock->setVisible(false);
    lock->setPosition(size.width / 2 + L::kLockOffset.x, size.height / 2 + L::kLockOffset.y);
    button->addChild(lock, L::kLockZ);
    wardrobeLocks[slot(c.category)] = lock;
  }
}

void DressUpWardrobe::buildWornItems(CharacterRig& monkey) {
  for (WardrobeCategory category : L::kRestoreOrder) {
    const L::Category& c = L::category(category);
    Sprite* item = Sprite::create(c.pictureAtCreation);
    if (c.windowScale) {
      item->setPosition(f_.point(c.wornAt.x, c.wornAt.y));
      item->setScale(f_.sx, f_.sy);
    } else {
      item->setPosition(c.wornAt);
    }
    item->setVisible(false);
    Node* parent = wornParent(monkey, c.parent);
    if (parent) {
      parent->addChild(item, c.z);
    } else {
      SK_LOGE("DressUp", "the monkey has no node to wear %s on", c.pictureAtCreation);
    }
    // Stored before wear runs, because wear finds its sprite through this array.
    wornItems[slot(category)] = item;

    const int worn = wornIndex(category);
    if (worn != 0) wear(category, worn);
    // Wearing item 3 already shows the lock, since the next press asks for item 4, which needs the
    // tool.
    if (worn >= L::kFreeItems) wardrobeLocks[slot(category)]->setVisible(true);
  }
}

DressUpWardrobe::Press DressUpWardrobe::press(WardrobeCategory category) {
  const L::Category& c = L::category(category);
  int& worn = wornIndex(category);
  // Tested before the wrap below, so going from item 15 back to item 1 plays only the apply sound.
  if (worn == 0) play(c.firstWearSound);
  play(c.applySound);
  // A worn 15 becomes 0, which is below 3 and so skips the tool check, and the press puts on item
  // 1. A worn 3 without the tool is refused and stays 3; with the tool it becomes 4.
  if (worn == L::kItemCount) worn = 0;
  if (worn >= L::kFreeItems && !QORCoinInapp::IsCoinInapp(c.shopToolNumber)) {
    wardrobeLocks[slot(category)]->setVisible(true);
    return Press::Refused;
  }
  worn += 1;
  wear(category, worn);
  if (worn != L::kItemCount) burst(category);
  return Press::Dressed;
}

void DressUpWardrobe::showLocksOfWornPastFree() {
  for (const L::Category& c : L::kCategories) {
    wardrobeLocks[slot(c.category)]->setVisible(wornIndex(c.category) >= L::kFreeItems);
  }
}

void DressUpWardrobe::wear(WardrobeCategory category, int index) {
  Sprite* item = wornItems[slot(category)];
  item->setVisible(true);
  // The creation picture is only a placeholder: shoes are made with Shoes7.png, but a worn 2 swaps
  // in Shoes2.png here.
  item->setTexture(itemPicture(L::category(category), index));
}

// The scene is searched because wardrobeParticles remembers one burst per category, while quick
// presses can leave several playing. Before buildPanel there is no screen and the list is empty.
std::vector<Node*> DressUpWardrobe::runningBursts() const {
  std::vector<Node*> bursts;
  if (!screen_) return bursts;
  for (Node* child : screen_->getChildren()) {
    if (child->getLocalZOrder() == L::kBurstZ && dynamic_cast<ParticleSystem*>(child)) {
      bursts.push_back(child);
    }
  }
  return bursts;
}

void DressUpWardrobe::burst(WardrobeCategory category) {
  const L::Category& c = L::category(category);
  ParticleSystem* particles = ParticleSystem::create(c.particles);
  // A burst is finite: finished, it leaves the scene instead of being updated every frame.
  particles->setAutoRemoveOnFinish(true);
  // Replacing the entry releases only this class's hold on the previous burst; the screen keeps
  // that one until it finishes.
  wardrobeParticles[slot(category)] = particles;
  const Vec2 at = c.burstAt == L::BurstAt::WornItem ? wornItems[slot(category)]->getPosition()
                                                    : f_.point(c.burstPoint.x, c.burstPoint.y);
  particles->setPosition(at);
  particles->setScale(f_.sx, f_.sy);
  screen_->addChild(particles, L::kBurstZ);
}
