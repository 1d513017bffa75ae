// PNG files written byte by byte, for tests of the picture reader: any colour layout, with
// chosen extra chunks, the pixels stored without compression.
#pragma once

#include <cstdint>
#include <string>

namespace stagekit::test {

// The CRC-32 of PNG chunks.
inline uint32_t pngCrc(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

inline std::string bigEndian32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// One chunk: length, type, data and the checksum over type and data.
inline std::string pngChunk(const std::string& type, const std::string& data) {
  return bigEndian32(static_cast<uint32_t>(data.size())) + type + data +
         bigEndian32(pngCrc(type + data));
}

// A whole 8-bit PNG of `colourType` (0 grey, 2 RGB, 6 RGBA) whose rows are `pixels` (bytes of
// each row in turn, no filter bytes); `extra` chunks go between the header and the pixels.
inline std::string pngFile(uint32_t width, uint32_t height, uint8_t colourType,
                           const std::string& pixels, const std::string& extra = "") {
  std::string rows;
  const std::size_t stride = pixels.size() / height;
  for (uint32_t y = 0; y < height; ++y) rows += '\0' + pixels.substr(y * stride, stride);
  // A zlib stream of one stored block (rows of a few pixels fit in one).
  const auto length = static_cast<uint16_t>(rows.size());
  std::string zlib = {'\x78',
                      '\x01',
                      '\x01',
                      static_cast<char>(length & 0xFF),
                      static_cast<char>(length >> 8),
                      static_cast<char>(~length & 0xFF),
                      static_cast<char>((~length >> 8) & 0xFF)};
  uint32_t a = 1, b = 0;
  for (unsigned char byte : rows) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  zlib += rows + bigEndian32((b << 16) | a);
  const std::string header = bigEndian32(width) + bigEndian32(height) +
                             std::string{'\x08', static_cast<char>(colourType), 0, 0, 0};
  return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + extra +
         pngChunk("IDAT", zlib) + pngChunk("IEND", "");
}

}  // namespace stagekit::test
