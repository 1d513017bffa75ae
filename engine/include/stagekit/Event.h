// Events handed to listeners: touches, keys and accelerometer readings.
#pragma once

#include "stagekit/Ref.h"

namespace stagekit {

class Node;

class Event {
 public:
  enum class Type { TOUCH, KEYBOARD, ACCELERATION };
  explicit Event(Type type) : type_(type) {}
  virtual ~Event() = default;
  Type getType() const { return type_; }
  // Asks the dispatcher to hand this event to no further listener.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener now handling the event.
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
  explicit EventTouch(EventCode code) : Event(Type::TOUCH), code_(code) {}
  EventCode getEventCode() const { return code_; }

 private:
  EventCode code_;
};

class EventKeyboard : public Event {
 public:
  // Key codes as the platform reports them; the back key is 6.
  enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_SCROLL_LOCK = 2,
    KEY_PRINT = 3,
    KEY_SYSREQ = 4,
    KEY_BREAK = 5,
    KEY_BACK = 6,
    KEY_ESCAPE = KEY_BACK,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_RETURN = 11,
    KEY_MENU = 15,
    KEY_SPACE = 59,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
  };
  EventKeyboard(KeyCode code, bool pressed)
      : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
  KeyCode getKeyCode() const { return code_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode code_;
  bool pressed_;
};

// One accelerometer reading: x, y, z in g, and the time it was taken in seconds.
struct Acceleration {
  double x = 0, y = 0, z = 0;
  double timestamp = 0;
  Acceleration() = default;
  Acceleration(double ax, double ay, double az, double time)
      : x(ax), y(ay), z(az), timestamp(time) {}
};

class EventAcceleration : public Event {
 public:
  explicit EventAcceleration(const Acceleration& acceleration)
      : Event(Type::ACCELERATION), acceleration_(acceleration) {}
  Acceleration* getAcceleration() { return &acceleration_; }

 private:
  Acceleration acceleration_;
};

}  // namespace stagekit
