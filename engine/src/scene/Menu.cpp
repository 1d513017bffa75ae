/*
 * Holds a set of items and lets one finger at a time press them. The listener made in init()
 * passes touches on: the start picks an item, moves carry the selection to whichever item is under
 * the finger, and the end activates it or a cancel drops it. tracking_ and selectedItem_ carry the
 * press between these calls; while tracking, selectedItem_ is null when the finger is off the
 * items. The align methods lay the children out around the menu's origin.
 */
#include "stagekit/Menu.h"

#include <cstdarg>

#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/Touch.h"

namespace stagekit {

Menu* Menu::create() {
  return createWithArray({});
}

Menu* Menu::create(MenuItem* item, ...) {
  std::vector<MenuItem*> items;
  va_list args;
  va_start(args, item);
  // The arguments must end with a null MenuItem pointer, which stops the loop; a null first item
  // gives an empty menu.
  for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.push_back(i);
  va_end(args);
  return createWithArray(items);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Menu* menu = createAutoreleased<Menu>();
  if (menu && !menu->initWithArray(items)) return nullptr;
  return menu;
}

Menu* Menu::createWithItem(MenuItem* item) {
  return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

bool Menu::init() {
  if (!Layer::init()) return false;
  const Size win = getContentSize();
  setPosition(Vec2(win.width / 2, win.height / 2));
  EventDispatcher* dispatcher = getEventDispatcher();
  // If init() runs again, the listener already registered is kept.
  if (dispatcher && !listener_) {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->setOneTouchAtATime(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener_, this);
  }
  return true;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  int z = 0;
  for (MenuItem* item : items) {
    // Rising z draws later items on top. Null entries are skipped and use up no z value.
    if (item) addChild(item, z++);
  }
  return true;
}

void Menu::onExit() {
  // Leaving in the middle of a press unselects the item without activating it.
  if (tracking_ && selectedItem_) selectedItem_->unselected();
  tracking_ = false;
  selectedItem_.reset();
  Layer::onExit();
}

bool Menu::isShownWithAncestors() const {
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) {
  const std::vector<Node*>& ordered = getChildrenInDrawOrder();
  // Reverse draw order, so where items overlap the topmost one gets the touch.
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    // Tested in the item's own space, through every parent's transform.
    const Vec2 local = item->convertToNodeSpace(touch->getLocation());
    if (item->rect().containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  // The dispatcher asks only while the menu holds no finger: a press still marked here is one
  // whose end the menu never heard (it was paused meanwhile), and is dropped.
  if (tracking_) onTouchCancelled(touch);
  if (!enabled_ || !isShownWithAncestors()) return false;
  MenuItem* item = itemForTouch(touch);
  // Refusing the touch here means a press beside the items is not swallowed.
  if (!item) return false;
  selectedItem_ = item;
  tracking_ = true;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (!tracking_) return;
  MenuItem* item = itemForTouch(touch);
  // Also covers a finger that stays off the items, when both are null.
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
  if (!tracking_) return;
  tracking_ = false;
  // The press is cleared before activate(), which may change the menu, and the local reference
  // keeps the item alive until the call returns.
  RefPtr<MenuItem> item = std::move(selectedItem_);
  if (!item) return;
  item->unselected();
  // Fires only when the finger lifts on the selected item.
  if (itemForTouch(touch) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
  if (!tracking_) return;
  tracking_ = false;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_.reset();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  // Starts one padding short because the loop adds one per child: widths 40 and 60 with padding 10
  // give 110, so the positions are -35 and 25.
  float width = -padding;
  for (Node* child : getChildren()) {
    width += child->getContentSize().width * child->getScaleX() + padding;
  }
  float x = -width / 2.0f;
  for (Node* child : getChildren()) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(Vec2(x + w / 2.0f, 0));
    x += w + padding;
  }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  float height = -padding;
  for (Node* child : getChildren()) {
    height += child->getContentSize().height * child->getScaleY() + padding;
  }
  // Works from the top down, as y grows upward: two heights of 20 with padding 10 give 50, so the
  // positions are 15 and -15.
  float y = height / 2.0f;
  for (Node* child : getChildren()) {
    const float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(Vec2(0, y - h / 2.0f));
    y -= h + padding;
  }
}

}  // namespace stagekit
