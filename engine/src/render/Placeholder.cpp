/*
 * Makes the opaque RGBA checker shown in place of a picture and writes the matching error line.
 */
#include "Placeholder.h"

#include "stagekit/Log.h"

namespace stagekit::detail {

std::vector<uint8_t> placeholderPixels(int width, int height) {
  constexpr int kCell = 8;
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // An even sum of the cell indices gives magenta: pixel (8, 0) sums to 1, black; pixel (8, 8)
      // sums to 2, magenta.
      const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
      uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  }
  return pixels;
}

void logPlaceholderFor(const std::string& reason, const std::string& name) {
  SK_LOGE("TextureCache", "%s; showing a placeholder for \"%s\"", reason.c_str(), name.c_str());
}

}  // namespace stagekit::detail
