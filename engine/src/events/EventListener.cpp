/*
 * Creates the listeners: the touch and keyboard ones start from no arguments and have their
 * handler fields set afterwards, while the acceleration one takes its callback right away.
 */
#include "stagekit/EventListener.h"

namespace stagekit {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return createAutoreleased<EventListenerKeyboard>();
}

EventListenerAcceleration* EventListenerAcceleration::create(
    const std::function<void(Acceleration*, Event*)>& callback) {
  return createAutoreleased<EventListenerAcceleration>(callback);
}

}  // namespace stagekit
