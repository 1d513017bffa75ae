#include "stagekit/TextureAtlas.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>

#include "stagekit/GLSurface.h"
#include "stagekit/Log.h"

namespace stagekit {

namespace {
// Every block keeps this many pixels of repeated edge on each side.
constexpr int kBorder = 1;
// The white block's interior, placed first on every page.
constexpr int kWhiteSide = 2;
}  // namespace

AtlasPage::~AtlasPage() {
  // A name from a context that no longer exists is not ours to delete.
  if (glName_ && generation_ == GLSurface::contextGeneration() && SDL_GL_GetCurrentContext()) {
    glDeleteTextures(1, &glName_);
  }
}

bool AtlasPage::init(int side) {
  side_ = side;
  generation_ = GLSurface::contextGeneration();
  glGenTextures(1, &glName_);
  if (!glName_) return false;
  glBindTexture(GL_TEXTURE_2D, glName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return glGetError() == GL_NO_ERROR;
}

void AtlasPage::removeBlock(int width, int height) {
  liveArea_ -= static_cast<int64_t>(width + 2 * kBorder) * (height + 2 * kBorder);
}

bool AtlasPage::reserve(int width, int height, int& x, int& y) {
  if (width > side_ || height > side_) return false;
  if (shelfX_ + width > side_) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height > side_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

namespace {

// The picture with its edge pixels repeated kBorder times around it, into `out` (its room
// reused: a picture placed in play allocates nothing unless it is the largest yet).
void withBorder(int width, int height, const uint8_t* pixels, std::vector<uint8_t>& out) {
  const int w = width + 2 * kBorder, h = height + 2 * kBorder;
  out.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const int sy = std::clamp(y - kBorder, 0, height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - kBorder, 0, width - 1);
      std::copy_n(pixels + (static_cast<std::size_t>(sy) * width + sx) * 4, 4,
                  &out[(static_cast<std::size_t>(y) * w + x) * 4]);
    }
  }
}

// Copies a bordered block to (x, y) of the bound page; returns the interior's coordinates.
AtlasRect upload(int side, int x, int y, int width, int height, const uint8_t* pixels,
                 std::vector<uint8_t>& block) {
  withBorder(width, height, pixels, block);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width + 2 * kBorder, height + 2 * kBorder, GL_RGBA,
                  GL_UNSIGNED_BYTE, block.data());
  const float s = static_cast<float>(side);
  return {(x + kBorder) / s, (y + kBorder) / s, (x + kBorder + width) / s,
          (y + kBorder + height) / s};
}

}  // namespace

AtlasPage* TextureAtlas::currentPage() const {
  return pages_.empty() ? nullptr : pages_.back().get();
}

bool TextureAtlas::shouldMove(const AtlasPage& page, int width, int height) {
  if (&page == currentPage() || page.getGeneration() != GLSurface::contextGeneration()) {
    return false;
  }
  const int64_t side = page.side_;
  if (page.liveArea_ * 4 >= side * side) return false;
  const int64_t pixels = static_cast<int64_t>(width) * height;
  if (movedPixels_ > 0 && movedPixels_ + pixels > kMovedPixelsPerFrame) return false;
  movedPixels_ += pixels;
  return true;
}

bool TextureAtlas::place(int width, int height, const uint8_t* pixels, RefPtr<AtlasPage>& page,
                         AtlasRect& rect, int maxSide) {
  maxSide = std::min(maxSide, kMaxPackedGlyphPageSide);
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || !pixels ||
      !SDL_GL_GetCurrentContext()) {
    return false;
  }
  if (!pages_.empty() && pages_.back()->getGeneration() != GLSurface::contextGeneration()) {
    pages_.clear();  // made under another context: stale
  }
  const int bw = width + 2 * kBorder, bh = height + 2 * kBorder;
  int x = 0, y = 0;
  if (pages_.empty() || !pages_.back()->reserve(bw, bh, x, y)) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    const int side = std::min(kPageSide, static_cast<int>(limit));
    RefPtr<AtlasPage> fresh =
        side >= 2 * kMaxPackedSide ? createAutoreleased<AtlasPage>(side) : nullptr;
    if (!fresh) {
      SK_LOGW("TextureAtlas", "no atlas page of %d pixels: pictures keep textures of their own",
              side);
      return false;
    }
    // The white block first, so solid fills find it on every page.
    int wx = 0, wy = 0;
    fresh->reserve(kWhiteSide + 2 * kBorder, kWhiteSide + 2 * kBorder, wx, wy);
    const std::vector<uint8_t> white(kWhiteSide * kWhiteSide * 4, 255);
    fresh->white_ = upload(side, wx, wy, kWhiteSide, kWhiteSide, white.data(), border_);
    // Only the newest page takes more pictures; older ones live on through their pictures (or
    // until those have moved, see shouldMove).
    pages_.clear();
    pages_.push_back(fresh);
    if (!fresh->reserve(bw, bh, x, y)) return false;
  }
  glBindTexture(GL_TEXTURE_2D, pages_.back()->getGLName());
  rect = upload(pages_.back()->side_, x, y, width, height, pixels, border_);
  page = pages_.back();
  page->liveArea_ += static_cast<int64_t>(bw) * bh;
  return true;
}

}  // namespace stagekit
