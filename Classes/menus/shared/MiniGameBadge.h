// The mini-game badge: the count of mini-games never opened, shown on a mini-game button.
//
// The mini-game list marks a game's counter "RemainingMiniGameToPlay_N" 1 when it opens the
// game; every screen that carries the badge counts those marks once per frame through
// refresh(): each counter at 1 becomes 2 and `RemainingMinigameToPlay` drops by 1 (never below
// 0), stored with one flush. The activity picker and the activity screens share this code.
#pragma once

#include "core/PersistentKeys.h"

namespace stagekit {
class Label;
class Node;
}  // namespace stagekit

class MiniGameBadge {
 public:
  // Lowest and highest MiniGameId.
  static constexpr int kFirstGame = 1;
  static constexpr int kLastGame = PersistentKeys::kMiniGameCount;

  // Counts the games opened since the last count, in ascending MiniGameId: each counter at 1
  // is set to 2 and the count lowered by 1 (not below 0); the new count is stored in
  // "RemainingMinigameToPlay" with one flush. Returns how many games were counted.
  static int countOpenedGames();

  MiniGameBadge() = default;
  // Binds the badge picture and its label (both owned by the screen's scene graph); the label
  // shows the current count at once.
  MiniGameBadge(stagekit::Node* badge, stagekit::Label* label);

  // The per-frame step: counts opened games, shows the new count when it changed, and hides
  // the badge (with its label) when the count is 0 or less. Nothing shows it again.
  void refresh();

  stagekit::Node* badge() const { return badge_; }
  stagekit::Label* label() const { return label_; }

 private:
  stagekit::Node* badge_ = nullptr;
  stagekit::Label* label_ = nullptr;
};
