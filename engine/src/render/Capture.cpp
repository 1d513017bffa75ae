/*
 * Takes pictures of the running scene by drawing it into an offscreen canvas of the window's size,
 * without the nodes the caller wants left out. One file variant saves that image as drawn, while
 * the window variant first makes it opaque over black.
 */
#include "stagekit/Capture.h"

#include <cstdint>

#include "ResourcePath.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Scene.h"

namespace stagekit {

RefPtr<Image> captureScene(const std::vector<Node*>& hidden) {
  Director* director = Director::getInstance();
  Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) {
    SK_LOGE("Capture", "no running scene to capture");
    return nullptr;
  }
  Size size = director->getWinSize();
  RefPtr<RenderTexture> canvas =
      RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  if (!canvas) return nullptr;

  std::vector<bool> wasVisible;
  wasVisible.reserve(hidden.size());
  for (Node* node : hidden) {
    // A null node still gets an entry, so the indexes of both lists stay in step for the loop
    // after drawing.
    wasVisible.push_back(node && node->isVisible());
    if (node) node->setVisible(false);
  }
  canvas->begin();
  if (Renderer* renderer = director->getRenderer()) {
    scene->visit(*renderer, AffineTransform::IDENTITY);
  }
  canvas->end();
  for (std::size_t i = 0; i < hidden.size(); ++i) {
    if (hidden[i]) hidden[i]->setVisible(wasVisible[i]);
  }
  return canvas->newImage();
}

bool captureSceneToFile(const std::string& fileName, const std::vector<Node*>& hidden) {
  RefPtr<Image> image = captureScene(hidden);
  if (!image) return false;
  std::string path = detail::savePathFor(fileName);
  return image->saveToFile(path);
}

void flattenOverBlack(Image& picture) {
  std::vector<uint8_t>& px = picture.getData();
  const bool premultiplied = picture.isPremultiplied();
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    // Premultiplied colours already carry their alpha and only need it set to 255. Others are
    // scaled first: 200 at alpha 128 becomes 200 * 128 / 255 = 100.
    if (!premultiplied) {
      for (std::size_t c = 0; c < 3; ++c)
        px[i + c] = static_cast<uint8_t>(px[i + c] * px[i + 3] / 255);
    }
    px[i + 3] = 255;
  }
}

bool captureWindowToFile(const std::string& fileName) {
  RefPtr<Image> image = captureScene();
  if (!image) return false;
  flattenOverBlack(*image);
  return image->saveToFile(detail::savePathFor(fileName));
}

}  // namespace stagekit
