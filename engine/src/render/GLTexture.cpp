#include "stagekit/GLTexture.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include "Placeholder.h"
#include "stagekit/GLSurface.h"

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
  if (!texture) return nullptr;
  // A picture from a file can always be had again, so it may share an atlas page.
  texture->packable_ = !sourcePath.empty();
  texture->coverage_ = image->getCoverage();
  return texture;
}

GLTexture* GLTexture::createFromFile(const std::string& name, const std::string& path, int width,
                                     int height) {
  if (path.empty()) return nullptr;
  GLTexture* texture = createAutoreleased<GLTexture>(name, width, height, std::vector<uint8_t>(),
                                                     path, false, false);
  if (texture) texture->packable_ = true;
  return texture;
}

GLTexture* GLTexture::createPlaceholder(const std::string& name) {
  constexpr int kSize = 64;
  GLTexture* texture = createAutoreleased<GLTexture>(
      name, kSize, kSize, detail::placeholderPixels(kSize, kSize), std::string(), true, false);
  if (texture) texture->coverage_ = PixelCoverage::of(texture->pixels_.data(), kSize, kSize);
  return texture;
}

GLTexture* GLTexture::createBlank(const std::string& name, int width, int height) {
  return createAutoreleased<GLTexture>(name, width, height, std::vector<uint8_t>(), std::string(),
                                       false, true);
}

GLTexture::~GLTexture() {
  leavePage();
  // A name from a context that no longer exists is not ours to delete.
  if (glName_ && generation_ == GLSurface::contextGeneration() && SDL_GL_GetCurrentContext()) {
    glDeleteTextures(1, &glName_);
  }
}

void GLTexture::updatePixels(int width, int height, std::vector<uint8_t> pixels) {
  if (width <= 0 || height <= 0) return;
  leavePage();  // before the size changes: the page counts the block it placed
  setInfo(getName(), Size(static_cast<float>(width), static_cast<float>(height)), isPlaceholder());
  pixels_ = std::move(pixels);
  coverage_ = PixelCoverage::of(pixels_.data(), width, height);
  sourcePath_.clear();
  // Changing pixels need a texture of their own.
  packable_ = false;
  // The next draw uploads the new pixels into the same GL name.
  if (glName_ && generation_ == GLSurface::contextGeneration()) {
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
  }
}

void GLTexture::decodeFile() const {
  if (!pixels_.empty() || sourcePath_.empty()) return;
  ++decodes_;
  const int w = getPixelsWide(), h = getPixelsHigh();
  std::string error;
  // No Image is made, so this may run on a worker thread (one texture each).
  DecodedPicture picture;
  bool decoded = Image::decodeFile(sourcePath_, picture, &error);
  if (decoded && (picture.width != w || picture.height != h)) {
    error = "picture \"" + sourcePath_ + "\" is now " + std::to_string(picture.width) + " x " +
            std::to_string(picture.height) + ", not the " + std::to_string(w) + " x " +
            std::to_string(h) + " it was made at";
    decoded = false;
  }
  if (decoded) {
    coverage_ = picture.coverage;
    pixels_ = std::move(picture.pixels);
    return;
  }
  // Found broken only now: the checker stands in at the picture's size, kept for good.
  detail::logPlaceholderFor(error, getName());
  pixels_ = detail::placeholderPixels(w, h);
  coverage_ = PixelCoverage::of(pixels_.data(), w, h);
  sourcePath_.clear();
  becomePlaceholder();
}

bool GLTexture::waitsForDecode() const {
  // Once decoded (and perhaps uploaded, its pixels dropped), only a new context decodes again.
  return decodes_ == 0 && pixels_.empty() && !sourcePath_.empty();
}

std::size_t GLTexture::decodeNow() const {
  if (!waitsForDecode()) return 0;
  decodeFile();
  return static_cast<std::size_t>(getPixelsWide()) * static_cast<std::size_t>(getPixelsHigh());
}

void GLTexture::dropPixels() const {
  // A picture that can be decoded again needs no second copy in memory.
  if (!sourcePath_.empty()) pixels_ = std::vector<uint8_t>();
}

const std::vector<uint8_t>& GLTexture::pixelsForUpload(std::vector<uint8_t>& scratch) const {
  decodeFile();
  if (!pixels_.empty()) return pixels_;
  // A blank canvas starts clear.
  scratch.assign(static_cast<std::size_t>(getPixelsWide()) * getPixelsHigh() * 4, 0);
  return scratch;
}

GLTexture::Binding GLTexture::bindIn(TextureAtlas* atlas, bool packNow) const {
  if (atlas && packable_ && SDL_GL_GetCurrentContext()) {
    if (page_ && page_->getGeneration() == GLSurface::contextGeneration() &&
        !(packNow && atlas->shouldMove(*page_, getPixelsWide(), getPixelsHigh()))) {
      return {page_->getGLName(), atlasRect_, page_.get()};
    }
    // Not placed yet, placed under another context, or on a page that is to go: it is placed
    // on the page being filled (decoded again when its pixels were dropped).
    leavePage();
    // Drawn alone for now; the pixels stay, so that packing it later decodes nothing again.
    if (!packNow) return {upload(true), AtlasRect{}, this};
    std::vector<uint8_t> scratch;
    const std::vector<uint8_t>& pixels = pixelsForUpload(scratch);
    if (atlas->place(getPixelsWide(), getPixelsHigh(), pixels.data(), page_, atlasRect_,
                     packedSide_)) {
      dropPixels();
      // The texture it was drawn from before it was packed is not needed any more.
      if (glName_ && generation_ == GLSurface::contextGeneration()) glDeleteTextures(1, &glName_);
      glName_ = 0;
      return {page_->getGLName(), atlasRect_, page_.get()};
    }
    packable_ = false;  // too large or no page: it keeps a texture of its own
  }
  return {getGLName(), AtlasRect{}, this};
}

void GLTexture::leavePage() const {
  if (page_) page_->removeBlock(getPixelsWide(), getPixelsHigh());
  page_ = nullptr;
}

uint32_t GLTexture::getGLName() const {
  return upload(false);
}

uint32_t GLTexture::upload(bool keepPixels) const {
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
  if (!keepPixels) dropPixels();
  return glName_;
}

}  // namespace stagekit
