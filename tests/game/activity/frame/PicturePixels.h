// What a sprite's picture shows at a point of the screen, read from the asset pack's file: for
// tests that a picture is drawn where the screen's numbers (hit boxes, target points, worn
// items) expect it. The sprite gives the place and size; the file, by default the one the
// sprite shows, gives the pixels (a family that swaps pictures on one canvas can be read
// through any of its sprites).
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "stagekit/Image.h"
#include "stagekit/Node.h"
#include "stagekit/Sprite.h"

namespace activity_test {

class PicturePixels {
 public:
  struct Pixel {
    bool inside = false;  // the point lies on the picture
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  // The pixel of `file` (a name in the asset pack; "" for the sprite's own picture) that the
  // sprite would show at `world`.
  Pixel at(const stagekit::Sprite* sprite, stagekit::Vec2 world, const std::string& file = "") {
    const stagekit::Image* image = load(file.empty() ? ownFile(sprite) : file);
    if (!image) return {};
    const stagekit::Vec2 p = sprite->convertToNodeSpace(world);
    const int x = static_cast<int>(std::floor(p.x));
    const int y = image->getHeight() - 1 - static_cast<int>(std::floor(p.y));
    if (x < 0 || y < 0 || x >= image->getWidth() || y >= image->getHeight()) return {};
    const auto* px = &image->getData()[(static_cast<std::size_t>(y) * image->getWidth() + x) * 4];
    return {true, px[0], px[1], px[2], px[3]};
  }

  // The decoded file (null when it does not decode), kept for later calls.
  const stagekit::Image* load(const std::string& file) {
    auto found = images_.find(file);
    if (found == images_.end()) {
      std::string error;
      stagekit::RefPtr<stagekit::Image> image(
          stagekit::Image::createFromFile(std::string(SK_RESOURCES_DIR) + "/" + file, &error));
      found = images_.emplace(file, image).first;
    }
    return found->second.get();
  }

  // The file name (without folders) of the picture a sprite shows.
  static std::string ownFile(const stagekit::Sprite* sprite) {
    if (!sprite->getTexture()) return "";
    const std::string& name = sprite->getTexture()->getName();
    return name.substr(name.find_last_of('/') + 1);
  }

 private:
  std::map<std::string, stagekit::RefPtr<stagekit::Image>> images_;
};

}  // namespace activity_test
