// Looks of picture buttons that the engine keeps per node: a button's opacity is its pictures'.
#pragma once

#include <cstdint>

namespace stagekit {
class MenuItemSprite;
}

// Sets the opacity of a picture button and of each of its pictures (opacity does not cascade
// to children, and the pictures are the button's children).
void setItemOpacity(stagekit::MenuItemSprite* item, uint8_t opacity);
