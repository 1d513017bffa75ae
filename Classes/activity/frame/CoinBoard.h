// The coin board of the care, doctor and dress-up screens: the balance `totalGameCoin` on a
// board at the top left, refreshed once per frame by the owner's `updateCoin`.
//
// A member of its screen (`CoinBoard coinBoard{this};`); the board is a child of the owner,
// the label a child of the board. The owner builds it where its construction order says.
#pragma once

#include "core/ScreenScale.h"
#include "stagekit/Geometry.h"

namespace stagekit {
class Label;
class Node;
class Sprite;
}  // namespace stagekit

class CoinBoard {
 public:
  static constexpr const char* kPicture = "coin board.png";
  static constexpr stagekit::Vec2 kAt{119, 975};
  static constexpr int kZ = 100;

  explicit CoinBoard(stagekit::Node* owner) : owner_(owner) {}
  CoinBoard(const CoinBoard&) = delete;
  CoinBoard& operator=(const CoinBoard&) = delete;

  // The board at design (119, 975), scale (SX, SY), z 100, with the balance label on it.
  void build();
  // The label shows `totalGameCoin` again (the first step of the owner's per-frame tick).
  void refresh();

  stagekit::Sprite* coinBoardSprite = nullptr;
  stagekit::Label* coinLabel = nullptr;

 private:
  stagekit::Node* owner_;
};
