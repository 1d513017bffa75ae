// The input wiring every menu screen and popup shares: a back-key listener that starts
// disabled (the screen enables it 2.0 s after creation), and a one-by-one touch listener bound
// to the screen's own began, moved and ended handlers.
#pragma once

#include <functional>

#include "stagekit/Event.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Touch.h"

// Adds a keyboard listener to `layer` at its scene-graph priority, calling `onKeyReleased`
// for each released key, and disables it. The engine's dispatcher holds it; the pointer is
// for enabling it later.
stagekit::EventListenerKeyboard* addDisabledKeyListener(
    stagekit::Layer* layer,
    std::function<void(stagekit::EventKeyboard::KeyCode, stagekit::Event*)> onKeyReleased);

// Adds a one-by-one touch listener to `screen` at its scene-graph priority, bound to the
// screen's onTouchBegan, onTouchMoved and onTouchEnded, and to its onTouchCancelled where it
// has one (a menu's lift presses what is under it, so a cancelled touch, which the system
// took, is not a lift there). The screen follows one finger at a time, as a menu does: a
// finger landing while another is down is not claimed, so fingers landing together on one tap
// area are one press.
template <class Screen>
void listenForTouches(Screen* screen, bool swallowTouches) {
  auto* listener = stagekit::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallowTouches);
  listener->setOneTouchAtATime(true);
  listener->onTouchBegan = [screen](stagekit::Touch* t, stagekit::Event* e) {
    return screen->onTouchBegan(t, e);
  };
  listener->onTouchMoved = [screen](stagekit::Touch* t, stagekit::Event* e) {
    screen->onTouchMoved(t, e);
  };
  listener->onTouchEnded = [screen](stagekit::Touch* t, stagekit::Event* e) {
    screen->onTouchEnded(t, e);
  };
  if constexpr (requires(stagekit::Touch * t, stagekit::Event * e) {
                  screen->onTouchCancelled(t, e);
                }) {
    listener->onTouchCancelled = [screen](stagekit::Touch* t, stagekit::Event* e) {
      screen->onTouchCancelled(t, e);
    };
  }
  screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}

// The same for the activity screens, whose handlers are onTouchesBegan, onTouchesMoved and
// onTouchesEnded; their listener never swallows touches. A cancelled touch (the system took
// the finger: a call, a system gesture) ends as a lift does, so a tool being dragged goes back
// or stays where a release leaves it and the monkey's eyes come back to rest.
template <class Screen>
void listenForActivityTouches(Screen* screen) {
  auto* listener = stagekit::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [screen](stagekit::Touch* t, stagekit::Event* e) {
    return screen->onTouchesBegan(t, e);
  };
  listener->onTouchMoved = [screen](stagekit::Touch* t, stagekit::Event* e) {
    screen->onTouchesMoved(t, e);
  };
  listener->onTouchEnded = [screen](stagekit::Touch* t, stagekit::Event* e) {
    screen->onTouchesEnded(t, e);
  };
  listener->onTouchCancelled = [screen](stagekit::Touch* t, stagekit::Event* e) {
    screen->onTouchesEnded(t, e);
  };
  screen->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
}

// The four debug lines a screen writes when a touch ends: a rule, the point's x and y, a rule.
void logTouchLocation(const char* tag, const stagekit::Vec2& point);
