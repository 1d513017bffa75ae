// The mini-game list: a full-screen board with the six mini-games and a close button, added
// by a host screen at z 5000. A game's button pushes that game's scene; the close button parks
// the list far off-screen, where it stays a child of its host until the host removes it.
#pragma once

#include <array>

#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class Menu;
class MenuItemImage;
}  // namespace stagekit

class MiniGame_LevelScreen : public stagekit::Layer {
 public:
  SK_CREATE_FUNC(MiniGame_LevelScreen);
  ~MiniGame_LevelScreen() override;
  bool init() override;

  // The tap target of all nine buttons, by the button's tag: 51 to 56 open a game, 57 closes.
  void Menu(stagekit::Ref* sender);

  stagekit::Size windowSize;
  float SX = 1;
  float SY = 1;
  // In the order built: blocker, board, the six games, close.
  std::array<stagekit::MenuItemImage*, 9> buttons{};
  std::array<stagekit::Menu*, 9> menus{};

 private:
  void openGame(int miniGameId);
  void close();
};
