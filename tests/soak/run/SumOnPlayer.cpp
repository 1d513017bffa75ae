/*
 * Decides one event per call from what the scene graph shows at that moment, keeping just the last
 * box positions and the next finger number between calls. Without the game on screen it works
 * towards it through the list, or the popup that opens the list. With the game up it clears the
 * how-to-play, handles game over and pause, waits for the boxes to rest, then taps a set that
 * makes the target. When nothing can be done yet it returns a wait, so the caller keeps stepping.
 */
#include "SumOnPlayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "menus/shop/ShopScreen2.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "minigames/numbersum/SumOn_Playarea.h"
#include "minigames/physics/AddBox.h"
#include "stagekit/Menu.h"
#include "stagekit/Scene.h"

namespace soak {
namespace {

using stagekit::Node;
using stagekit::Vec2;
using Kind = Input::Kind;

// The list's card of the number-sum game, in its buttons' order.
constexpr std::size_t kSumOnCard = 6;
// The popup sits over the screen as the activities put it.
constexpr int kPopupZ = 1000;
constexpr float kScreenWidth = 768, kScreenHeight = 1024;

// Depth-first, parents before children, from depth 0 to 4; a null start gives null.
template <class T>
T* findNode(Node* node, int depth = 0) {
  if (!node || depth > 4) return nullptr;
  if (auto* found = dynamic_cast<T*>(node)) return found;
  for (Node* child : node->getChildren()) {
    if (T* found = findNode<T>(child, depth + 1)) return found;
  }
  return nullptr;
}

Vec2 centreOf(const Node* node) {
  const stagekit::Size& size = node->getContentSize();
  return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

bool onScreen(const Vec2& p) {
  return p.x >= 0 && p.y >= 0 && p.x <= kScreenWidth && p.y <= kScreenHeight;
}

// Each frame is an empty input list, so the game still steps and is checked.
SoakEvent waitFor(int frames, std::string why) {
  SoakEvent e;
  e.text = "wait " + std::to_string(frames) + " frames: " + std::move(why);
  e.frames.resize(static_cast<std::size_t>(frames));
  return e;
}

// Up to three of `values` adding up to `target` (indexes into values), or none.
std::vector<std::size_t> partsOf(const std::vector<int>& values, int target) {
  // The indexes rise, so no box is used twice, though equal values may be. The first match wins,
  // not the shortest: {2, 3, 5} with target 5 gives indexes {0, 1}, since 2 + 3 is tried before
  // the lone 5.
  const std::size_t n = values.size();
  for (std::size_t a = 0; a < n; ++a) {
    if (values[a] == target) return {a};
    for (std::size_t b = a + 1; b < n; ++b) {
      if (values[a] + values[b] == target) return {a, b};
      for (std::size_t c = b + 1; c < n; ++c) {
        if (values[a] + values[b] + values[c] == target) return {a, b, c};
      }
    }
  }
  return {};
}

}  // namespace

SoakEvent SumOnPlayer::next(stagekit::Scene* scene) {
  SoakEvent e;
  // Down and up fall in separate frames, and each tap takes a new finger number.
  auto tapAt = [&](const Vec2& p) {
    const int finger = nextFinger_++;
    e.frames.push_back({{Kind::Down, finger, p}});
    e.frames.push_back({{Kind::Up, finger, p}});
  };
  auto* game = findNode<SumOn_Playarea>(scene);
  if (!game) {
    // Otherwise a box of the next game with a reused tag could pass as already at rest.
    lastSeen_.clear();
    auto* list = findNode<MiniGame_LevelScreen>(scene);
    // With no list or no button, the point (-1, -1) fails the screen test below and leads on to
    // the popup.
    const Vec2 card =
        list && list->buttons[kSumOnCard] ? centreOf(list->buttons[kSumOnCard]) : Vec2(-1, -1);
    if (onScreen(card)) {
      e.text = "tap the number-sum game's card";
      tapAt(card);
      return e;
    }
    Node* screen = scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    if (ShopScreen2* popup = screen ? ShopScreen2::create() : nullptr) {
      screen->addChild(popup, kPopupZ);
      popup->miniGame();
      return waitFor(1, "the not-enough-coins popup opens the list");
    }
    return waitFor(30, "no screen to open the list over");
  }

  MiniGameFrame& frame = game->frame;
  if (frame.HintOverlay && frame.HintOverlay->isVisible()) {
    e.text = "tap away the how-to-play";
    tapAt({kScreenWidth / 2, kScreenHeight / 2});
    return e;
  }
  // Tested before the pause, so a game both over and paused is quit, not waited on. A pending
  // reward holds the quit back.
  if (frame.isOver()) {
    if (frame.reward() == CoinReward::Pending) return waitFor(20, "the reward flies");
    e.text = "tap quit on the game-over panel";
    tapAt(frame.quitMenu->convertToWorldSpace(Vec2::ZERO));
    return e;
  }
  if (frame.isPaused()) return waitFor(10, "paused");
  // The boxes in play, once they have settled since the last look.
  bool settled = true;
  // Filled in step with the values, so an index from partsOf fits both.
  std::vector<const AddBox*> inPlay;
  std::vector<int> values;
  for (int i = 0; i < game->boxIndex; ++i) {
    const AddBox* box = game->boxes[static_cast<std::size_t>(i)];
    if (!box || game->boxInPlay[static_cast<std::size_t>(i)] != 1 || !box->isExist()) continue;
    const Vec2 at = centreOf(box);
    auto [seen, fresh] = lastSeen_.try_emplace(box->getTag(), at);
    // A box seen for the first time counts as moving, so a board needs at least two looks.
    // Movement is measured from the previous look: 0.6 units since then means another wait.
    if (fresh || seen->second.distance(at) > 0.5f) settled = false;
    seen->second = at;
    inPlay.push_back(box);
    values.push_back(box->value);
  }
  // The parts are worked out from a sum of zero, so nothing may be selected already.
  if (!settled || game->tapsEnabled != 1 || game->targetSum <= 0 || game->selectedSum != 0) {
    return waitFor(6, "the board settles");
  }
  const std::vector<std::size_t> parts = partsOf(values, game->targetSum);
  if (parts.empty()) return waitFor(30, "no boxes make the target");
  e.text = "make " + std::to_string(game->targetSum) + " from";
  for (std::size_t part : parts) {
    e.text += " " + std::to_string(values[part]);
    tapAt(centreOf(inPlay[part]));
  }
  return e;
}

}  // namespace soak
