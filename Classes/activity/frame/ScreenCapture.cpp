/*
 * Renders the running scene to a PNG, reads that PNG back as a sprite, and deletes it. Writing and
 * reading meet only in the file named by filePath(), so every method asks it for the path. save()
 * goes through a fixed order: free cached textures, collect the nodes to hide, render, run the
 * owner's follow-up, flatten, write.
 */
#include "activity/frame/ScreenCapture.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "stagekit/Capture.h"
#include "stagekit/Director.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Log.h"
#include "stagekit/GLTexture.h"
#include "stagekit/Image.h"
#include "stagekit/Node.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"

using namespace stagekit;

namespace {
constexpr const char* kTag = "ScreenCapture";

}  // namespace

std::string ScreenCapture::filePath() {
  FileUtils* files = FileUtils::getInstance();
  // Without a FileUtils instance the path is the bare file name, which the system resolves against
  // the working directory.
  return (files ? files->getWritablePath() : std::string()) + kFileName;
}

void ScreenCapture::removeFile() {
  const std::string path = filePath();
  // std::remove returns non-zero when there is no file, so calling this with nothing to remove
  // stays silent.
  if (std::remove(path.c_str()) == 0) SK_LOGI(kTag, "removed the stale %s", kFileName);
}

Sprite* ScreenCapture::loadPicture() {
  const std::string path = filePath();
  if (TextureCache* cache = TextureCache::getInstance()) cache->removeTextureForKey(path);
  if (!FileUtils::getInstance() || !FileUtils::getInstance()->isFileExist(path)) {
    SK_LOGI(kTag, "no %s yet", kFileName);
    return nullptr;
  }
  std::string error;
  RefPtr<Image> image(Image::createFromFile(path, &error));
  if (!image) {
    SK_LOGE(kTag, "%s cannot be read (%s)", path.c_str(), error.c_str());
    return nullptr;
  }
  RefPtr<GLTexture> texture(GLTexture::createWithImage(path, image.get()));
  return texture ? Sprite::createWithTexture(texture.get()) : nullptr;
}

bool ScreenCapture::save() const {
  Director* director = Director::getInstance();
  if (!director) {
    SK_LOGE(kTag, "no director: nothing captured");
    return false;
  }
  // Textures that no node uses any more are freed before the canvas is made.
  if (auto* cache = dynamic_cast<TextureCache*>(director->getTextureSource())) {
    // The cast gives null when the director's texture source is another kind of object, and then
    // this step is skipped.
    cache->removeAllTextures();
  }
  std::vector<Node*> hidden;
  if (captureHideList) {
    for (Node* node : captureHideList()) {
      if (node) hidden.push_back(node);
    }
  }
  RefPtr<Image> picture = captureScene(hidden);
  // Runs before the null check, so the owner's follow-up also happens after a failed render.
  if (afterRender) afterRender();
  if (!picture) {
    SK_LOGE(kTag, "the screen could not be drawn: %s not saved", kFileName);
    return false;
  }
  // The window shows the scene over opaque black, and the saved picture is what it shows.
  flattenOverBlack(*picture);
  if (!picture->saveToFile(filePath())) {
    SK_LOGE(kTag, "%s could not be saved", filePath().c_str());
    return false;
  }
  return true;
}
