/*
 * Keeps the target bookkeeping of actions and the clock that turns elapsed time into the progress
 * passed to update.
 */
#include "stagekit/Action.h"

#include <algorithm>

namespace stagekit {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() {
  // Null marks the action as stopped, which composites test after calling out. originalTarget_
  // stays, as ActionManager::removeAction looks there first.
  target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
  setDuration(duration);
  elapsed_ = 0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

float ActionInterval::progress() const {
  if (duration_ <= 0 || elapsed_ + kActionTimeEpsilon >= duration_) return 1.0f;
  return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void ActionInterval::step(float dt) {
  elapsed_ += std::max(0.0f, dt);
  update(progress());
}

bool ActionInterval::isDone() const {
  return elapsed_ + kActionTimeEpsilon >= duration_;
}

}  // namespace stagekit
