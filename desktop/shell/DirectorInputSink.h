// Hands the shell's inputs to the director's queue. The shell's view points are in window
// units (those of SDL's mouse and touch events), the units the shell gives the director's
// frame, so they pass through unchanged.
#pragma once

#include "shell/InputSink.h"
#include "stagekit/Director.h"

namespace desktop {

class DirectorInputSink : public InputSink {
 public:
  explicit DirectorInputSink(stagekit::Director& director) : director_(director) {}

  void touchBegan(int id, stagekit::Vec2 p) override { director_.queueTouchBegan(id, p); }
  void touchMoved(int id, stagekit::Vec2 p) override { director_.queueTouchMoved(id, p); }
  void touchEnded(int id, stagekit::Vec2 p) override { director_.queueTouchEnded(id, p); }
  void touchCancelled(int id, stagekit::Vec2 p) override { director_.queueTouchCancelled(id, p); }
  void keyReleased(int keyCode) override { director_.queueKeyReleased(keyCode); }
  void acceleration(double x, double y, double z, double timestamp) override {
    director_.queueAcceleration(x, y, z, timestamp);
  }

 private:
  stagekit::Director& director_;
};

}  // namespace desktop
