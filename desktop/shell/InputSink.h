// Where the shell's inputs go: the director's input queue in the game, a recorder in tests.
// Points are view points (window pixels, y down), as the director expects them.
#pragma once

#include "stagekit/Geometry.h"

namespace desktop {

// The key code the game receives for the back key.
inline constexpr int kBackKeyCode = 6;

class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void touchBegan(int id, stagekit::Vec2 viewPoint) = 0;
  virtual void touchMoved(int id, stagekit::Vec2 viewPoint) = 0;
  virtual void touchEnded(int id, stagekit::Vec2 viewPoint) = 0;
  virtual void touchCancelled(int id, stagekit::Vec2 viewPoint) = 0;
  virtual void keyReleased(int keyCode) = 0;
  // An accelerometer reading in g with its time in seconds.
  virtual void acceleration(double x, double y, double z, double timestamp) = 0;
};

}  // namespace desktop
