// Shaped text on pictures: FreeType faces, HarfBuzz shaping (Arabic, Devanagari), Cairo glyphs.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <string>

#include "Canvas.h"

namespace assetgen {

// The font file behind each face (absolute paths of Debian's free fonts).
const char* fontFile(Face face);

class TextPainter {
 public:
  // One painter per thread: FreeType faces are not shared between threads.
  static TextPainter& forThread();
  ~TextPainter();

  void draw(Canvas& canvas, const std::string& utf8, Face face, double size, double cx, double cy,
            const Rgba& c, double outlineWidth, const Rgba& outline, double maxWidth);

 private:
  TextPainter();
  FT_Face faceFor(Face face);
  hb_font_t* shaperFor(Face face);

  FT_Library library_ = nullptr;
  std::map<Face, FT_Face> faces_;
  std::map<Face, hb_font_t*> shapers_;
};

}  // namespace assetgen
