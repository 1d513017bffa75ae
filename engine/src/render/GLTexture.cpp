#include "stagekit/GLTexture.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include "stagekit/GLSurface.h"
#include "stagekit/Log.h"

namespace stagekit {

bool GLTexture::init(const std::string& name, int width, int height, std::vector<uint8_t> pixels,
                     const std::string& sourcePath, bool placeholder, bool flippedY) {
  if (width <= 0 || height <= 0) return false;
  setInfo(name, Size(static_cast<float>(width), static_cast<float>(height)), placeholder);
  pixels_ = std::move(pixels);
  sourcePath_ = sourcePath;
  flippedY_ = flippedY;
  return true;
}

GLTexture* GLTexture::createWithImage(const std::string& name, Image* image,
                                      const std::string& sourcePath, bool placeholder) {
  if (!image) return nullptr;
  GLTexture* texture =
      createAutoreleased<GLTexture>(name, image->getWidth(), image->getHeight(), image->getData(),
                                    sourcePath, placeholder, false);
  // A picture from a file can always be had again, so it may share an atlas page.
  if (texture) texture->packable_ = !sourcePath.empty();
  return texture;
}

GLTexture* GLTexture::createPlaceholder(const std::string& name) {
  constexpr int kSize = 64, kCell = 8;
  std::vector<uint8_t> pixels(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
      uint8_t* p = &pixels[(y * kSize + x) * 4];
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  }
  return createAutoreleased<GLTexture>(name, kSize, kSize, std::move(pixels), std::string(), true,
                                       false);
}

GLTexture* GLTexture::createBlank(const std::string& name, int width, int height) {
  return createAutoreleased<GLTexture>(name, width, height, std::vector<uint8_t>(), std::string(),
                                       false, true);
}

GLTexture::~GLTexture() {
  // A name from a context that no longer exists is not ours to delete.
  if (glName_ && generation_ == GLSurface::contextGeneration() && SDL_GL_GetCurrentContext()) {
    glDeleteTextures(1, &glName_);
  }
}

void GLTexture::updatePixels(int width, int height, std::vector<uint8_t> pixels) {
  if (width <= 0 || height <= 0) return;
  setInfo(getName(), Size(static_cast<float>(width), static_cast<float>(height)), isPlaceholder());
  pixels_ = std::move(pixels);
  sourcePath_.clear();
  // Changing pixels need a texture of their own.
  packable_ = false;
  page_ = nullptr;
  // The next draw uploads the new pixels into the same GL name.
  if (glName_ && generation_ == GLSurface::contextGeneration()) {
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
  }
}

const std::vector<uint8_t>& GLTexture::pixelsForUpload(std::vector<uint8_t>& scratch) const {
  const int w = getPixelsWide(), h = getPixelsHigh();
  if (pixels_.empty() && !sourcePath_.empty()) {
    // Pixels were dropped after an earlier upload: decode the file again for this context.
    RefPtr<Image> image = Image::createFromFile(sourcePath_);
    if (image && image->getWidth() == w && image->getHeight() == h) scratch = image->getData();
  } else if (!pixels_.empty()) {
    return pixels_;
  }
  if (scratch.empty()) scratch.assign(static_cast<std::size_t>(w) * h * 4, 0);  // starts clear
  return scratch;
}

GLTexture::Binding GLTexture::bindIn(TextureAtlas* atlas) const {
  if (atlas && packable_) {
    if (page_ && page_->getGeneration() == GLSurface::contextGeneration()) {
      return {page_->getGLName(), atlasRect_, page_.get()};
    }
    page_ = nullptr;
    std::vector<uint8_t> scratch;
    const std::vector<uint8_t>& pixels = pixelsForUpload(scratch);
    if (atlas->place(getPixelsWide(), getPixelsHigh(), pixels.data(), page_, atlasRect_)) {
      // A picture that can be decoded again needs no second copy in memory.
      if (!sourcePath_.empty()) pixels_ = std::vector<uint8_t>();
      return {page_->getGLName(), atlasRect_, page_.get()};
    }
    packable_ = false;  // too large or no page: it keeps a texture of its own
  }
  return {getGLName(), AtlasRect{}, this};
}

uint32_t GLTexture::getGLName() const {
  if (glName_ && generation_ == GLSurface::contextGeneration()) return glName_;
  if (!SDL_GL_GetCurrentContext()) return 0;
  std::vector<uint8_t> scratch;
  const std::vector<uint8_t>& source = pixelsForUpload(scratch);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, getPixelsWide(), getPixelsHigh(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, source.data());
  glName_ = name;
  generation_ = GLSurface::contextGeneration();
  // A picture that can be decoded again needs no second copy in memory.
  if (!sourcePath_.empty()) pixels_ = std::vector<uint8_t>();
  return glName_;
}

}  // namespace stagekit
