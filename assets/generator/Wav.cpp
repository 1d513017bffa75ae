/*
 * Turns float samples into a complete WAV file in memory and writes it in one go. The helpers
 * append tags and little-endian numbers to a byte vector, so the order of the calls in writeWav is
 * the file layout.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assetgen {
namespace {

void put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
void tag(std::vector<uint8_t>& b, const char* t) {
  b.insert(b.end(), t, t + 4);
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples) {
  std::vector<uint8_t> b;
  uint32_t dataBytes = (uint32_t)samples.size() * 2;
  tag(b, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36. Three samples
  // add 6 and give 42.
  put32(b, 36 + dataBytes);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kSampleRate);
  put32(b, kSampleRate * 2);
  put16(b, 2);
  put16(b, 16);
  tag(b, "data");
  put32(b, dataBytes);
  for (float s : samples) {
    // Clamping comes before scaling, so loud samples flatten at 32767 or -32767 instead of
    // wrapping round in 16 bits.
    int v = (int)std::lround(std::clamp(s, -1.0f, 1.0f) * 32767);
    put16(b, (uint16_t)(int16_t)v);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace assetgen
