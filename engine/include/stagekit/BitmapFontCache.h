// The bitmap fonts read so far in a run, by the file each name resolved to: a .fnt is read and
// parsed once, and every later font made from it (each label, the score labels every game makes
// anew) shares what was parsed. Page textures are not kept here: each font asks the texture
// cache for them, so they live as long as a label shows them. A file that could not be read is
// not kept either, so a later font of it reads it again (its error line is written once, see
// TextureCache::noteDamagedFont). The director keeps one for its run.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "stagekit/BitmapFont.h"

namespace stagekit {

class BitmapFontCache {
 public:
  // The font parsed from `path` (a resolved file), or null when it has not been read.
  std::shared_ptr<const ParsedBitmapFont> find(const std::string& path) const {
    auto known = fonts_.find(path);
    return known == fonts_.end() ? nullptr : known->second;
  }
  void add(const std::string& path, std::shared_ptr<const ParsedBitmapFont> font) {
    fonts_[path] = std::move(font);
  }
  std::size_t size() const { return fonts_.size(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<const ParsedBitmapFont>> fonts_;
};

}  // namespace stagekit
