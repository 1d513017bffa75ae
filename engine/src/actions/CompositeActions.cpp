// Sequence, spawn, repeat and repeat-forever.
#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "stagekit/ActionInterval.h"
#include "stagekit/Log.h"
#include "stagekit/Node.h"

namespace stagekit {

namespace {
// Runs other actions on one node: in order, side by side, a set number of times, or without end.
// The finite kinds turn their own progress back into seconds, hand each child a progress from 0 to
// 1, and stop a child once it has been given 1. RepeatForever instead passes frame time to its
// child through step. A child's update can stop the composite that drives it, so the loops look at
// target_ again before going on.
std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list args) {
  std::vector<FiniteTimeAction*> actions;
  // The arguments must end with a null pointer: that is the only thing that stops the reading. A
  // null first argument gives an empty list, which init refuses.
  for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) actions.push_back(a);
  return actions;
}
}  // namespace

// --- Sequence ----------------------------------------------------------------------------------

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
  va_list args;
  va_start(args, first);
  std::vector<FiniteTimeAction*> actions = collect(first, args);
  va_end(args);
  return createWithVector(actions);
}

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Sequence>(actions);
}

// ends_ holds the running end time of each step: steps of 1, 0.5 and 2 seconds give 1, 1.5 and
// 3.5, and the sequence lasts 3.5.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    SK_LOGE("Action", "a sequence needs at least one step");
    return false;
  }
  double total = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) {
      SK_LOGE("Action", "a sequence step is null");
      return false;
    }
    actions_.emplace_back(a);
    total += a->getDuration();
    ends_.push_back(total);
  }
  return initWithDuration(static_cast<float>(total));
}

// Takes the steps' durations afresh, for steps whose length changed after init. It is refused
// while a target is set, because update measures progress against the present ends_ and duration.
void Sequence::retime() {
  if (target_) {
    SK_LOGW("Action", "a running sequence keeps its times");
    return;
  }
  double total = 0;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    total += actions_[i]->getDuration();
    ends_[i] = total;
  }
  initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  // The first step starts with the sequence, so its start values are those of now.
  actions_[0]->startWithTarget(target);
  currentStarted_ = true;
}

// One call may finish several steps. With steps of 1, 0.5 and 2 seconds, t = 0.5 is 1.75 seconds:
// the first two are given 1 and stopped, and the third starts and gets (1.75 - 1.5) / 2 = 0.125.
// Starting a step only when it is reached lets it see what the earlier ones left on the node.
void Sequence::update(float t) {
  const double now = static_cast<double>(t) * duration_;
  while (target_ && current_ < actions_.size()) {
    RefPtr<FiniteTimeAction> step = actions_[current_];
    if (!currentStarted_) {
      step->startWithTarget(target_);
      currentStarted_ = true;
    }
    const double begin = current_ == 0 ? 0.0 : ends_[current_ - 1];
    const double end = ends_[current_];
    // At t = 1 every remaining step is completed, whatever the rounding of the times. A
    // zero-length step also ends here, so the division below never has a zero divisor.
    if (t >= 1.0f || now + kActionTimeEpsilon >= end) {
      step->update(1.0f);
      if (!target_) return;  // the step stopped this sequence (its node was cleaned up)
      step->stop();
      ++current_;
      currentStarted_ = false;
      continue;
    }
    // The tolerance may have ended the previous step slightly early, leaving now just before
    // begin; the clamp keeps that from becoming negative progress.
    step->update(static_cast<float>(std::clamp((now - begin) / (end - begin), 0.0, 1.0)));
    return;
  }
}

// Only the step in progress needs stopping: earlier ones were stopped by update and later ones
// never started.
void Sequence::stop() {
  if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

// Each step is cloned too, because a step holds its own running state and cannot serve two
// sequences at once.
Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const auto& a : actions_) copies.push_back(a->clone());
  return createWithVector(copies);
}

// --- Spawn -------------------------------------------------------------------------------------

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
  va_list args;
  va_start(args, first);
  std::vector<FiniteTimeAction*> actions = collect(first, args);
  va_end(args);
  return createWithVector(actions);
}

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Spawn>(actions);
}

// The spawn lasts as long as its longest action; finished_ has one flag for each action, so
// shorter ones can end early.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    SK_LOGE("Action", "a spawn needs at least one action");
    return false;
  }
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) {
      SK_LOGE("Action", "a spawn action is null");
      return false;
    }
    actions_.emplace_back(a);
    longest = std::max(longest, a->getDuration());
  }
  finished_.assign(actions_.size(), false);
  return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  std::fill(finished_.begin(), finished_.end(), false);
  for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
  const double now = static_cast<double>(t) * duration_;
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    RefPtr<FiniteTimeAction> a = actions_[i];
    const double d = a->getDuration();
    const bool ends = t >= 1.0f || now + kActionTimeEpsilon >= d;
    a->update(ends ? 1.0f : static_cast<float>(std::clamp(now / d, 0.0, 1.0)));
    if (!target_) return;
    if (ends) {
      a->stop();
      finished_[i] = true;
    }
  }
}

// Setting the flags keeps a second stop from reaching the children again.
void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i]) actions_[i]->stop();
    finished_[i] = true;
  }
  ActionInterval::stop();
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const auto& a : actions_) copies.push_back(a->clone());
  return createWithVector(copies);
}

// --- Repeat ------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) {
    SK_LOGE("Action", "repeat of a null action");
    return false;
  }
  inner_ = action;
  // Zero times counts as one.
  times_ = times == 0 ? 1 : times;
  return initWithDuration(action->getDuration() * static_cast<float>(times_));
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  inner_->startWithTarget(target);
  innerRunning_ = true;
}

// Half a second repeated 4 times lasts 2 seconds, so t = 0.6 is 2.4 cycles: the first two are
// completed if they were not yet, and the third runs at 0.4. Each cycle starts the inner action
// again on the node as the last one left it.
void Repeat::update(float t) {
  const double cycle = inner_->getDuration();
  // A zero-length action has no cycles to count, so its runs all wait for t = 1 and then happen in
  // one call.
  const double cycles = cycle > 0 ? static_cast<double>(t) * duration_ / cycle : 0.0;
  while (target_ && completed_ < times_ &&
         (t >= 1.0f || cycles + kActionTimeEpsilon >= completed_ + 1.0)) {
    if (!innerRunning_) {
      inner_->startWithTarget(target_);
      innerRunning_ = true;
    }
    inner_->update(1.0f);
    if (!target_) return;
    inner_->stop();
    innerRunning_ = false;
    ++completed_;
  }
  if (!target_ || completed_ >= times_ || t >= 1.0f) return;
  if (!innerRunning_) {
    inner_->startWithTarget(target_);
    innerRunning_ = true;
  }
  inner_->update(static_cast<float>(std::clamp(cycles - completed_, 0.0, 1.0)));
}

void Repeat::stop() {
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  ActionInterval::stop();
}

Repeat* Repeat::clone() const {
  return Repeat::create(inner_->clone(), times_);
}

// --- RepeatForever -----------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
  if (!action) {
    SK_LOGE("Action", "repeat-forever of a null action");
    return false;
  }
  inner_ = action;
  return true;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  RefPtr<ActionInterval> inner = inner_;
  inner->step(dt);
  // A long frame may cover several cycles; a zero-length cycle runs once a frame.
  for (int guard = 0; target_ && inner->isDone() && guard < 1000; ++guard) {
    // The time past the end goes into the next cycle, so the loop does not drift. For a 0.5 second
    // action with 1.2 elapsed, 0.7 is carried over, then 0.2, which leaves it 0.2 into a cycle. It
    // must be read before the restart begins a new count.
    const double over = inner->getElapsed() - inner->getDuration();
    inner->startWithTarget(target_);
    if (inner->getDuration() <= 0) break;
    inner->step(static_cast<float>(std::max(0.0, over)));
  }
}

void RepeatForever::stop() {
  // Without a target the inner action is not running, so it is left alone.
  if (target_) inner_->stop();
  Action::stop();
}

RepeatForever* RepeatForever::clone() const {
  return RepeatForever::create(inner_->clone());
}

}  // namespace stagekit
