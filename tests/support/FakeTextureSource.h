// A texture source for logic tests: every picture exists with a size (set per name, or a default)
// and no pixels; names marked missing give a placeholder and one error line, like the real cache.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "stagekit/Texture.h"

namespace stagekit::test {

class FakeTextureSource : public TextureSource {
 public:
  explicit FakeTextureSource(Size defaultSize = Size(100, 100)) : defaultSize_(defaultSize) {}

  // The size a picture will have (its texture is made anew on the next request).
  void setSize(const std::string& name, Size size);
  void setDefaultSize(Size size) { defaultSize_ = size; }
  // Makes a name resolve to a placeholder of `placeholderSize`, logging an error.
  void setMissing(const std::string& name, Size placeholderSize = Size(64, 64));

  RefPtr<Texture> getTexture(const std::string& nameOrPath) override;

  // Every name asked for, in order (repeats included).
  const std::vector<std::string>& requested() const { return requested_; }
  // How many times a name was asked for.
  int requestCount(const std::string& name) const;

 private:
  Size defaultSize_;
  std::map<std::string, Size> sizes_;
  std::map<std::string, Size> missing_;
  std::map<std::string, RefPtr<Texture>> cache_;
  std::vector<std::string> requested_;
};

}  // namespace stagekit::test
