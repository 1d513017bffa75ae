// Scales, rotations, fades, tints, blinks and delays.
#include <cmath>

#include "stagekit/ActionInterval.h"
#include "stagekit/Node.h"

namespace stagekit {

namespace {
// Blends one byte channel, rounding to the nearest value: 0 to 255 at t = 0.5 gives 127.5, stored
// as 128. The clamp matters when t leaves 0..1: at t = 1.1 the same blend reaches about 281 and is
// held at 255, since converting an out-of-range float to uint8_t is undefined.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
  float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
  v = std::round(v);
  return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}
}  // namespace

ScaleTo* ScaleTo::create(float duration, float scale) {
  return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The start scale is read when the action starts, not when it is created, so an action queued
  // behind others continues from the scale they left.
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(startX_ + deltaX_ * t);
  target_->setScaleY(startY_ + deltaY_ * t);
}

ScaleTo* ScaleTo::clone() const {
  return ScaleTo::create(duration_, endX_, endY_);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
  return createAutoreleased<ScaleBy>(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
  // The base call is needed for startX_ and startY_. The deltas it computes treat the factors as
  // target scales, so both are overwritten below. From scale 2 with factor 3, the base delta of 1
  // becomes 4 and the node ends at 6.
  ScaleTo::startWithTarget(target);
  // endX_/endY_ hold the factors; the change is start * factor - start.
  deltaX_ = startX_ * endX_ - startX_;
  deltaY_ = startY_ * endY_ - startY_;
}

ScaleBy* ScaleBy::clone() const {
  // endX_ and endY_ are still the untouched factors, even after a start, so the clone multiplies
  // the scale of its own target.
  return ScaleBy::create(duration_, endX_, endY_);
}

RotateTo* RotateTo::create(float duration, float degrees) {
  return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
  end_ = degrees;
  return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Normalise the start to (-360, 360) and take the shorter way round to the end.
  start_ = std::fmod(target->getRotation(), 360.0f);
  // From 350 to 10 the raw difference is -340, which becomes +20 below. The node then finishes at
  // 370, the same direction as 10 but not the same number, so the final rotation may differ from
  // end_ by whole turns.
  delta_ = end_ - start_;
  // Drops whole turns, so a goal of 720 from a start of 0 does not rotate at all. It also brings
  // the difference within reach of the single correction of 360 that follows.
  delta_ = std::fmod(delta_, 360.0f);
  // A difference of exactly 180 or -180 is left alone and keeps its direction.
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::clone() const {
  return RotateTo::create(duration_, end_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
  delta_ = degrees;
  return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Unlike RotateTo, neither the start nor the delta is reduced, so 720 degrees really makes two
  // turns and a negative delta turns the other way.
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const {
  return RotateBy::create(duration_, delta_);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
  to_ = opacity;
  return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The fade runs from whatever opacity the node has at this moment, so starting halfway through
  // another fade causes no jump.
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeTo* FadeTo::clone() const {
  return FadeTo::create(duration_, to_);
}

FadeIn* FadeIn::create(float duration) {
  // Only the end value is fixed, at full opacity. The braces give the argument the uint8_t type
  // that FadeTo::init() takes.
  return createAutoreleased<FadeIn>(duration, uint8_t{255});
}

FadeIn* FadeIn::clone() const {
  return FadeIn::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
  return createAutoreleased<FadeOut>(duration, uint8_t{0});
}

FadeOut* FadeOut::clone() const {
  return FadeOut::create(duration_);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return createAutoreleased<TintTo>(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
  to_ = color;
  return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  // The three channels are blended and rounded separately, then set in one call, so the node never
  // shows a half-updated colour.
  target_->setColor(
      {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

TintTo* TintTo::clone() const {
  return TintTo::create(duration_, to_);
}

Blink* Blink::create(float duration, int times) {
  return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
  // At least one blink, because update() divides by times_.
  times_ = times < 1 ? 1 : times;
  return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Kept so that both the normal end and an early stop() can put it back. A node that was hidden
  // before the blink is hidden again afterwards.
  originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
  if (!target_) return;
  // The end needs its own case: without it the remainder at t = 1 could fall in the hidden half of
  // a slice and leave the node invisible.
  if (t >= 1.0f) {
    target_->setVisible(originalVisible_);
    return;
  }
  // Each blink takes one slice, hidden in its first half and shown in its second. With 2 blinks a
  // slice is 0.5: the node is hidden up to t = 0.25, shown until 0.5, and at t = 0.6 the remainder
  // of 0.1 hides it again.
  float slice = 1.0f / static_cast<float>(times_);
  float m = std::fmod(t, slice);
  target_->setVisible(m > slice / 2);
}

void Blink::stop() {
  // A blink cut short in a hidden half would otherwise leave the node invisible. This comes before
  // the base call because it needs target_.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

Blink* Blink::clone() const {
  return Blink::create(duration_, times_);
}

DelayTime* DelayTime::create(float duration) {
  return createAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
  return DelayTime::create(duration_);
}

}  // namespace stagekit
