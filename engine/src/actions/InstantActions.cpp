/*
 * Runs actions that take effect in a single call. ActionInstant ignores the time passed to step:
 * the first step calls update once, and done_ blocks further ones until startWithTarget clears it.
 * The subclasses do their work in update and ignore the progress given, so a composite such as
 * Sequence, which calls update directly, triggers them without touching done_. A clone takes over
 * the parameters, not the target.
 */
#include "stagekit/ActionInstant.h"
#include "stagekit/Node.h"

namespace stagekit {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float dt) {
  (void)dt;
  if (done_) return;
  // Set before the call, so code run by update that steps this action again does not repeat the
  // effect.
  done_ = true;
  update(1.0f);
}

Show* Show::create() {
  return createAutoreleased<Show>();
}
void Show::update(float) {
  if (target_) target_->setVisible(true);
}
Show* Show::clone() const {
  return Show::create();
}

Hide* Hide::create() {
  return createAutoreleased<Hide>();
}
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const {
  return Hide::create();
}

ToggleVisibility* ToggleVisibility::create() {
  return createAutoreleased<ToggleVisibility>();
}
void ToggleVisibility::update(float) {
  if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const {
  return ToggleVisibility::create();
}

Place* Place::create(const Vec2& position) {
  return createAutoreleased<Place>(position);
}
bool Place::init(const Vec2& position) {
  position_ = position;
  return true;
}
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}
Place* Place::clone() const {
  return Place::create(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return createAutoreleased<RemoveSelf>(cleanup);
}
bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}
void RemoveSelf::update(float) {
  // Cleaning up the node can stop the action that contains this one, which is why the composites
  // test target_ after each update.
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const {
  return RemoveSelf::create(cleanup_);
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
  return createAutoreleased<CallFunc>(function);
}
bool CallFunc::init(const std::function<void()>& function) {
  function_ = function;
  return true;
}
void CallFunc::update(float) {
  if (!function_) return;
  // The call may stop this action and drop the last other reference to it (and so to the
  // function's state): the action keeps itself alive through the call instead of copying the
  // function, whose copy would allocate.
  RefPtr<CallFunc> keep(this);
  function_();
}
CallFunc* CallFunc::clone() const {
  return CallFunc::create(function_);
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
  return createAutoreleased<CallFuncN>(function);
}
bool CallFuncN::init(const std::function<void(Node*)>& function) {
  function_ = function;
  return true;
}
void CallFuncN::update(float) {
  // The function needs a node to receive, so nothing is called without a target; CallFunc tests
  // only its function.
  if (!function_ || !target_) return;
  RefPtr<CallFuncN> keep(this);  // as CallFunc: alive through the call, the function not copied
  // The callback may drop the last other reference to the node while still using the pointer.
  RefPtr<Node> keepTarget(target_);
  function_(keepTarget.get());
}
CallFuncN* CallFuncN::clone() const {
  return CallFuncN::create(function_);
}

}  // namespace stagekit
