#include "stagekit/BitmapFont.h"

#include "../render/ResourcePath.h"
#include "stagekit/BitmapFontCache.h"
#include "stagekit/Director.h"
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

// Reads and parses the .fnt at `path` (what `fntName` resolved to); null, reported, when it
// cannot be read or is malformed.
std::shared_ptr<const ParsedBitmapFont> readFont(const std::string& fntName,
                                                 const std::string& path) {
  FileRead read = FileRead::OK;
  std::string text = FileUtils::getInstance()->getStringFromFile(path, kMaxBitmapFontBytes, &read);
  if (read != FileRead::OK) {
    if (firstReport(fntName))
      SK_LOGE("BitmapFont", "bitmap font \"%s\" %s", fntName.c_str(),
              describeFileRead(read, kMaxBitmapFontBytes).c_str());
    return nullptr;
  }
  auto font = std::make_shared<ParsedBitmapFont>();
  std::string error;
  if (!parseBitmapFont(text, font->data, error)) {
    if (firstReport(fntName))
      SK_LOGE("BitmapFont", "bitmap font \"%s\" is malformed: %s", fntName.c_str(), error.c_str());
    return nullptr;
  }
  // Pages sit beside the .fnt unless named by an absolute path.
  const std::string folder = detail::folderOf(path);
  for (const std::string& page : font->data.pages) {
    font->pagePaths.push_back(page.front() == '/' ? page : folder + page);
  }
  return font;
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
  Director* director = Director::getInstance();
  BitmapFontCache* fonts = director ? &director->getBitmapFonts() : nullptr;
  if (fonts) parsed_ = fonts->find(path);
  if (!parsed_) {
    parsed_ = readFont(fntName, path);
    if (!parsed_) return false;
    if (fonts) fonts->add(path, parsed_);
  }
  // The texture cache shares the pages (and stands in for a missing one).
  TextureCache* cache = TextureCache::getInstance();
  pages_.reserve(parsed_->pagePaths.size());
  for (const std::string& pagePath : parsed_->pagePaths) {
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
  // The sign is tested first: cast to size_t, -1 would become a huge number.
  if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return nullptr;
  return pages_[static_cast<std::size_t>(page)].get();
}

}  // namespace stagekit
