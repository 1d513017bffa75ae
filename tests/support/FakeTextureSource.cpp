/*
 * Builds one empty texture per name on first request and serves it from the cache afterwards. A
 * missing mark outranks a set size, which outranks the default.
 */
#include "support/FakeTextureSource.h"

#include <algorithm>

#include "stagekit/Log.h"

namespace stagekit::test {

void FakeTextureSource::setSize(const std::string& name, Size size) {
  sizes_[name] = size;
  // Only later requests see the new size; a texture already handed out keeps its old one.
  cache_.erase(name);
}

void FakeTextureSource::setMissing(const std::string& name, Size placeholderSize) {
  missing_[name] = placeholderSize;
  cache_.erase(name);
}

RefPtr<Texture> FakeTextureSource::getTexture(const std::string& name) {
  // Recorded before the cache lookup, so repeats served from the cache count too.
  requested_.push_back(name);
  auto cached = cache_.find(name);
  if (cached != cache_.end()) return cached->second;
  RefPtr<Texture> texture;
  auto missing = missing_.find(name);
  if (missing != missing_.end()) {
    SK_LOGE("TextureCache", "picture \"%s\" not found; showing a placeholder", name.c_str());
    texture = Texture::createEmpty(name, missing->second, true);
  } else {
    auto sized = sizes_.find(name);
    texture = Texture::createEmpty(name, sized != sizes_.end() ? sized->second : defaultSize_);
  }
  cache_[name] = texture;
  return texture;
}

int FakeTextureSource::requestCount(const std::string& name) const {
  return static_cast<int>(std::count(requested_.begin(), requested_.end(), name));
}

}  // namespace stagekit::test
