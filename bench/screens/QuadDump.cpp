/*
 * Saves a frame dump to a binary file and loads it back, the reader taking fields in exactly the
 * order the writer puts them. Vertices go out as raw struct bytes, so the layout of DumpVertex is
 * part of the format. The reader checks each count or size before it allocates for it, and a false
 * return can leave the dump partly filled.
 */
#include "QuadDump.h"

#include <cstring>
#include <fstream>

namespace bench {
namespace {

constexpr char kMagic[4] = {'S', 'K', 'Q', 'D'};
constexpr uint32_t kVersion = 1;
// Bounds a reader keeps to, so a damaged file cannot ask for unbounded memory.
constexpr uint32_t kMaxSide = 8192, kMaxCount = 1u << 20;

void put(std::ofstream& out, uint32_t value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}
bool get(std::ifstream& in, uint32_t& value) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

}  // namespace

// No write is checked alone: a failed stream stays failed, so the final flush also reports a bad
// open or an earlier error.
bool writeQuadDump(const std::string& path, const QuadDump& dump) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(kMagic, sizeof kMagic);
  put(out, kVersion);
  put(out, static_cast<uint32_t>(dump.textures.size()));
  for (const DumpTexture& t : dump.textures) {
    put(out, t.width);
    put(out, t.height);
    out.write(reinterpret_cast<const char*>(t.pixels.data()),
              static_cast<std::streamsize>(t.pixels.size()));
  }
  put(out, static_cast<uint32_t>(dump.requests.size()));
  for (const DumpRequest& r : dump.requests) {
    // A solid fill's -1 is stored as 4294967295 and cast back to -1 by the reader.
    put(out, static_cast<uint32_t>(r.texture));
    put(out, r.blendSrc);
    put(out, r.blendDst);
    // The vertex count must be a multiple of 4, because the reader takes exactly four per quad: 8
    // vertices are stored as 2 quads.
    put(out, static_cast<uint32_t>(r.vertices.size() / 4));
    out.write(reinterpret_cast<const char*>(r.vertices.data()),
              static_cast<std::streamsize>(r.vertices.size() * sizeof(DumpVertex)));
  }
  return static_cast<bool>(out.flush());
}

bool readQuadDump(const std::string& path, QuadDump& dump) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  uint32_t version = 0, count = 0;
  if (!in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !get(in, version) ||
      version != kVersion || !get(in, count) || count > kMaxCount) {
    return false;
  }
  dump.textures.resize(count);
  for (DumpTexture& t : dump.textures) {
    if (!get(in, t.width) || !get(in, t.height) || t.width > kMaxSide || t.height > kMaxSide) {
      return false;
    }
    // At the side limit one texture takes 8192 * 8192 * 4 = 268435456 bytes.
    t.pixels.resize(static_cast<std::size_t>(t.width) * t.height * 4);
    if (!in.read(reinterpret_cast<char*>(t.pixels.data()),
                 static_cast<std::streamsize>(t.pixels.size()))) {
      return false;
    }
  }
  if (!get(in, count) || count > kMaxCount) return false;
  dump.requests.resize(count);
  for (DumpRequest& r : dump.requests) {
    uint32_t texture = 0, quads = 0;
    if (!get(in, texture) || !get(in, r.blendSrc) || !get(in, r.blendDst) || !get(in, quads) ||
        quads > kMaxCount) {
      return false;
    }
    r.texture = static_cast<int32_t>(texture);
    // With 3 textures, 0 to 2 pass and 3 is refused; -1 passes as a solid fill.
    if (r.texture >= static_cast<int32_t>(dump.textures.size())) return false;
    r.vertices.resize(static_cast<std::size_t>(quads) * 4);
    if (!in.read(reinterpret_cast<char*>(r.vertices.data()),
                 static_cast<std::streamsize>(r.vertices.size() * sizeof(DumpVertex)))) {
      return false;
    }
  }
  return true;
}

}  // namespace bench
