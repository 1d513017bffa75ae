/*
 * Builds the slot column and moves it in two independent directions: vertically by scroll row and
 * horizontally in or out of the window. Both motions take their target from restingPosition(),
 * which derives it from `firstVisibleSlot` and `out_`, so either can interrupt the other and the
 * layer still ends in the right place. createToolPanalMethod() has to run first, because the
 * scrolling, dimming and hit-test methods use the layer, slots and icons without checking them. In
 * the same way buildAutoCompleteButton() comes before startAutoCompletePulse().
 */
#include "activity/frame/ToolColumn.h"

#include <cstdio>
#include <string>

#include "core/Globals.h"
#include "core/QORActionEffects.h"
#include "menus/shared/DesignPicture.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Layer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace {
constexpr const char* kSlotPicture = "Back_Button.png";
constexpr const char* kLockPicture = "Lock.png";
constexpr const char* kNextPicture = "tool_next.png";
constexpr const char* kPrevPicture = "tool_prev.png";
constexpr const char* kAutoCompletePicture = "Auto_complited.png";
constexpr const char* kClick = "setting button.mp3";
constexpr float kHideSeconds = 0.3f;
constexpr float kRevealStepSeconds = 0.2f;
constexpr float kRevealDelay = 0.1f;
constexpr float kScrollSeconds = 0.28f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kPulseLow = 0.9f;
constexpr float kPulseHigh = 1.1f;
constexpr float kPulseHalfSeconds = 0.5f;
constexpr float kSmallWindowScale = 1.2f;

// The name is cut at 63 characters, as snprintf keeps room for the closing zero.
std::string iconName(const char* format, int slot) {
  char name[64];
  std::snprintf(name, sizeof name, format, slot);
  return name;
}
}  // namespace

void ToolColumn::createToolPanalMethod() {
  f_ = ScreenScale::current();
  // Scrolling keeps `nextHiddenSlot` equal to `firstVisibleSlot` + 4, starting here at 5 and 1.
  // nextButton and prevButton change both by one in the same direction, so the window is always
  // four slots.
  nextHiddenSlot = kVisibleSlots + 1;
  firstVisibleSlot = 1;

  columnLayer = Layer::create();
  owner_->addChild(columnLayer);
  columnLayer->setLocalZOrder(kLayerZ);

  // Slot i stands 180 design units below slot i - 1: slot 1 at y 775, slot 3 at 775 - 360 = 415.
  // Slots further down get their final place too, and scrolling moves the layer, not the slots.
  for (int i = 1; i <= row_.slotCount; ++i) {
    Sprite* slot = addDesignPicture(
        columnLayer, kSlotPicture,
        {kFirstSlot.x, kFirstSlot.y - kSlotSpacing * static_cast<float>(i - 1)}, kSlotZ, f_);
    // The icon is a child of the slot, so it is centred in the slot's unscaled content size and
    // shrinks or grows with the slot.
    const Size size = slot->getContentSize();
    Sprite* icon = Sprite::create(iconName(row_.iconFormat, i));
    icon->setPosition(size.width / 2, size.height / 2);
    slot->addChild(icon, 1);
    toolSlots[static_cast<std::size_t>(i)] = slot;
    toolIcons[static_cast<std::size_t>(i)] = icon;
  }
  if (row_.dimmedIcon) toolIcons[static_cast<std::size_t>(row_.dimmedIcon)]->setOpacity(kDim);

  // `columnLocks` keeps the index of the row's lists, so entry k belongs to lockSlots[k] and
  // lockTools[k]; entries past the end of the list stay null.
  for (std::size_t k = 0; k < row_.lockSlots.size() && row_.lockSlots[k]; ++k) {
    Sprite* slot = toolSlots[static_cast<std::size_t>(row_.lockSlots[k])];
    const Size size = slot->getContentSize();
    Sprite* lock = Sprite::create(kLockPicture);
    lock->setScale(row_.lockScale);
    lock->setPosition(Vec2(size.width / 2, size.height / 2) + row_.lockOffset);
    slot->addChild(lock, kLockZ);
    columnLocks[k] = lock;
  }

  if (!row_.scrolls) return;
  for (int i = 1; i <= row_.slotCount; ++i) {
    toolSlots[static_cast<std::size_t>(i)]->setScale(i <= kVisibleSlots ? f_.sx : 0.0f,
                                                     i <= kVisibleSlots ? f_.sy : 0.0f);
  }
  columnNextItem = addPictureButton(
      owner_, kNextPicture, f_.point(kNextAt.x, kNextAt.y), kLayerZ, [this](Ref*) { nextButton(); },
      &columnNextMenu);
  columnNextItem->setScale(f_.sx, f_.sy);
  columnPrevItem = addPictureButton(
      owner_, kPrevPicture, f_.point(kPrevAt.x, kPrevAt.y), kLayerZ, [this](Ref*) { prevButton(); },
      &columnPrevMenu);
  columnPrevItem->setScale(f_.sx, f_.sy);
  // The column starts on its first row. The dimmed button still takes taps, and prevButton()
  // ignores them there.
  columnPrevItem->setOpacity(kDim);
}

void ToolColumn::buildAutoCompleteButton(const MenuCallback& onTap) {
  f_ = ScreenScale::current();
  autoCompleteButton =
      addPictureButton(owner_, kAutoCompletePicture, f_.point(kAutoCompleteAt.x, kAutoCompleteAt.y),
                       kSunkZ, onTap, &autoCompleteMenu);
  // Changes the vertical scale only; the horizontal one stays as addPictureButton left it.
  autoCompleteButton->setScaleY(f_.s * BtnScaleY);
  autoCompleteMenu->setEnabled(false);
}

void ToolColumn::startAutoCompletePulse() {
  ActionInterval* low;
  ActionInterval* high;
  // Here the menu is moved and the button pulses evenly on both axes between 0.9 and 1.2 times the
  // screen scale: with f_.s at 0.5, between 0.45 and 0.6. The other branch swings between 0.9 and
  // 1.1 and multiplies the height by BtnScaleY, so the button keeps its stretched shape.
  if (iphone) {
    autoCompleteMenu->setPosition(f_.point(kAutoCompleteSmallAt.x, kAutoCompleteSmallAt.y));
    autoCompleteButton->setScale(kSmallWindowScale * f_.s);
    low = ScaleTo::create(kPulseHalfSeconds, kPulseLow * f_.s);
    high = ScaleTo::create(kPulseHalfSeconds, kSmallWindowScale * f_.s);
  } else {
    low = ScaleTo::create(kPulseHalfSeconds, kPulseLow * f_.s, kPulseLow * f_.s * BtnScaleY);
    high = ScaleTo::create(kPulseHalfSeconds, kPulseHigh * f_.s, kPulseHigh * f_.s * BtnScaleY);
  }
  autoCompleteButton->runAction(RepeatForever::create(Sequence::create(low, high, nullptr)));
}

// With 12 slots and 1 to 4 showing, a tap shrinks slot 1, grows slot 5 and leaves the pair at 2
// and 6. After eight such taps the pair is 9 and 13, no hidden slot is left below, and the next
// tap goes to the callback. While a tool is busy neither branch runs.
void ToolColumn::nextButton() {
  if (nextHiddenSlot <= row_.slotCount && !busy()) {
    AudioEngine::getInstance()->playEffect(kClick);
    columnPrevItem->setOpacity(255);
    hideSlot(firstVisibleSlot);
    ++firstVisibleSlot;
    revealSlot(nextHiddenSlot);
    ++nextHiddenSlot;
    // Comes after the counters change, because restingPosition() reads the new `firstVisibleSlot`.
    slideTo(columnLayer, restingPosition(), kScrollSeconds);
  } else if (!busy() && onScrollPastLast) {
    onScrollPastLast();
  }
}

// Undoes one nextButton() step: from 3 and 7 it grows slot 2, shrinks slot 6 and leaves 2 and 6.
void ToolColumn::prevButton() {
  if (firstVisibleSlot <= 1 || busy()) return;
  AudioEngine::getInstance()->playEffect(kClick);
  columnNextItem->setOpacity(255);
  revealSlot(firstVisibleSlot - 1);
  --firstVisibleSlot;
  if (firstVisibleSlot == 1) columnPrevItem->setOpacity(kDim);
  // The last showing slot is `nextHiddenSlot` - 1, so it is hidden before the counter drops.
  hideSlot(nextHiddenSlot - 1);
  --nextHiddenSlot;
  slideTo(columnLayer, restingPosition(), kScrollSeconds);
}

// A slot scrolled out shrinks away; one still growing in stops growing first.
void ToolColumn::hideSlot(int slot) {
  Sprite* sprite = toolSlots[static_cast<std::size_t>(slot)];
  sprite->stopAllActions();
  sprite->runAction(EaseBackIn::create(ScaleTo::create(kHideSeconds, 0.0f)));
}

// A slot scrolled in grows from nothing through the squash to 0.8 S.
void ToolColumn::revealSlot(int slot) {
  Sprite* sprite = toolSlots[static_cast<std::size_t>(slot)];
  sprite->stopAllActions();
  QORActionEffects::QOREntryAction(sprite, kRevealStepSeconds, kRevealDelay, Squash);
  // Set last, so the slot is at nothing when this returns, whatever scale the entry call left.
  sprite->setScale(0.0f);
}

// Raising the layer by one spacing per row puts the first visible slot where slot 1 stood. With
// `firstVisibleSlot` 3 the layer is at 360 design units, and slot 3 shows at 415 + 360 = 775.
Vec2 ToolColumn::restingPosition() const {
  const float x = out_ ? -kDesignWidth * f_.sx : 0.0f;
  return {x, kSlotSpacing * f_.sy * static_cast<float>(firstVisibleSlot - 1)};
}

void ToolColumn::slideTo(Node* node, Vec2 target, float seconds) {
  // Only the running slide is stopped, by its tag; other actions on the node go on. The target is
  // absolute, so a slide cut short adds no error to the next one.
  node->stopActionByTag(kSlideActionTag);
  Action* move = MoveTo::create(seconds, target);
  move->setTag(kSlideActionTag);
  node->runAction(move);
}

void ToolColumn::slideOut(bool out, bool withScrollButtons) {
  // Stored first, since restingPosition() picks the side from it. Later scrolls read it too and
  // keep the column on that side.
  out_ = out;
  slideTo(columnLayer, restingPosition(), kSlideSeconds);
  // The scroll menus are null on a row that does not scroll.
  if (!withScrollButtons || !columnNextMenu) return;
  const float shift = out ? -kDesignWidth * f_.sx : 0.0f;
  slideTo(columnNextMenu, f_.point(kNextAt.x, kNextAt.y) + Vec2(shift, 0), kSlideSeconds);
  slideTo(columnPrevMenu, f_.point(kPrevAt.x, kPrevAt.y) + Vec2(shift, 0), kSlideSeconds);
}

void ToolColumn::setScrollTouch(bool on) {
  for (stagekit::Menu* menu : {columnNextMenu, columnPrevMenu}) {
    if (menu) menu->setEnabled(on);
  }
}

void ToolColumn::desableTool(bool raiseAutoComplete) {
  if (raiseAutoComplete && autoCompleteMenu) {
    autoCompleteMenu->setLocalZOrder(kRaisedZ);
    autoCompleteMenu->setEnabled(true);
  }
  // Only the look changes here: slotHit() does not consider opacity.
  for (int i = 1; i <= row_.slotCount; ++i)
    toolIcons[static_cast<std::size_t>(i)]->setOpacity(kDim);
}

void ToolColumn::enableTool(bool keepDimmedIcon, bool sinkAutoComplete) {
  if (sinkAutoComplete && autoCompleteMenu) {
    autoCompleteMenu->setLocalZOrder(kSunkZ);
    autoCompleteMenu->setEnabled(false);
  }
  for (int i = 1; i <= row_.slotCount; ++i) toolIcons[static_cast<std::size_t>(i)]->setOpacity(255);
  // Follows the loop that lights every icon, which would otherwise undo the dimming.
  if (keepDimmedIcon && row_.dimmedIcon) {
    toolIcons[static_cast<std::size_t>(row_.dimmedIcon)]->setOpacity(kDim);
  }
}

Vec2 ToolColumn::columnPoint(const Vec2& glPoint) const {
  // The conversion takes out the layer's scroll and slide, so the result can be compared with the
  // slot boxes, which are in the layer's own coordinates.
  return columnLayer->convertToNodeSpace(glPoint);
}

bool ToolColumn::slotHit(int slot, const Vec2& point) const {
  if (slot < 1 || slot > row_.slotCount) return false;
  const Rect box = toolSlots[static_cast<std::size_t>(slot)]->getBoundingBox();
  // The size test rejects a slot at scale 0, whose empty box could still match a touch exactly at
  // its position.
  return box.size.width > 0 && box.size.height > 0 && box.containsPoint(point);
}
