#include "stagekit/TextureCache.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>

#include "Placeholder.h"
#include "ResourcePath.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"

namespace stagekit {
namespace {

// The longest side a texture may have: the pictures' bound, and the GL limit when a context
// is current (a longer picture would draw as nothing).
int largestTextureSide() {
  int side = Image::kMaxSide;
  if (SDL_GL_GetCurrentContext()) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (limit > 0) side = std::min(side, static_cast<int>(limit));
  }
  return side;
}

}  // namespace

TextureCache::TextureCache(std::vector<std::string> searchFolders)
    : folders_(std::move(searchFolders)) {}

TextureCache* TextureCache::getInstance() {
  Director* director = Director::getInstance();
  return director ? dynamic_cast<TextureCache*>(director->getTextureSource()) : nullptr;
}

std::string TextureCache::fullPathForName(const std::string& nameOrPath) const {
  return detail::resolveResource(nameOrPath, folders_);
}

RefPtr<Texture> TextureCache::getTexture(const std::string& nameOrPath) {
  return RefPtr<Texture>(addImage(nameOrPath));
}

GLTexture* TextureCache::addImage(const std::string& nameOrPath) {
  auto found = textures_.find(nameOrPath);
  if (found != textures_.end()) return found->second.get();

  GLTexture* texture = nullptr;
  const std::string path = fullPathForName(nameOrPath);
  const int largest = largestTextureSide();
  int width = 0, height = 0;
  std::string error;
  if (path.empty()) {
    SK_LOGE("TextureCache", "picture \"%s\" not found; showing a placeholder", nameOrPath.c_str());
  } else if (Image::readPngSize(path, width, height, largest)) {
    // A whole PNG of a size GL takes: its pixels are decoded when it is first drawn.
    texture = GLTexture::createFromFile(nameOrPath, path, width, height);
    if (texture) waiting_.emplace_back(texture);
  } else if (RefPtr<Image> image = Image::createFromFile(path, &error, largest)) {
    texture = GLTexture::createWithImage(nameOrPath, image.get(), path);
  } else {
    detail::logPlaceholderFor(error, nameOrPath);
  }
  // The placeholder is cached under the name too, so the error is logged once per picture.
  if (!texture) texture = GLTexture::createPlaceholder(nameOrPath);
  textures_[nameOrPath] = texture;
  return texture;
}

void TextureCache::addTexture(const std::string& key, GLTexture* texture) {
  if (texture) textures_[key] = texture;
}

GLTexture* TextureCache::getTextureForKey(const std::string& nameOrPath) const {
  auto found = textures_.find(nameOrPath);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& nameOrPath) {
  auto found = textures_.find(nameOrPath);
  if (found == textures_.end()) return;
  removeTexture(found->second.get());
}

void TextureCache::removeTexture(Texture* texture) {
  // A forgotten picture is no longer decoded ahead; a sprite still showing it decodes it when
  // it draws it.
  std::erase_if(waiting_, [texture](const RefPtr<GLTexture>& t) { return t.get() == texture; });
  std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() {
  waiting_.clear();
  textures_.clear();
}

void TextureCache::removeUnusedTextures() {
  // Held by the waiting list and the name table only: not shown anywhere, not needed ahead.
  std::erase_if(waiting_, [](const RefPtr<GLTexture>& t) { return t->getReferenceCount() <= 2; });
  // A placeholder stays: its picture is reported once, however often it is asked for again.
  std::erase_if(textures_, [](const auto& entry) {
    return entry.second->getReferenceCount() <= 1 && !entry.second->isPlaceholder();
  });
}

void TextureCache::decodeAhead() {
  if (!firstFrameDrawn_) {
    firstFrameDrawn_ = true;
    return;
  }
  std::size_t done = 0;
  while (!waiting_.empty() && done < decodeAheadPixels_) {
    RefPtr<GLTexture> next = std::move(waiting_.front());
    waiting_.pop_front();
    done += next->decodeNow();  // 0 when its first draw came first
  }
}

}  // namespace stagekit
