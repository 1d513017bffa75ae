/*
 * Runs a callback when a menu entry is activated and shows one of up to three child pictures to
 * match the entry's state. Selecting, enabling and swapping a picture all end in
 * updateImagesVisibility, which decides afresh which picture shows. Pictures change through
 * replaceImage, which keeps the slots and the child list in step. The image variant turns names
 * into sprites and hands them to the sprite variant.
 */
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

namespace stagekit {

MenuItem::MenuItem() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

MenuItem* MenuItem::create(const MenuCallback& callback) {
  MenuItem* item = createAutoreleased<MenuItem>();
  if (item) item->setCallback(callback);
  return item;
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
  callback_ = callback;
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove the item, its menu or the whole screen.
  RefPtr<MenuItem> keep(this);
  // Calls a copy, because the callback may set a new one on this item and so destroy the stored
  // function object while it runs.
  MenuCallback call = callback_;
  call(this);
}

Rect MenuItem::rect() const {
  const Size s = getContentSize();
  return Rect(0, 0, s.width, s.height);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
  MenuItemSprite* item = createAutoreleased<MenuItemSprite>();
  if (item) item->initWithNormalSprite(normal, selected, disabled, callback);
  return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
  return create(normal, selected, nullptr, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const MenuCallback& callback) {
  setCallback(callback);
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

// The slot is a reference to the member itself, so one routine serves all three pictures. Null
// just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  // Stops here for the same picture: removing it could free it before it is added again.
  if (slot == image) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    // The lower-left corners coincide, so pictures of different sizes line up there and not at
    // their centres.
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setPosition(Vec2::ZERO);
    // setOpacity reaches only the pictures present at the time, so one added later has to catch up
    // here.
    image->setOpacity(getOpacity());
    addChild(image);
  }
  updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // Only the normal picture sets the item's size, so a larger selected picture does not widen
  // rect(). Clearing it with null gives the item zero size.
  setContentSize(image ? image->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->setOpacity(opacity);
  }
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selected_, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
  // Exactly one picture shows: disabled (when there is one), selected (when there is one), or
  // the normal one.
  Node* shown = normal_;
  // A disabled item without a disabled picture shows the normal one, even while still marked
  // selected, because the second test asks for an enabled item.
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_;
  }
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const MenuCallback& callback) {
  return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const std::string& disabledImage,
                                     const MenuCallback& callback) {
  MenuItemImage* item = createAutoreleased<MenuItemImage>();
  if (item) item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
  return item;
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage,
                                        const std::string& selectedImage,
                                        const std::string& disabledImage,
                                        const MenuCallback& callback) {
  // An empty name leaves the slot empty, whereas a name that fails to load still fills it with a
  // sprite that draws nothing.
  Node* normal = normalImage.empty() ? nullptr : Sprite::create(normalImage);
  Node* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
  Node* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
  return initWithNormalSprite(normal, selected, disabled, callback);
}

void MenuItemImage::setNormalSpriteFrame(const std::string& name) {
  setNormalImage(Sprite::create(name));
}
void MenuItemImage::setSelectedSpriteFrame(const std::string& name) {
  setSelectedImage(Sprite::create(name));
}
void MenuItemImage::setDisabledSpriteFrame(const std::string& name) {
  setDisabledImage(Sprite::create(name));
}

}  // namespace stagekit
