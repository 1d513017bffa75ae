// The not-enough-coins popup, put over the tool shop when a tool costs more than the balance:
// the balance beside a spinning coin, a play button that opens the mini-game list in
// coin-earning mode, and a close button. It buys nothing itself.
#pragma once

#include <string>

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

class ShopScreen2 : public stagekit::Layer {
 public:
  SK_CREATE_FUNC(ShopScreen2);
  bool init() override;

  // Ignores every key; the host's back key removes the whole shop.
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);

  // Play: coin-earning mode, then a new mini-game list over the popup.
  void miniGame(stagekit::Ref* sender = nullptr);
  // Parks the popup far off-screen; it stays a child of the shop.
  void close(stagekit::Ref* sender = nullptr);
  // The backdrop's tap: nothing.
  void bg(stagekit::Ref* sender = nullptr);
  void UpdateCoin(float dt);
  void EnableKeyBack(float dt);

  // Seconds per lap of the spinning coin (1 or 2), chosen at creation.
  float coinLapSeconds() const { return coinLapSeconds_; }

  stagekit::MenuItemImage* popupBackdropItem = nullptr;
  stagekit::Menu* popupBackdropMenu = nullptr;
  stagekit::Sprite* popupBoard = nullptr;
  stagekit::Sprite* coinPill = nullptr;
  stagekit::Label* coinPillLabel = nullptr;
  stagekit::Sprite* spinningCoin = nullptr;
  stagekit::MenuItemImage* popupCloseButton = nullptr;
  stagekit::Menu* popupCloseMenu = nullptr;
  stagekit::MenuItemImage* playButton = nullptr;
  stagekit::Menu* playMenu = nullptr;
  stagekit::Label* playLabel = nullptr;
  stagekit::EventListenerKeyboard* popupKeyListener = nullptr;

 private:
  // A caption label at `size` points, or smaller until it is no wider than `width`.
  static stagekit::Label* fittedCaption(const std::string& text, float size, float width);

  float coinLapSeconds_ = 1;
};
