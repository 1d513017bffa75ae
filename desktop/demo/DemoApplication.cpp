/*
 * Runs a one-layer scene in a fixed 768 by 1024 design space, where a square is driven by touches
 * and by acceleration events. Both inputs end in the same move function, which takes a wanted
 * centre and keeps the square inside the layer. The application hooks start the scene at launch
 * and pause or resume the director around a stay in the background.
 */
#include "demo/DemoApplication.h"

#include <algorithm>

#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "stagekit/Touch.h"

namespace desktop {
namespace {

constexpr float kSquareSide = 96;
constexpr float kTiltSpeed = 600;  // design points a second per g

class DemoLayer : public stagekit::LayerColor {
 public:
  static DemoLayer* create() { return stagekit::createAutoreleased<DemoLayer>(); }

  bool init() override {
    if (!initWithColor({40, 120, 160, 255}, 768, 1024)) return false;
    square_ = stagekit::LayerColor::create({250, 200, 60, 255}, kSquareSide, kSquareSide);
    // The position is the square's lower-left corner, so half a side comes off the middle: 384 -
    // 48 = 336 and 512 - 48 = 464.
    square_->setPosition(384 - kSquareSide / 2, 512 - kSquareSide / 2);
    addChild(square_);

    auto* touch = stagekit::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](stagekit::Touch* t, stagekit::Event*) {
      moveTo(t->getLocation());
      return true;
    };
    touch->onTouchMoved = [this](stagekit::Touch* t, stagekit::Event*) {
      moveTo(t->getLocation());
    };
    auto* keys = stagekit::EventListenerKeyboard::create();
    keys->onKeyReleased = [](stagekit::EventKeyboard::KeyCode code, stagekit::Event*) {
      if (code == stagekit::EventKeyboard::KeyCode::KEY_BACK) {
        stagekit::Director::getInstance()->end();
      }
    };
    auto* dispatcher = stagekit::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    setAccelerometerEnabled(true);
    return true;
  }

  // Each event moves the square by one fiftieth of a second of travel: a reading of 1 on an axis
  // gives 600 / 50 = 12 points. The centre is rebuilt from the corner first, because moveTo
  // expects a centre.
  void onAcceleration(stagekit::Acceleration* a, stagekit::Event*) override {
    float dt = 1.0f / 50;
    stagekit::Vec2 centre = square_->getPosition() + stagekit::Vec2(kSquareSide, kSquareSide) / 2;
    moveTo(centre +
           stagekit::Vec2(static_cast<float>(a->x), static_cast<float>(a->y)) * (kTiltSpeed * dt));
  }

 private:
  // Clamps the centre to 48..720 across and 48..976 up, then turns it back into a corner. A touch
  // at x = 800 becomes 720, so the corner lands on 672 and the right edge on 768.
  void moveTo(stagekit::Vec2 centre) {
    float half = kSquareSide / 2;
    square_->setPosition(std::clamp(centre.x, half, 768 - half) - half,
                         std::clamp(centre.y, half, 1024 - half) - half);
  }

  stagekit::LayerColor* square_ = nullptr;
};

}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
  auto* director = stagekit::Director::getInstance();
  // These figures are repeated in the layer's size, the square's start position and the clamps of
  // moveTo, so they must change together.
  director->setDesignResolutionSize(768, 1024, stagekit::ResolutionPolicy::EXACT_FIT);
  auto* scene = stagekit::Scene::create();
  scene->addChild(DemoLayer::create());
  director->runWithScene(scene);
  return true;
}

void DemoApplication::applicationDidEnterBackground() {
  stagekit::Director::getInstance()->pause();
}

void DemoApplication::applicationWillEnterForeground() {
  stagekit::Director::getInstance()->resume();
}

}  // namespace desktop
