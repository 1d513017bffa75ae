// The language popup: eleven languages and a close button over a dimmed backdrop. A choice
// stores the language id for good, reports it to the Java side and 0.3 s later replaces the
// running scene with a new home screen; the close button takes the popup away 0.3 s after the
// tap. Hosts (home screen, activity picker) add it at z 100000 with their own tag.
#pragma once

#include <array>

#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class Menu;
class MenuItemImage;
}  // namespace stagekit

class LanguageSelection : public stagekit::Layer {
 public:
  SK_CREATE_FUNC(LanguageSelection);
  bool init() override;

  // The tap action of the close item and the eleven language items, by the sender's tag.
  void Button_TouchMethod(stagekit::Ref* sender);
  // Closes the popup: shows the promotion button (and, over the home screen, reports the home
  // screen as showing again), then removes the popup from its host.
  void removeFromParentTHIS(float dt);
  // Replaces the running scene with a new home screen.
  void navigate(float dt);

  // Set by the host that opens the popup: true over the home screen, which the close reports
  // to the Java side as showing again.
  bool overHomeScreen = false;
  stagekit::Menu* itemsMenu = nullptr;
  stagekit::Size windowSize;
  stagekit::MenuItemImage* backgroundItem = nullptr;
  stagekit::MenuItemImage* closeItem = nullptr;
  std::array<stagekit::MenuItemImage*, 11> languageItems{};

 private:
  void pulse(stagekit::Node* item);
};
