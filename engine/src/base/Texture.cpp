/*
 * Creates textures that hold just the name, size and placeholder flag given to them; PlainTexture
 * itself adds no pixel data.
 */
#include "stagekit/Texture.h"

namespace stagekit {

namespace {
class PlainTexture : public Texture {
 public:
  bool init(const std::string& name, Size size, bool placeholder) {
    setInfo(name, size, placeholder);
    return true;
  }
};
}  // namespace

Texture* Texture::createEmpty(const std::string& name, Size size, bool placeholder) {
  return createAutoreleased<PlainTexture>(name, size, placeholder);
}

}  // namespace stagekit
