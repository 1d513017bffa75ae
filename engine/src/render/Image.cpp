#include "stagekit/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "stagekit/FileRead.h"
#include "stagekit/Log.h"

namespace stagekit {

namespace {

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Opaque
// pixels would not change and are skipped.
void premultiply(std::vector<uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    unsigned a = rgba[i + 3];
    if (a == 255) continue;
    rgba[i] = static_cast<uint8_t>((rgba[i] * a + 127) / 255);
    rgba[i + 1] = static_cast<uint8_t>((rgba[i + 1] * a + 127) / 255);
    rgba[i + 2] = static_cast<uint8_t>((rgba[i + 2] * a + 127) / 255);
  }
}

// The inverse is not exact, as rounding has already lost detail: 100 at alpha 128 gives (25500 +
// 64) / 128 = 199, where 200 went in. Alpha 0 is skipped because it would divide by zero.
void unpremultiply(std::vector<uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    unsigned a = rgba[i + 3];
    if (a == 255 || a == 0) continue;
    for (int c = 0; c < 3; ++c) {
      unsigned v = (rgba[i + c] * 255u + a / 2) / a;
      // A colour larger than its alpha would overflow a byte: 200 at alpha 100 gives 510, held at
      // 255.
      rgba[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
}

// The pixels of a decoded surface as premultiplied RGBA, top row first. Opaque RGB rows (the
// large backdrops) are widened in one pass and RGBA rows copied as they are; other layouts go
// through SDL's conversion (which also turns a colour key into transparency).
bool premultipliedRgba(SDL_Surface* surface, std::vector<uint8_t>& pixels, bool& opaque) {
  if (surface->w <= 0 || surface->h <= 0) return false;
  const auto w = static_cast<std::size_t>(surface->w);
  const Uint32 format = surface->format->format;
  const bool direct = !SDL_HasColorKey(surface) && !SDL_MUSTLOCK(surface) &&
                      (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_RGBA32);
  // Made first: when the memory for it cannot be had, nothing else is held yet.
  pixels.resize(w * static_cast<std::size_t>(surface->h) * 4);
  SDL_Surface* rgba =
      direct ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    uint8_t* out = pixels.data() + static_cast<std::size_t>(y) * w * 4;
    if (rgba->format->format == SDL_PIXELFORMAT_RGB24) {
      for (std::size_t x = 0; x < w; ++x, row += 3, out += 4) {
        out[0] = row[0], out[1] = row[1], out[2] = row[2], out[3] = 255;
      }
    } else {
      std::copy(row, row + w * 4, out);
    }
  }
  SDL_UnlockSurface(rgba);
  opaque = rgba->format->format == SDL_PIXELFORMAT_RGB24;
  if (rgba != surface) SDL_FreeSurface(rgba);
  if (!opaque) premultiply(pixels);
  return true;
}

// Flushes a written file to the disk so the rename that follows publishes complete bytes.
bool syncFile(const std::string& path) {
  // The writer has closed its own descriptor by now. fsync works on the file, so a newly opened
  // one, even read-only, will do.
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Hands a failure to the caller when it asked for it, else logs it.
void report(std::string* error, const std::string& message) {
  if (error) {
    *error = message;
  } else {
    SK_LOGE("Image", "%s", message.c_str());
  }
}

uint32_t bigEndian32(const uint8_t* bytes) {
  // Each byte is widened first, because shifting a promoted int by 24 could reach its sign bit.
  // The bytes 0, 0, 1, 44 give 256 + 44 = 300.
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
         uint32_t{bytes[3]};
}

// The size a PNG's header declares; false when the bytes do not start like a PNG.
bool pngHeaderSize(const void* data, std::size_t size, uint32_t& width, uint32_t& height) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto* bytes = static_cast<const uint8_t*>(data);
  // 24 bytes cover the signature (8), the chunk's length and type (4 + 4) and width and height (4
  // + 4). The size is tested first, so nothing is read past the end.
  if (size < 24 || !std::equal(kSignature, kSignature + 8, bytes)) return false;
  width = bigEndian32(bytes + 16);
  height = bigEndian32(bytes + 20);
  return true;
}

// The CRC-32 PNG chunks carry, over `size` bytes.
uint32_t pngCrc(const uint8_t* bytes, std::size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the constant is
    // applied or left out without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

std::string tooLarge(const std::string& name, uint64_t width, uint64_t height, int maxSide) {
  return "picture \"" + name + "\" is " + std::to_string(width) + " x " + std::to_string(height) +
         ", larger than the largest picture of " + std::to_string(maxSide) + " x " +
         std::to_string(maxSide);
}

}  // namespace

namespace {

// The bounds of the visible pixels, and whether all are opaque: one pass over the rows.
PixelRect visibleBounds(const uint8_t* rgba, int width, int height, bool& opaque) {
  PixelRect r{width, height, 0, 0};
  opaque = true;
  const auto w = static_cast<std::size_t>(width);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba + static_cast<std::size_t>(y) * w * 4;
    // A pixel shows when any of its bytes is not 0 (premultiplied: when its alpha is not 0).
    auto shows = [row](std::size_t x) {
      uint32_t pixel;
      std::memcpy(&pixel, row + x * 4, 4);
      return pixel != 0;
    };
    // While every pixel so far is opaque, the whole row is checked; a row of them is wholly
    // visible, so the bounds need nothing more from it.
    if (opaque) {
      std::size_t x = 0;
      while (x < w && row[x * 4 + 3] == 255) ++x;
      if (x == w) {
        r.left = 0, r.right = width;
        r.top = std::min(r.top, y), r.bottom = y + 1;
        continue;
      }
      opaque = false;
    }
    // The first visible pixel from the left, then from the right down to the bounds so far.
    std::size_t first = 0;
    while (first < w && !shows(first)) ++first;
    if (first == w) continue;  // a transparent row
    std::size_t last = w - 1;
    const auto right = static_cast<std::size_t>(std::max(r.right, 1) - 1);
    while (last > first && last > right && !shows(last)) --last;
    r.left = std::min(r.left, static_cast<int>(first));
    r.right = std::max(r.right, static_cast<int>(last) + 1);
    r.top = std::min(r.top, y);
    r.bottom = y + 1;
  }
  if (r.isEmpty()) r = PixelRect{};  // nothing shows
  return r;
}

// A rectangle of opaque pixels holding the centre of the visible bounds: the opaque run through
// it along the longer side of the bounds, then grown across while each line of that run stays
// opaque (a board with rounded corners loses only its corner rows along its shorter side).
PixelRect solidFromCentre(const uint8_t* rgba, int width, const PixelRect& bounds) {
  if (bounds.isEmpty()) return {};
  const auto w = static_cast<std::size_t>(width);
  // Written for runs along x; bounds taller than wide swap the axes.
  const bool alongX = bounds.right - bounds.left >= bounds.bottom - bounds.top;
  auto at = [&](int a, int b) {
    const int x = alongX ? a : b, y = alongX ? b : a;
    return rgba[(static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)) * 4 + 3] == 255;
  };
  const int aLo = alongX ? bounds.left : bounds.top, aHi = alongX ? bounds.right : bounds.bottom;
  const int bLo = alongX ? bounds.top : bounds.left, bHi = alongX ? bounds.bottom : bounds.right;
  const int ca = (aLo + aHi) / 2, cb = (bLo + bHi) / 2;
  if (!at(ca, cb)) return {};
  int a0 = ca, a1 = ca + 1;
  while (a0 > aLo && at(a0 - 1, cb)) --a0;
  while (a1 < aHi && at(a1, cb)) ++a1;
  auto lineOpaque = [&](int b) {
    for (int a = a0; a < a1; ++a) {
      if (!at(a, b)) return false;
    }
    return true;
  };
  int b0 = cb, b1 = cb + 1;
  while (b0 > bLo && lineOpaque(b0 - 1)) --b0;
  while (b1 < bHi && lineOpaque(b1)) ++b1;
  return alongX ? PixelRect{a0, b0, a1, b1} : PixelRect{b0, a0, b1, a1};
}

}  // namespace

PixelCoverage PixelCoverage::of(const uint8_t* rgba, int width, int height) {
  PixelCoverage c;
  c.known = true;
  if (!rgba || width <= 0 || height <= 0) return c;
  c.visible = visibleBounds(rgba, width, height, c.opaque);
  c.solid = c.opaque ? c.visible : solidFromCentre(rgba, width, c.visible);
  return c;
}

PixelCoverage PixelCoverage::opaqueWhole(int width, int height) {
  PixelCoverage c;
  c.known = true;
  c.opaque = true;
  c.visible = c.solid = PixelRect{0, 0, std::max(width, 0), std::max(height, 0)};
  return c;
}

// The buffer must hold exactly width * height * 4 bytes; getPixel indexes it on that ground. A
// size of 0 x 0 with no pixels is accepted.
bool Image::init(int width, int height, std::vector<uint8_t> pixels, bool premultiplied) {
  if (width < 0 || height < 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  premultiplied_ = premultiplied;
  return true;
}

Image* Image::createWithPixels(int width, int height, std::vector<uint8_t> pixels,
                               bool premultiplied) {
  return createAutoreleased<Image>(width, height, std::move(pixels), premultiplied);
}

bool Image::decodeMemory(const void* data, std::size_t size, const std::string& name,
                         DecodedPicture& picture, std::string* error, int maxSide) {
  uint32_t declaredWidth = 0, declaredHeight = 0;
  if (pngHeaderSize(data, size, declaredWidth, declaredHeight) &&
      (declaredWidth > static_cast<uint32_t>(maxSide) ||
       declaredHeight > static_cast<uint32_t>(maxSide))) {
    report(error, tooLarge(name, declaredWidth, declaredHeight, maxSide));
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) {
    report(error, "cannot decode picture \"" + name + "\": " + IMG_GetError());
    return false;
  }
  if (decoded->w > maxSide || decoded->h > maxSide) {  // another format's picture
    report(error, tooLarge(name, static_cast<uint64_t>(decoded->w),
                           static_cast<uint64_t>(decoded->h), maxSide));
    SDL_FreeSurface(decoded);
    return false;
  }
  const int w = decoded->w, h = decoded->h;
  std::vector<uint8_t> pixels;
  bool ok = false;
  bool opaque = false;
  try {
    ok = premultipliedRgba(decoded, pixels, opaque);
  } catch (const std::bad_alloc&) {
    SDL_FreeSurface(decoded);
    report(error, "picture \"" + name + "\" is too large for the memory left");
    return false;
  }
  SDL_FreeSurface(decoded);
  if (!ok) {
    report(error, "cannot convert picture \"" + name + "\": " + SDL_GetError());
    return false;
  }
  // Where the picture shows is found here, once: an opaque format shows everywhere.
  const PixelCoverage coverage =
      opaque ? PixelCoverage::opaqueWhole(w, h) : PixelCoverage::of(pixels.data(), w, h);
  picture.width = w;
  picture.height = h;
  picture.pixels = std::move(pixels);
  picture.coverage = coverage;
  return true;
}

Image* Image::createFromMemory(const void* data, std::size_t size, const std::string& name,
                               std::string* error, int maxSide) {
  DecodedPicture picture;
  if (!decodeMemory(data, size, name, picture, error, maxSide)) return nullptr;
  Image* image = createWithPixels(picture.width, picture.height, std::move(picture.pixels), true);
  if (image) image->coverage_ = picture.coverage;
  return image;
}

// Reads only the first 33 and last 12 bytes, so damage to the pixel data in between goes
// unnoticed. width and height are written only on success.
bool Image::readPngSize(const std::string& path, int& width, int& height, int maxSide) {
  // The signature, then the image header chunk: length 13, "IHDR", 13 bytes, its checksum.
  constexpr std::size_t kHeadBytes = 8 + 4 + 4 + 13 + 4;
  // The closing chunk: length 0, "IEND" and its fixed checksum.
  static constexpr uint8_t kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  std::ifstream in(path, std::ios::binary);
  uint8_t head[kHeadBytes] = {};
  uint8_t tail[sizeof kEnd] = {};
  if (!in.read(reinterpret_cast<char*>(head), kHeadBytes)) return false;
  // The closing chunk must be the very last bytes, so a file cut short fails here, and so does one
  // with data appended.
  in.seekg(-static_cast<std::streamoff>(sizeof kEnd), std::ios::end);
  if (!in.read(reinterpret_cast<char*>(tail), sizeof kEnd)) return false;
  uint32_t w = 0, h = 0;
  // Offsets from the start: length at 8, type at 12, width at 16, height at 20, checksum at 29.
  // The checksum covers type and data, 4 + 13 = 17 bytes.
  if (!pngHeaderSize(head, kHeadBytes, w, h) || bigEndian32(head + 8) != 13 ||
      !std::equal(head + 12, head + 16, "IHDR") ||
      bigEndian32(head + 29) != pngCrc(head + 12, 17) ||
      !std::equal(tail, tail + sizeof kEnd, kEnd)) {
    return false;
  }
  if (w == 0 || h == 0 || w > static_cast<uint32_t>(maxSide) ||
      h > static_cast<uint32_t>(maxSide)) {
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

namespace {
// Reads a picture file whole; false (reported) when it cannot be read, is too large or empty.
bool readPictureFile(const std::string& path, std::vector<uint8_t>& bytes, std::string* error) {
  if (FileRead read = readFileWithin(path, Image::kMaxFileBytes, bytes); read != FileRead::OK) {
    report(error, "picture \"" + path + "\" " + describeFileRead(read, Image::kMaxFileBytes));
    return false;
  }
  if (bytes.empty()) {
    report(error, "picture \"" + path + "\" is empty");
    return false;
  }
  return true;
}
}  // namespace

Image* Image::createFromFile(const std::string& path, std::string* error, int maxSide) {
  std::vector<uint8_t> bytes;
  if (!readPictureFile(path, bytes, error)) return nullptr;
  return createFromMemory(bytes.data(), bytes.size(), path, error, maxSide);
}

bool Image::decodeFile(const std::string& path, DecodedPicture& picture, std::string* error,
                       int maxSide) {
  std::vector<uint8_t> bytes;
  if (!readPictureFile(path, bytes, error)) return false;
  return decodeMemory(bytes.data(), bytes.size(), path, picture, error, maxSide);
}

// Packs red into the top byte and alpha into the lowest, so opaque red is 0xFF0000FF. Colours come
// back as stored, premultiplied or not. A position outside gives 0, the same as a fully
// transparent black pixel.
uint32_t Image::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

const PixelCoverage& Image::getCoverage() const {
  if (!coverage_.known) coverage_ = PixelCoverage::of(pixels_.data(), width_, height_);
  return coverage_;
}

bool Image::saveToFile(const std::string& path) const {
  if (width_ <= 0 || height_ <= 0) {
    SK_LOGE("Image", "cannot save an empty picture to \"%s\"", path.c_str());
    return false;
  }
  // Only a regular file is replaced: a folder, a device, a pipe or a link keeps its place.
  std::error_code error;
  // symlink_status looks at a link itself instead of following it; status would report the file
  // behind it. A missing target passes the test below.
  const auto target = std::filesystem::symlink_status(path, error);
  if (!error && std::filesystem::exists(target) && !std::filesystem::is_regular_file(target)) {
    SK_LOGE("Image", "cannot save over \"%s\": it is not a regular file", path.c_str());
    return false;
  }
  // PNG stores colours that are not premultiplied. The conversion runs on a copy, so the picture
  // in memory is unchanged.
  std::vector<uint8_t> straight = pixels_;
  if (premultiplied_) unpremultiply(straight);
  // The surface only points at these bytes, so the copy must outlive it; freeing the surface
  // leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SK_LOGE("Image", "cannot save \"%s\": %s", path.c_str(), SDL_GetError());
    return false;
  }
  // Written beside the target and renamed over it, so the target is either the former file or
  // the complete new one, never a truncated mix.
  const std::string temp = path + ".tmp";
  bool ok = IMG_SavePNG(surface, temp.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) {
    SK_LOGE("Image", "cannot write \"%s\": %s", temp.c_str(), IMG_GetError());
    ::unlink(temp.c_str());
    return false;
  }
  // The sync must succeed before the rename is tried. On failure the former target is still in
  // place and only the temporary file is removed.
  if (!syncFile(temp) || std::rename(temp.c_str(), path.c_str()) != 0) {
    SK_LOGE("Image", "cannot replace \"%s\" with the new picture", path.c_str());
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace stagekit
