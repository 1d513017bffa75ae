/*
 * Derives per-axis scale factors and their mean from the window's shape.
 */
#include "core/ScreenScale.h"

#include "stagekit/Director.h"

ScreenScale ScreenScale::forWindow(const stagekit::Size& window) {
  ScreenScale scale;
  const float w = window.width;
  const float h = window.height;
  if (w < h) {
    scale.sx = w / kDesignWidth;
    scale.sy = h / kDesignHeight;
  } else if (w > h) {
    // Landscape swaps the design sides: a 2048 x 1536 window gives sx = 2048 / 1024 = 2 and sy =
    // 1536 / 768 = 2.
    scale.sx = w / kDesignHeight;
    scale.sy = h / kDesignWidth;
  } else {
    scale.sx = w / kDesignHeight;
    scale.sy = h / kDesignHeight;
  }
  scale.s = (scale.sx + scale.sy) / 2.0f;
  return scale;
}

ScreenScale ScreenScale::current() {
  const stagekit::Director* director = stagekit::Director::getInstance();
  if (!director) return {};
  return forWindow(director->getWinSize());
}
