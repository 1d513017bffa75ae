// Image-button menus.
//
// A Menu is a layer whose position is its origin: its items sit at positions relative to it
// (a new menu stands at the window's centre, the usual default; screens set their own). It
// binds a swallowing one-by-one touch listener to itself and claims a touch only when the menu
// is visible and enabled, every ancestor is visible, and the touch begins on an enabled,
// visible item with a non-empty box (tested in the item's own space through every parent
// transform, front-most item first). The item under the finger is selected while the touch
// lasts; its callback fires when the touch ends on the selected item. A touch on no item is not
// claimed and goes on to the listeners behind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stagekit/Layer.h"

namespace stagekit {

class EventListenerTouchOneByOne;
class Sprite;
class Touch;

using MenuCallback = std::function<void(Ref* sender)>;

// A tappable node; the callback receives the item (read its tag to tell buttons apart).
class MenuItem : public Node {
 public:
  static MenuItem* create(const MenuCallback& callback = nullptr);
  bool init() override { return initWithCallback(nullptr); }
  bool initWithCallback(const MenuCallback& callback);

  void setCallback(const MenuCallback& callback) { callback_ = callback; }
  // Calls the callback (if enabled), keeping the item alive for the call.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // (0, 0, content size) in the item's own space.
  Rect rect() const;

 public:
  MenuItem();

 private:
  MenuCallback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

// An item showing a normal, a selected and optionally a disabled picture (sprites it owns as
// children). Its content size is the normal picture's.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                const MenuCallback& callback);
  static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback);
  bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                            const MenuCallback& callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  // The item's opacity is its pictures' opacity.
  void setOpacity(uint8_t opacity) override;

 public:
  MenuItemSprite() = default;

 protected:
  // Shows the one picture that fits the state.
  void updateImagesVisibility();

 private:
  void replaceImage(Node*& slot, Node* image);
  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

// MenuItemSprite from picture names ("" for none).
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                               const MenuCallback& callback);
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                               const std::string& disabledImage, const MenuCallback& callback);
  bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                           const std::string& disabledImage, const MenuCallback& callback);

  void setNormalSpriteFrame(const std::string& name);
  void setSelectedSpriteFrame(const std::string& name);
  void setDisabledSpriteFrame(const std::string& name);

 public:
  MenuItemImage() = default;
};

class Menu : public Layer {
 public:
  // A null-terminated list of items: Menu::create(a, b, nullptr); Menu::create() is empty.
  static Menu* create();
  static Menu* create(MenuItem* item, ...);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  static Menu* createWithItem(MenuItem* item);
  bool init() override;
  bool initWithArray(const std::vector<MenuItem*>& items);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Lays the items out in a row centred on the menu's origin, `padding` apart.
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.0f); }
  void alignItemsHorizontallyWithPadding(float padding);
  // Lays the items out in a column centred on the menu's origin, `padding` apart.
  void alignItemsVertically() { alignItemsVerticallyWithPadding(5.0f); }
  void alignItemsVerticallyWithPadding(float padding);

  // The item now selected by a touch, or null.
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

  void onExit() override;

  // The touch handlers (public so tests and the listener can reach them).
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);

 public:
  Menu() = default;

 private:
  // The front-most enabled, visible item with a non-empty box under the touch, or null.
  MenuItem* itemForTouch(const Touch* touch);
  bool isShownWithAncestors() const;

  bool enabled_ = true;
  bool tracking_ = false;
  RefPtr<MenuItem> selectedItem_;
  EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace stagekit
