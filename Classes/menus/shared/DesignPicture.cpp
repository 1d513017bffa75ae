/*
 * Creates sprites, single-button menus and coin labels and adds them to a parent, which saves the
 * menu screens from repeating those steps. The balance labels take their text from the global
 * totalGameCoin and change only when showBalance is called.
 */
#include "menus/shared/DesignPicture.h"

#include "core/Globals.h"
#include "stagekit/Label.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

Sprite* addDesignPicture(Node* parent, const char* picture, Vec2 designPoint, int z,
                         const ScreenScale& f) {
  Sprite* sprite = Sprite::create(picture);
  sprite->setPosition(f.point(designPoint.x, designPoint.y));
  sprite->setScale(f.sx, f.sy);
  parent->addChild(sprite, z);
  return sprite;
}

MenuItemImage* addPictureButton(Node* parent, const char* picture, Vec2 windowPoint, int z,
                                const MenuCallback& onTap, Menu** menu) {
  MenuItemImage* button = MenuItemImage::create(picture, picture, onTap);
  Menu* holder = Menu::createWithItem(button);
  // The menu carries the position, so moving the button later means moving the menu. The point is
  // used as given, without any ScreenScale.
  holder->setPosition(windowPoint);
  parent->addChild(holder, z);
  if (menu) *menu = holder;
  return button;
}

Label* addBalanceLabel(Node* board, const BalanceLabelLook& look) {
  Label* label =
      Label::createWithSystemFont(std::to_string(totalGameCoin), look.font, look.size, Size::ZERO,
                                  TextHAlignment::CENTER, TextVAlignment::TOP);
  label->setColor(look.color);
  // As a child of the board, the label moves and scales with it.
  label->setPosition(look.onBoard);
  board->addChild(label, look.z);
  return label;
}

void showBalance(Label* label) {
  label->setString(std::to_string(totalGameCoin));
}
