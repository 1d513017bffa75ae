// Input listeners. Each is bound to a node (scene-graph priority) and is heard only while it
// is enabled, its node is running (in the running scene) and its node has not paused it.
#pragma once

#include <functional>

#include "stagekit/Event.h"
#include "stagekit/Ref.h"

namespace stagekit {

class Node;
class Touch;

class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION };

  Type getType() const { return type_; }
  // A disabled listener is skipped; listeners start enabled.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Set by the node's pause()/resume(); a paused listener is skipped.
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }
  // The node the listener is bound to (null once unregistered).
  Node* getAssociatedNode() const { return node_; }
  void setAssociatedNode(Node* node) { node_ = node; }
  bool isRegistered() const { return registered_; }
  void setRegistered(bool registered) { registered_ = registered; }
  // Sequence number of registration (earlier ones are asked first among one node's listeners).
  unsigned long getRegistrationOrder() const { return order_; }
  void setRegistrationOrder(unsigned long order) { order_ = order; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  Type type_;
  bool enabled_ = true;
  bool paused_ = false;
  bool registered_ = false;
  Node* node_ = nullptr;
  unsigned long order_ = 0;
};

// Touches one at a time: began decides whether the listener claims the touch; only the claimant
// gets moved, ended and cancelled for that touch id. A swallowing claimant hides the touch from
// the listeners behind it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  bool init() { return true; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  // A listener that follows one finger at a time is not asked about a new finger while it
  // holds another one (off by default).
  void setOneTouchAtATime(bool one) { oneTouch_ = one; }
  bool isOneTouchAtATime() const { return oneTouch_; }
  // Fingers this listener has claimed that are still in contact (kept by the dispatcher).
  int getClaimedTouchCount() const { return claimed_; }
  void setClaimedTouchCount(int count) { claimed_ = count; }

 public:
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

 private:
  bool swallow_ = false;
  bool oneTouch_ = false;
  int claimed_ = 0;
};

// Keys: every enabled keyboard listener in the running scene hears each key; none swallows.
class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  bool init() { return true; }

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

 public:
  EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

// Accelerometer readings, delivered in the input phase of a frame.
class EventListenerAcceleration : public EventListener {
 public:
  static EventListenerAcceleration* create(
      const std::function<void(Acceleration*, Event*)>& callback);
  bool init(const std::function<void(Acceleration*, Event*)>& callback) {
    onAccelerationEvent = callback;
    return true;
  }

  std::function<void(Acceleration*, Event*)> onAccelerationEvent;

 public:
  EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}
};

}  // namespace stagekit
