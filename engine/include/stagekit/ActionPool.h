// Actions kept to be run again. A screen that starts the same kind of action over and over (a
// move on each tilt, a dip on each landing, a bird's flight) takes back one that has finished
// instead of making a new one, so once it keeps as many as ever run at once it allocates
// nothing. An action is free again once no node runs it: its target is unset when it ends or
// is stopped. Re-initialise a taken action (its init) before running it when its values change.
//
//   ActionPool<MoveTo> moves;
//   MoveTo* move = moves.take([] { return MoveTo::create(0.2f, Vec2::ZERO); });
//   move->init(0.2f, goal);
//   node->runAction(move);
#pragma once

#include <cstddef>
#include <vector>

#include "stagekit/Action.h"
#include "stagekit/Ref.h"

namespace stagekit {

template <class A>
class ActionPool {
 public:
  // A kept action that no node runs, or else a new one from `make` (an autoreleased A*, kept
  // from now on); null only when `make` gives null.
  template <class Make>
  A* take(Make&& make) {
    for (const RefPtr<A>& action : kept_) {
      if (!action->getTarget()) return action.get();
    }
    A* made = make();
    if (made) kept_.emplace_back(made);
    return made;
  }
  // Makes actions with `make` until `count` are kept, so that the first uses (a rare event
  // met late in play) build nothing either.
  template <class Make>
  void fill(std::size_t count, Make&& make) {
    kept_.reserve(count);
    while (kept_.size() < count) {
      A* made = make();
      if (!made) return;
      kept_.emplace_back(made);
    }
  }
  // Actions kept so far (free or running).
  std::size_t size() const { return kept_.size(); }

 private:
  std::vector<RefPtr<A>> kept_;
};

}  // namespace stagekit
