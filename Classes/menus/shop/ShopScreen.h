// The tool shop: the twelve lockable tools in a grid, each with its price badge or, once
// bought, dimmed with a tick; the balance on a coin board; a close button. A tap buys a tool
// when the balance suffices, else opens the not-enough-coins popup. Activity screens add it
// at z 1000 over themselves.
#pragma once

#include <array>

#include "stagekit/Event.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class EventListenerKeyboard;
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace stagekit

class ShopScreen : public stagekit::Layer {
 public:
  SK_CREATE_FUNC(ShopScreen);
  bool init() override;

  // Ignores every key; the host's back key removes the shop.
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);

  // Tap of a tool button (its tag is the ShopToolNumber): buys it, or opens the popup.
  void ShopTool(stagekit::Ref* sender);
  // Parks the shop far off-screen; it stays a child of its host.
  void close(stagekit::Ref* sender = nullptr);
  // The backdrop's tap: nothing.
  void bg(stagekit::Ref* sender = nullptr);
  // Per frame: owned tools dimmed with a tick and no price.
  void chechInapp(float dt);
  // Per frame: the balance label.
  void UpdateCoin(float dt);
  void EnableKeyBack(float dt);

  stagekit::MenuItemImage* shopBackdropItem = nullptr;
  stagekit::Menu* shopBackdropMenu = nullptr;
  stagekit::Sprite* shopBoard = nullptr;
  // Indexed by ShopToolNumber; entries 1 to 12 are used.
  std::array<stagekit::MenuItemImage*, 20> toolButtons{};
  std::array<stagekit::Menu*, 20> toolMenus{};
  std::array<stagekit::Sprite*, 20> ownedTicks{};
  std::array<stagekit::Sprite*, 20> priceBadges{};
  stagekit::MenuItemImage* shopCloseButton = nullptr;
  stagekit::Menu* shopCloseMenu = nullptr;
  stagekit::Sprite* shopCoinBoard = nullptr;
  stagekit::Label* shopCoinLabel = nullptr;
  stagekit::EventListenerKeyboard* shopKeyListener = nullptr;
};
