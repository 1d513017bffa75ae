// Actions over time: moves, jumps, scales, rotations, fades, tints, delays, and the
// combinators sequence, spawn, repeat and repeat-forever.
//
// Moves and jumps stack: each applies only its own change since its last update, so a move
// started while another runs adds to it, and a node put elsewhere during a move carries on with
// the rest of the move from its new place. Move-to and jump-to fix their change (target minus
// start) when they start.
#pragma once

#include <initializer_list>
#include <vector>

#include "stagekit/Action.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace stagekit {

// Moves by a fixed offset.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  bool init(float duration, const Vec2& delta);

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

// Moves to a point; the offset is fixed when the action starts.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  MoveTo* clone() const override;
  bool init(float duration, const Vec2& position);

 private:
  Vec2 end_;
};

// Jumps `jumps` times of `height` while moving by `delta`: offset from the start at progress t
// is delta * t plus (0, height * 4f(1 - f)) with f = frac(t * jumps); ends exactly on start +
// delta.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy* clone() const override;
  bool init(float duration, const Vec2& delta, float height, int jumps);

 protected:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
  Vec2 start_;
  Vec2 previous_;
};

// Jumps to a point; the offset is fixed when the action starts.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  JumpTo* clone() const override;
  bool init(float duration, const Vec2& position, float height, int jumps);

 private:
  Vec2 end_;
};

// Scales to a uniform or per-axis scale.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;
  bool init(float duration, float scaleX, float scaleY);

 protected:
  float startX_ = 1, startY_ = 1;
  float endX_ = 1, endY_ = 1;
  float deltaX_ = 0, deltaY_ = 0;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
};

// Rotates to an angle the shortest way round (positive: clockwise).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;
  bool init(float duration, float degrees);

 private:
  float end_ = 0;
  float start_ = 0;
  float delta_ = 0;
};

// Rotates by an angle (positive: clockwise).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  bool init(float duration, float degrees);

 private:
  float delta_ = 0;
  float start_ = 0;
};

// Fades the node's own opacity to a value (children are not affected).
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;
  bool init(float duration, uint8_t opacity);

 protected:
  uint8_t to_ = 255;
  uint8_t from_ = 255;
};

// Fades to 255.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
};

// Fades to 0.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
};

// Tints the node's colour to a value.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintTo* clone() const override;
  bool init(float duration, const Color3B& color);

 private:
  Color3B to_;
  Color3B from_;
};

// Toggles visibility `times` times over the duration; restores the visibility it found.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Blink* clone() const override;
  bool init(float duration, int times);

 private:
  int times_ = 1;
  bool originalVisible_ = true;
};

// Does nothing for a while.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  bool init(float duration) { return initWithDuration(duration); }
};

// Runs steps one after another; the overshoot of a step flows into the next, and steps of zero
// duration run in the frame their turn comes.
class Sequence : public ActionInterval {
 public:
  // A null-terminated list: Sequence::create(a, b, c, nullptr). Null or no steps yields null.
  static Sequence* create(FiniteTimeAction* first, ...);
  static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Sequence* clone() const override;
  bool init(const std::vector<FiniteTimeAction*>& actions);
  // Takes the steps' durations again, after a kept sequence's steps were re-initialised with
  // new ones (see ActionPool). Only between runs: a running sequence keeps its times.
  void retime();
  // The step at `index` (null past the last), to re-initialise a kept sequence's steps.
  FiniteTimeAction* getStep(std::size_t index) const {
    return index < actions_.size() ? actions_[index].get() : nullptr;
  }

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> ends_;  // end time of each step
  std::size_t current_ = 0;   // the step now running (actions_.size() when all are done)
  bool currentStarted_ = false;
};

// Runs steps side by side; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(FiniteTimeAction* first, ...);
  static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Spawn* clone() const override;
  bool init(const std::vector<FiniteTimeAction*>& actions);

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

// Runs an action `times` times; each cycle starts anew from the node's state then.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Repeat* clone() const override;
  bool init(FiniteTimeAction* action, unsigned times);

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned completed_ = 0;
  bool innerRunning_ = false;
};

// Runs an interval action again and again; the overshoot of each cycle carries into the next.
// Never done: stop it by stopping the node's actions or this action.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  bool init(ActionInterval* action);
  ActionInterval* getInnerAction() const { return inner_.get(); }

 private:
  RefPtr<ActionInterval> inner_;
};

}  // namespace stagekit
