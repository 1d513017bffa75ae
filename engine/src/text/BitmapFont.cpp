#include "stagekit/BitmapFont.h"

#include "../render/ResourcePath.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Log.h"
#include "stagekit/TextureCache.h"

namespace stagekit {

namespace {
// Each damaged font is reported once per texture cache (every time without one).
bool firstReport(const std::string& fntName) {
  TextureCache* cache = TextureCache::getInstance();
  return !cache || cache->noteDamagedFont(fntName);
}
}  // namespace

BitmapFont* BitmapFont::create(const std::string& fntName) {
  return createAutoreleased<BitmapFont>(fntName);
}

bool BitmapFont::init(const std::string& fntName) {
  std::string path = detail::resolveResource(fntName);
  if (path.empty()) {
    if (firstReport(fntName))
      SK_LOGE("BitmapFont", "bitmap font \"%s\" not found", fntName.c_str());
    return false;
  }
  FileRead read = FileRead::OK;
  std::string text = FileUtils::getInstance()->getStringFromFile(path, kMaxBitmapFontBytes, &read);
  if (read != FileRead::OK) {
    if (firstReport(fntName))
      SK_LOGE("BitmapFont", "bitmap font \"%s\" %s", fntName.c_str(),
              describeFileRead(read, kMaxBitmapFontBytes).c_str());
    return false;
  }
  std::string error;
  if (!parseBitmapFont(text, data_, error)) {
    if (firstReport(fntName))
      SK_LOGE("BitmapFont", "bitmap font \"%s\" is malformed: %s", fntName.c_str(), error.c_str());
    return false;
  }
  // Pages sit beside the .fnt; the texture cache shares them (and stands in for a missing one).
  std::string folder = detail::folderOf(path);
  TextureCache* cache = TextureCache::getInstance();
  for (const std::string& page : data_.pages) {
    std::string pagePath = page.front() == '/' ? page : folder + page;
    GLTexture* texture = nullptr;
    if (cache) {
      texture = cache->addImage(pagePath);
    } else if (RefPtr<Image> image = Image::createFromFile(pagePath)) {
      texture = GLTexture::createWithImage(pagePath, image.get(), pagePath);
    } else {
      texture = GLTexture::createPlaceholder(pagePath);
    }
    if (texture) texture->setGlyphPage();
    pages_.emplace_back(texture);
  }
  return true;
}

GLTexture* BitmapFont::getPage(int page) const {
  if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return nullptr;
  return pages_[static_cast<std::size_t>(page)].get();
}

}  // namespace stagekit
