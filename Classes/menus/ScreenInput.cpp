/*
 * Registers a keyboard listener at the layer's scene-graph priority and hands it back disabled, so
 * the caller decides when keys start to count.
 */
#include "menus/ScreenInput.h"

#include <utility>

using namespace stagekit;

EventListenerKeyboard* addDisabledKeyListener(
    Layer* layer, std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased) {
  EventListenerKeyboard* listener = EventListenerKeyboard::create();
  listener->onKeyReleased = std::move(onKeyReleased);
  layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
  listener->setEnabled(false);
  return listener;
}
