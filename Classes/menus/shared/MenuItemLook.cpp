/*
 * Fades a picture button by setting the opacity on the item and on whichever of its three state
 * pictures exist; a null button is ignored.
 */
#include "menus/shared/MenuItemLook.h"

#include "stagekit/Menu.h"

void setItemOpacity(stagekit::MenuItemSprite* item, uint8_t opacity) {
  if (!item) return;
  item->setOpacity(opacity);
  for (stagekit::Node* image :
       {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
    if (image) image->setOpacity(opacity);
  }
}
