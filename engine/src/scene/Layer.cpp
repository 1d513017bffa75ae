/*
 * Provides a window-sized node that can listen for acceleration and touches, and a variant filled
 * with one colour. Each listener exists only while its feature is enabled: enabling creates,
 * retains and registers it, and disabling or destroying the layer undoes this. The coloured layer
 * stores its fill in the node's own colour, opacity and content size, and draw() builds the quad
 * from these each time, so a change to them shows at the next draw.
 */
#include "stagekit/Layer.h"

#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/Renderer.h"

namespace stagekit {

namespace {
Size windowSize() {
  Director* d = Director::getInstance();
  // Without a director a fixed size stands in, so a layer still gets a usable content size.
  return d ? d->getWinSize() : Size(768, 1024);
}
}  // namespace

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Layer::~Layer() {
  // The listener's callback holds a bare pointer to this layer, so it is taken off the dispatcher
  // before the layer goes; release() then gives up the reference taken on enabling.
  if (accelerometerListener_) {
    if (EventDispatcher* e = getEventDispatcher()) e->removeEventListener(accelerometerListener_);
    accelerometerListener_->release();
  }
  if (touchListener_) {
    if (EventDispatcher* e = getEventDispatcher()) e->removeEventListener(touchListener_);
    touchListener_->release();
  }
}

Layer* Layer::create() {
  return createAutoreleased<Layer>();
}

bool Layer::init() {
  setContentSize(windowSize());
  return true;
}

void Layer::setAccelerometerEnabled(bool enabled) {
  EventDispatcher* dispatcher = getEventDispatcher();
  // A non-null listener is what marks the feature as enabled. Asking for the present state changes
  // nothing, which keeps a second listener from replacing the first while that one is still
  // registered.
  if (enabled == (accelerometerListener_ != nullptr) || !dispatcher) return;
  if (enabled) {
    accelerometerListener_ = EventListenerAcceleration::create(
        [this](Acceleration* acceleration, Event* event) { onAcceleration(acceleration, event); });
    accelerometerListener_->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(accelerometerListener_, this);
  } else {
    dispatcher->removeEventListener(accelerometerListener_);
    accelerometerListener_->release();
    accelerometerListener_ = nullptr;
  }
}

void Layer::setTouchEnabled(bool enabled) {
  EventDispatcher* dispatcher = getEventDispatcher();
  if (enabled == (touchListener_ != nullptr) || !dispatcher) return;
  if (enabled) {
    touchListener_ = EventListenerTouchOneByOne::create();
    // Turns down each touch at its start, so this listener claims none.
    touchListener_->onTouchBegan = [](Touch*, Event*) { return false; };
    touchListener_->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else {
    dispatcher->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
}

LayerColor* LayerColor::create() {
  return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
  LayerColor* layer = createAutoreleased<LayerColor>();
  if (layer) layer->initWithColor(color);
  return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  LayerColor* layer = createAutoreleased<LayerColor>();
  if (layer) layer->initWithColor(color, width, height);
  return layer;
}

bool LayerColor::init() {
  // Opacity 0, so draw() skips the fill until an opacity is set.
  return initWithColor(Color4B{0, 0, 0, 0});
}

bool LayerColor::initWithColor(const Color4B& color) {
  const Size win = windowSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  setContentSize(Size(width, height));
  setColor(Color3B{color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

void LayerColor::changeWidth(float width) {
  setContentSize(Size(width, getContentSize().height));
}
void LayerColor::changeHeight(float height) {
  setContentSize(Size(getContentSize().width, height));
}
void LayerColor::changeWidthAndHeight(float width, float height) {
  setContentSize(Size(width, height));
}

Color4B LayerColor::getFillColor() const {
  const Color3B c = getColor();
  return {c.r, c.g, c.b, getOpacity()};
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
  if (getOpacity() == 0) return;  // a fully transparent fill draws nothing
  // The colour is multiplied by the opacity beforehand: a channel of 200 at opacity 128 becomes
  // 100.
  const Quad q = solidQuad(toWorld, getContentSize(), premultipliedTint(getColor(), getOpacity()));
  renderer.drawQuads(nullptr, &q, 1, blend_);
}

}  // namespace stagekit
