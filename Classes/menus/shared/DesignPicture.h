// Pictures and labels placed the way the menu screens place them: a sprite at a design point
// with the window's per-axis scale, a button alone in its own menu, and the balance label of a
// coin board.
#pragma once

#include <string>

#include "core/ScreenScale.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"
#include "stagekit/Menu.h"

namespace stagekit {
class Label;
class Node;
class Sprite;
}  // namespace stagekit

// A picture placed on a screen at a design point, at a z-order of the screen.
struct PicturePlacement {
  const char* picture;
  stagekit::Vec2 position;
  int z;
};

// A sprite of `picture` at the design point, scaled (sx, sy), added to `parent` at z.
stagekit::Sprite* addDesignPicture(stagekit::Node* parent, const char* picture,
                                   stagekit::Vec2 designPoint, int z, const ScreenScale& f);

inline stagekit::Sprite* addDesignPicture(stagekit::Node* parent, const PicturePlacement& placement,
                                          const ScreenScale& f) {
  return addDesignPicture(parent, placement.picture, placement.position, placement.z, f);
}

// A picture button (the same picture normal and pressed) alone in a new menu; the menu stands
// at `windowPoint` and is added to `parent` at z. Returns the button; `menu` receives the menu.
stagekit::MenuItemImage* addPictureButton(stagekit::Node* parent, const char* picture,
                                          stagekit::Vec2 windowPoint, int z,
                                          const stagekit::MenuCallback& onTap,
                                          stagekit::Menu** menu = nullptr);

// How a coin board shows the balance: a TrueType label of the family, centred and top-aligned.
struct BalanceLabelLook {
  const char* font;
  float size;
  stagekit::Color3B color;
  stagekit::Vec2 onBoard;  // in the board's own unscaled space
  int z;
};

// A label with the decimal text of `totalGameCoin`, added to `board` as `look` says.
stagekit::Label* addBalanceLabel(stagekit::Node* board, const BalanceLabelLook& look);

// Sets a balance label's text to the decimal value of `totalGameCoin` again: the coin boards'
// per-frame refresh.
void showBalance(stagekit::Label* label);
