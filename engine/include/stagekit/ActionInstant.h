// Actions that happen at one instant: show, hide, place, remove self, call-backs.
// A top-level instant runs on the next action pass; inside a sequence it runs when its turn
// comes, in the same frame as the step before it ends.
#pragma once

#include <functional>

#include "stagekit/Action.h"
#include "stagekit/Geometry.h"

namespace stagekit {

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  // Performs the instant (called once with t = 1).
  void update(float t) override = 0;
  ActionInstant* clone() const override = 0;

 private:
  bool done_ = false;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  void update(float t) override;
  Show* clone() const override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  void update(float t) override;
  Hide* clone() const override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  bool init() { return true; }
  void update(float t) override;
  ToggleVisibility* clone() const override;
};

// Puts the node at a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  bool init(const Vec2& position);
  void update(float t) override;
  Place* clone() const override;

 private:
  Vec2 position_;
};

// Removes the node from its parent (with clean-up unless told otherwise).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  void update(float t) override;
  RemoveSelf* clone() const override;

 private:
  bool cleanup_ = true;
};

// Calls a function.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& function);
  bool init(const std::function<void()>& function);
  void update(float t) override;
  CallFunc* clone() const override;

 private:
  std::function<void()> function_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(const std::function<void(Node*)>& function);
  bool init(const std::function<void(Node*)>& function);
  void update(float t) override;
  CallFuncN* clone() const override;

 private:
  std::function<void(Node*)> function_;
};

}  // namespace stagekit
