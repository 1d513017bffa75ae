#include "rig/ScreenFactors.h"

#include "stagekit/Director.h"

namespace rig {

ScreenFactors ScreenFactors::forWindow(const stagekit::Size& window) {
  const float w = window.width, h = window.height;
  ScreenFactors f;
  if (w <= 0 || h <= 0) return f;
  if (w < h) {
    f.SX = w / 768.0f;
    f.SY = h / 1024.0f;
  } else if (w > h) {
    f.SX = w / 1024.0f;
    f.SY = h / 768.0f;
  } else {
    f.SX = w / 1024.0f;
    f.SY = h / 1024.0f;
  }
  f.S = (f.SX + f.SY) / 2;
  return f;
}

ScreenFactors ScreenFactors::current() {
  stagekit::Director* director = stagekit::Director::getInstance();
  return director ? forWindow(director->getWinSize()) : ScreenFactors{};
}

}  // namespace rig
