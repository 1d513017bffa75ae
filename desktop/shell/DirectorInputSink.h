// Hands the shell's inputs to the director's queue. The shell's view points are in window
// units (those of SDL's mouse and touch events); the director's frame is the drawable in
// pixels, larger on a high-density display, so points are scaled from one to the other.
#pragma once

#include "shell/InputSink.h"
#include "stagekit/Director.h"

namespace desktop {

class DirectorInputSink : public InputSink {
 public:
  explicit DirectorInputSink(stagekit::Director& director) : director_(director) {}

  // Pixels of the drawable per window unit, on each axis.
  void setPixelScale(float x, float y) { scale_ = {x, y}; }

  void touchBegan(int id, stagekit::Vec2 p) override { director_.queueTouchBegan(id, pixels(p)); }
  void touchMoved(int id, stagekit::Vec2 p) override { director_.queueTouchMoved(id, pixels(p)); }
  void touchEnded(int id, stagekit::Vec2 p) override { director_.queueTouchEnded(id, pixels(p)); }
  void touchCancelled(int id, stagekit::Vec2 p) override {
    director_.queueTouchCancelled(id, pixels(p));
  }
  void keyReleased(int keyCode) override { director_.queueKeyReleased(keyCode); }
  void acceleration(double x, double y, double z, double timestamp) override {
    director_.queueAcceleration(x, y, z, timestamp);
  }

 private:
  stagekit::Vec2 pixels(stagekit::Vec2 p) const { return {p.x * scale_.x, p.y * scale_.y}; }

  stagekit::Director& director_;
  stagekit::Vec2 scale_{1, 1};
};

}  // namespace desktop
