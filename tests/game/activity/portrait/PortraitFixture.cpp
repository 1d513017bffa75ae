/*
 * Opens the portrait screen and writes the capture file its background comes from; both writers go
 * to the path ScreenCapture names.
 */
#include "game/activity/portrait/PortraitFixture.h"

#include <fstream>
#include <vector>

#include "activity/frame/ScreenCapture.h"
#include "stagekit/Image.h"

using namespace stagekit;

namespace activity_test {

Design_Portrait* PortraitFixture::openPortrait() {
  director->runWithScene(Design_Portrait::scene());
  frames(1);
  return portrait();
}

std::string PortraitFixture::capturePath() const {
  return ScreenCapture::filePath();
}

void PortraitFixture::writeCapture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> pixels;
  // Four bytes a pixel with alpha last: a 40 x 30 picture takes 4800.
  for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
  RefPtr<Image> image = Image::createWithPixels(w, h, std::move(pixels), true);
  // A failed ASSERT leaves just this helper; the calling test runs on.
  ASSERT_TRUE(image->saveToFile(capturePath()));
}

void PortraitFixture::writeBrokenCapture() {
  std::ofstream(capturePath(), std::ios::binary) << "not a picture at all";
}

void PortraitFixture::tapNode(const Node* node) {
  tap(worldCentre(node));
}

}  // namespace activity_test
