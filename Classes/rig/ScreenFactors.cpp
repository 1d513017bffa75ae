/*
 * Turns a window size into the scale factors a layout multiplies its design coordinates by,
 * falling back to factors of 1 when no usable window exists.
 */
#include "rig/ScreenFactors.h"

#include "core/ScreenScale.h"
#include "stagekit/Director.h"

namespace rig {

ScreenFactors ScreenFactors::forWindow(const stagekit::Size& window) {
  if (window.width <= 0 || window.height <= 0) return {};
  const ScreenScale scale = ScreenScale::forWindow(window);
  return {scale.sx, scale.sy, scale.s};
}

ScreenFactors ScreenFactors::current() {
  stagekit::Director* director = stagekit::Director::getInstance();
  return director ? forWindow(director->getWinSize()) : ScreenFactors{};
}

}  // namespace rig
