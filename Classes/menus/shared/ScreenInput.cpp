/*
 * Registers key listeners that stay silent until their screen enables them, and logs touch points
 * for debugging.
 */
#include "menus/shared/ScreenInput.h"

#include <string>
#include <utility>

#include "stagekit/Log.h"

using namespace stagekit;

EventListenerKeyboard* addDisabledKeyListener(
    Layer* layer, std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased) {
  EventListenerKeyboard* listener = EventListenerKeyboard::create();
  listener->onKeyReleased = std::move(onKeyReleased);
  layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
  listener->setEnabled(false);
  return listener;
}

void logTouchLocation(const char* tag, const Vec2& point) {
  const std::string rule(44, '=');
  // The coordinates print without decimals, rounded: x 384.6 gives "385". The rule goes through
  // "%s" so it is passed as data, not as a format.
  SK_LOGD(tag, "%s", rule.c_str());
  SK_LOGD(tag, " locationX=%2.0f", point.x);
  SK_LOGD(tag, " locationY=%2.0f", point.y);
  SK_LOGD(tag, "%s", rule.c_str());
}
