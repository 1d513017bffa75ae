// One drawn frame written as plain data for the floor program: every texture's pixels and
// every draw request (texture, blend, quads) in order. The floor reads it with no engine code.
//
// Format (little-endian): "SKQD", u32 version (1), u32 textures, then per texture u32 width,
// u32 height and width * height * 4 bytes of premultiplied RGBA (the rows in upload order);
// u32 requests, then per request i32 texture (-1: a solid fill), u32 blend source, u32 blend
// destination, u32 quads and that many quads of four vertices (2 floats position, 2 floats
// texture coordinate, 4 bytes colour), bottom-left, bottom-right, top-left, top-right.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct DumpVertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};
static_assert(sizeof(DumpVertex) == 20);

struct DumpTexture {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

struct DumpRequest {
  int32_t texture = -1;
  uint32_t blendSrc = 0, blendDst = 0;
  std::vector<DumpVertex> vertices;  // four a quad
};

struct QuadDump {
  std::vector<DumpTexture> textures;
  std::vector<DumpRequest> requests;
};

bool writeQuadDump(const std::string& path, const QuadDump& dump);
bool readQuadDump(const std::string& path, QuadDump& dump);

}  // namespace bench
