// Moves and jumps, which stack: each applies only its own change since its last update.
#include <cmath>

#include "stagekit/ActionInterval.h"
#include "stagekit/Node.h"

namespace stagekit {

namespace {
// Puts the node at start + offset. Whatever moved the node since the last update (another move
// or jump, a setPosition) is first carried into the start, so concurrent moves add up.
void placeStacked(Node* target, Vec2& start, Vec2& previous, const Vec2& offset) {
  // The difference is nonzero only if something else moved the node since this action's last
  // write. If this action left it at x 10 and it now stands at 13, start shifts by 3, and an
  // offset of 20 then gives 23 rather than 20.
  start += target->getPosition() - previous;
  previous = start + offset;
  target->setPosition(previous);
}
}  // namespace

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
  delta_ = delta;
  return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // previous_ must equal the node's position here, or the first update would take the gap for an
  // outside move and add it to start_.
  start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (target_) placeStacked(target_, start_, previous_, delta_ * t);
}

MoveBy* MoveBy::clone() const {
  return MoveBy::create(duration_, delta_);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
  // Only the goal is known at this point. The delta depends on where the node stands when the
  // action starts, so a zero is passed on until startWithTarget() replaces it.
  end_ = position;
  return MoveBy::init(duration, Vec2::ZERO);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Measured anew at each start, so a reused action still heads for end_ from wherever the node
  // is. Another move running alongside adds its own shift to the result.
  delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const {
  return MoveTo::create(duration_, end_);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = jumps;
  return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (!target_) return;
  // f is the progress within the current hop, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5,
  // the top of the first hop, and t = 1 gives 0, so the node lands exactly on the delta.
  float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  // fmod keeps the sign of its input, so a t below 0 gives a negative f. Adding 1 keeps the hop at
  // or above the ground line.
  if (f < 0) f += 1.0f;
  // The parabola is 0 at both ends and peaks at f = 0.5, where 4 * 0.5 * 0.5 = 1 gives the full
  // height_.
  const float hop = height_ * 4.0f * f * (1.0f - f);
  placeStacked(target_, start_, previous_, Vec2(delta_.x * t, delta_.y * t + hop));
}

JumpBy* JumpBy::clone() const {
  return JumpBy::create(duration_, delta_, height_, jumps_);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
  end_ = position;
  return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // The same late measurement as in MoveTo. height_ and jumps_ are left as init() set them.
  delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const {
  return JumpTo::create(duration_, end_, height_, jumps_);
}

}  // namespace stagekit
