#include <gtest/gtest.h>

#include "stagekit/EventDispatcher.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// A layer's own touch input claims nothing: with it on, the touches still reach the listener
// behind and the menus on the layer, and switching it twice registers one listener.
TEST(LayerTouch, OwnTouchInputClaimsNothingAndSwitchesCleanly) {
  Harness h;
  Layer* screen = Layer::create();
  h.runScene(screen);
  int behind = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&behind](Touch*, Event*) {
    ++behind;
    return false;
  };
  EventDispatcher* dispatcher = h.director().getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(listener, screen);

  Layer* overlay = Layer::create();
  screen->addChild(overlay, 50);
  h.textures().setSize("button.png", Size(100, 100));
  int taps = 0;
  auto* button = MenuItemImage::create("button.png", "button.png", [&taps](Ref*) { ++taps; });
  button->setPosition(200, 300);
  Menu* menu = Menu::create(button, nullptr);
  menu->setPosition(Vec2::ZERO);
  overlay->addChild(menu);

  const std::size_t before = dispatcher->getListenerCount();
  EXPECT_FALSE(overlay->isTouchEnabled());
  overlay->setTouchEnabled(true);
  overlay->setTouchEnabled(true);
  EXPECT_TRUE(overlay->isTouchEnabled());
  EXPECT_EQ(dispatcher->getListenerCount(), before + 1);
  using Type = EventListener::Type;
  EXPECT_TRUE(dispatcher->hasListenerForTarget(overlay, Type::TOUCH_ONE_BY_ONE));
  EXPECT_FALSE(dispatcher->hasListenerForTarget(overlay, Type::KEYBOARD));
  EXPECT_FALSE(dispatcher->hasListenerForTarget(button, Type::TOUCH_ONE_BY_ONE));

  h.tap(600, 600);  // off the button: goes on to the listener behind
  EXPECT_EQ(behind, 1);
  h.tap(200, 300);  // the menu still takes its button
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(behind, 1);

  overlay->setTouchEnabled(false);
  EXPECT_FALSE(overlay->isTouchEnabled());
  EXPECT_EQ(dispatcher->getListenerCount(), before);
  EXPECT_FALSE(dispatcher->hasListenerForTarget(overlay, Type::TOUCH_ONE_BY_ONE));
  overlay->setTouchEnabled(true);
  overlay->removeFromParent();  // dies with its listener on: only the one behind is left
  h.step();
  EXPECT_EQ(dispatcher->getListenerCount(), 1u);
}

}  // namespace
