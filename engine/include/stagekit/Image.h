// RGBA8888 pixels in memory, top row first: decoded from a picture file (premultiplied on load)
// or read back from a render target, and saved as PNG with alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stagekit/Ref.h"

namespace stagekit {

// A rectangle of a picture's pixels from its top-left corner, right and bottom exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool isEmpty() const { return right <= left || bottom <= top; }
  long long area() const { return isEmpty() ? 0 : 1LL * (right - left) * (bottom - top); }
  bool operator==(const PixelRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// Where a picture shows anything and where it hides what lies under it, found once when it is
// decoded: the renderer cuts quads to `visible` and lets `solid` cover what was drawn before.
struct PixelCoverage {
  // The bounds of the visible pixels (any byte not 0, which for premultiplied pixels is alpha
  // above 0); empty for a wholly transparent picture.
  PixelRect visible;
  // A rectangle of opaque pixels (alpha 255): the whole picture when `opaque`; otherwise the
  // one grown from the centre of `visible` along its longer side (the inside of a board with
  // rounded corners, the ground of a landscape layer); empty when that centre is not opaque.
  PixelRect solid;
  bool opaque = false;  // every pixel has alpha 255
  bool known = false;   // false: nothing is known (a canvas, pixels not yet decoded)

  // The coverage of premultiplied RGBA pixels, top row first.
  static PixelCoverage of(const uint8_t* rgba, int width, int height);
  // The coverage of a width x height picture opaque everywhere.
  static PixelCoverage opaqueWhole(int width, int height);
};

// A picture's pixels decoded from a file or bytes, with no Image made for them.
struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // premultiplied RGBA, top row first
  PixelCoverage coverage;
};

class Image : public Ref {
 public:
  // The longest side a decoded picture may have (twice the pack's largest): a PNG whose header
  // claims more is refused before anything is allocated for its pixels.
  static constexpr int kMaxSide = 4096;
  // The largest picture file read: room for a PNG of kMaxSide x kMaxSide RGBA pixels stored
  // without compression (its rows, their filter bytes and the chunks' framing), so every
  // picture the engine can show fits and a larger file is refused before it is read.
  static constexpr std::size_t kMaxFileBytes =
      std::size_t{kMaxSide} * (std::size_t{kMaxSide} * 4 + 1) + 4 * 1024 * 1024;

  // Decodes a picture file (any format SDL_image reads, found by content) into premultiplied
  // RGBA; null with one error line naming the file when it is missing, larger than
  // kMaxFileBytes, undecodable, has a side longer than `maxSide` or does not fit in the memory
  // left (with `error` given, the reason goes there instead of the log).
  static Image* createFromFile(const std::string& path, std::string* error = nullptr,
                               int maxSide = kMaxSide);
  // Decodes picture bytes in memory (same rules); `name` is used in the error text.
  static Image* createFromMemory(const void* data, std::size_t size, const std::string& name,
                                 std::string* error = nullptr, int maxSide = kMaxSide);
  // The same decodes into `picture` without making an Image: nothing joins an autorelease
  // pool, so they may run on any thread (one picture each). False as createFromFile is null.
  static bool decodeFile(const std::string& path, DecodedPicture& picture,
                         std::string* error = nullptr, int maxSide = kMaxSide);
  static bool decodeMemory(const void* data, std::size_t size, const std::string& name,
                           DecodedPicture& picture, std::string* error = nullptr,
                           int maxSide = kMaxSide);
  // The size a PNG file declares, read from its first and last bytes without decoding it: true
  // only for a file that starts as a PNG (signature, image header with a sound checksum, sides
  // from 1 to `maxSide`) and ends with the closing chunk, so a file cut short is found here.
  // False for any other file (another format, garbage, missing): decode it to learn more.
  static bool readPngSize(const std::string& path, int& width, int& height, int maxSide = kMaxSide);
  // Wraps pixels of width x height (RGBA, top row first, width*height*4 bytes).
  static Image* createWithPixels(int width, int height, std::vector<uint8_t> pixels,
                                 bool premultiplied);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  bool isPremultiplied() const { return premultiplied_; }
  const std::vector<uint8_t>& getData() const { return pixels_; }
  std::vector<uint8_t>& getData() { return pixels_; }
  // The pixel at (x, y), top-left origin, as stored.
  uint32_t getPixel(int x, int y) const;
  // Where the picture shows anything: found at decode, or from the pixels on first asking.
  const PixelCoverage& getCoverage() const;

  // Writes a PNG with alpha (colours un-premultiplied) to a temporary file beside `path` and
  // renames it over `path`; on any failure the former file is untouched and false is returned
  // with one error line.
  bool saveToFile(const std::string& path) const;

  bool init(int width, int height, std::vector<uint8_t> pixels, bool premultiplied);

 private:
  int width_ = 0, height_ = 0;
  bool premultiplied_ = true;
  std::vector<uint8_t> pixels_;
  mutable PixelCoverage coverage_;
};

}  // namespace stagekit
