// Actions: changes of a node over time, run by the action manager.
//
// Time. An interval action of duration d has t = elapsed / d clamped to [0, 1]; the update that
// reaches the end uses exactly t = 1 (within a microsecond of rounding), and a zero or
// sub-frame duration completes in the step that reaches it, with no division by zero. Start
// values are taken when the action starts: on runAction for a top-level action, when a
// sequence reaches its step for a step inside one.
//
// Made by create() (autoreleased); an action runs on one node at a time. Reusing a finished
// action object starts it anew; running one object on two nodes at once is not supported (use
// clone()).
#pragma once

#include "stagekit/Ref.h"

namespace stagekit {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // Binds the action to a node and takes its start values.
  virtual void startWithTarget(Node* target);
  // Called once when the action ends or is stopped; unbinds it.
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Applies progress t in [0, 1] (easings may overshoot it).
  virtual void update(float t) { (void)t; }
  // True when the action has nothing left to do.
  virtual bool isDone() const { return true; }
  // A fresh copy with the same parameters, not started.
  virtual Action* clone() const = 0;

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Action() = default;
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = INVALID_TAG;
};

// An action with a fixed duration (instants have 0).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration < 0 ? 0 : duration; }
  FiniteTimeAction* clone() const override = 0;

 protected:
  float duration_ = 0;
};

// Base of every action that spans time; step() counts elapsed time and calls update(t).
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  ActionInterval* clone() const override = 0;
  // Seconds counted since the start.
  double getElapsed() const { return elapsed_; }
  // Progress that the elapsed time gives: clamped to [0, 1], exactly 1 once done.
  float progress() const;

 protected:
  bool initWithDuration(float duration);
  double elapsed_ = 0;
};

// Slack under which an elapsed time counts as having reached a duration (float rounding of
// summed frame steps).
inline constexpr double kActionTimeEpsilon = 1e-6;

}  // namespace stagekit
