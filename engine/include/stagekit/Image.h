// RGBA8888 pixels in memory, top row first: decoded from a picture file (premultiplied on load)
// or read back from a render target, and saved as PNG with alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stagekit/Ref.h"

namespace stagekit {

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

  // Writes a PNG with alpha (colours un-premultiplied) to a temporary file beside `path` and
  // renames it over `path`; on any failure the former file is untouched and false is returned
  // with one error line.
  bool saveToFile(const std::string& path) const;

  bool init(int width, int height, std::vector<uint8_t> pixels, bool premultiplied);

 private:
  int width_ = 0, height_ = 0;
  bool premultiplied_ = true;
  std::vector<uint8_t> pixels_;
};

}  // namespace stagekit
