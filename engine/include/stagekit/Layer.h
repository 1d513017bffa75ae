// Layers: full-window nodes that screens derive from, and the solid-colour layer.
//
// A layer's content size is the window (the design size once it is set); its position is its
// lower-left corner and it scales and rotates about its anchor point, by default its centre.
#pragma once

#include <functional>

#include "stagekit/Node.h"

namespace stagekit {

class Acceleration;
class Event;
class EventListenerAcceleration;
class EventListenerTouchOneByOne;

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

  // Turns the accelerometer listener bound to this layer on or off; while on, onAcceleration
  // receives each reading (x, y, z in g) between frames.
  virtual void setAccelerometerEnabled(bool enabled);
  bool isAccelerometerEnabled() const { return accelerometerListener_ != nullptr; }
  virtual void onAcceleration(Acceleration* acceleration, Event* event) {
    (void)acceleration, (void)event;
  }

  // The layer's own touch input. A layer handles no touches of its own (screens bind their own
  // listeners, menus theirs), so while on it claims nothing and every touch goes on to the
  // listeners behind; the switch exists so screens can turn it on and off as they are built.
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchListener_ != nullptr; }

 public:
  Layer();

 protected:
  ~Layer() override;

 private:
  EventListenerAcceleration* accelerometerListener_ = nullptr;
  EventListenerTouchOneByOne* touchListener_ = nullptr;
};

// A layer filled with one colour; a fully transparent colour draws nothing. The colour's alpha
// is the layer's opacity.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool initWithColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);

  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);
  // The fill colour with the current opacity.
  Color4B getFillColor() const;
  // Blend function of the fill (default: premultiplied alpha).
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 public:
  LayerColor() = default;

 private:
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace stagekit
