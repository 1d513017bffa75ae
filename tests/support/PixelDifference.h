// How far two window pictures lie apart: the pixel tests that show a change of the renderer
// leaves the window as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "stagekit/Image.h"

namespace stagekit::test {

// The largest difference of one channel between two RGBA pixels.
inline int channelDifference(uint32_t p, uint32_t q) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                     static_cast<int>((q >> shift) & 0xFF)));
  }
  return worst;
}

// The largest difference of one channel between two window pictures of one size.
inline int largestDifference(const Image& a, const Image& b) {
  int worst = 0;
  for (int y = 0; y < a.getHeight(); ++y) {
    for (int x = 0; x < a.getWidth(); ++x) {
      worst = std::max(worst, channelDifference(a.getPixel(x, y), b.getPixel(x, y)));
    }
  }
  return worst;
}

}  // namespace stagekit::test
