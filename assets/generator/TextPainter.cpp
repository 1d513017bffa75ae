/*
 * Draws a line of text centred on a point, with an optional outline. HarfBuzz turns the string
 * into positioned glyphs, which Cairo then draws from a FreeType face as one path. Both libraries
 * open the same file from fontFile, so the glyph numbers of one are valid in the other. Each
 * painter caches its faces and shapers on first use, and forThread gives every thread a painter of
 * its own, so the caches need no lock.
 */
#include "TextPainter.h"

#include <cairo-ft.h>
#include <hb.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace assetgen {

const char* fontFile(Face face) {
  switch (face) {
    case Face::Sans:
      return "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    case Face::Round:
      return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Face::Condensed:
      return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    case Face::Serif:
      return "/usr/share/fonts/truetype/noto/NotoSerifDisplay-Bold.ttf";
    case Face::Cjk:
      return "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    case Face::Arabic:
      return "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";
    case Face::Devanagari:
      return "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf";
  }
  return "";
}

TextPainter& TextPainter::forThread() {
  thread_local TextPainter painter;
  return painter;
}

TextPainter::TextPainter() {
  FT_Init_FreeType(&library_);
}

// Faces stay open until the process ends: Cairo's font caches may still refer to them.
TextPainter::~TextPainter() {
  for (auto& [k, f] : shapers_) hb_font_destroy(f);
}

FT_Face TextPainter::faceFor(Face face) {
  auto it = faces_.find(face);
  if (it != faces_.end()) return it->second;
  FT_Face f = nullptr;
  // A failed open is cached as null too, so a missing font is reported once per painter and draw
  // then skips its text.
  if (FT_New_Face(library_, fontFile(face), 0, &f) != 0) {
    std::fprintf(stderr, "assetgen: cannot open font %s\n", fontFile(face));
    f = nullptr;
  }
  faces_[face] = f;
  return f;
}

hb_font_t* TextPainter::shaperFor(Face face) {
  auto it = shapers_.find(face);
  if (it != shapers_.end()) return it->second;
  hb_blob_t* blob = hb_blob_create_from_file(fontFile(face));
  hb_face_t* hface = hb_face_create(blob, 0);
  // The face holds its own reference to the blob, as the font does to the face below, so these
  // calls only give up the local ones.
  hb_blob_destroy(blob);
  hb_font_t* font = hb_font_create(hface);
  hb_face_destroy(hface);
  // One em is 64 * 64 units, that is 64 reference units in 1/64 steps, which is why draw divides
  // positions by 64. An advance of half an em is 2048, or 32 reference units. This must stay in
  // step with ref in draw.
  hb_font_set_scale(font, 64 * 64, 64 * 64);
  shapers_[face] = font;
  return font;
}

void TextPainter::draw(Canvas& canvas, const std::string& utf8, Face face, double size, double cx,
                       double cy, const Rgba& c, double outlineWidth, const Rgba& outline,
                       double maxWidth) {
  FT_Face ft = faceFor(face);
  hb_font_t* font = shaperFor(face);
  if (!ft || !font || utf8.empty()) return;
  // Shape at a fixed reference size, then scale. HarfBuzz reads the font file on its own:
  // Cairo owns the FreeType face's size, so nothing else may change it.
  const double ref = 64.0;
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, utf8.c_str(), (int)utf8.size(), 0, (int)utf8.size());
  // Script and direction are guessed once for the whole string, so it is shaped as a single run.
  hb_buffer_guess_segment_properties(buf);
  hb_shape(font, buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
  std::vector<cairo_glyph_t> glyphs(n);
  double x = 0;
  for (unsigned i = 0; i < n; ++i) {
    // After shaping, codepoint holds a glyph index of the font, no longer a character.
    glyphs[i].index = info[i].codepoint;
    glyphs[i].x = x + pos[i].x_offset / 64.0;
    // HarfBuzz counts y upwards and Cairo downwards, hence the minus sign.
    glyphs[i].y = -pos[i].y_offset / 64.0;
    x += pos[i].x_advance / 64.0;
  }
  // info and pos point into the buffer, so it can go only once the glyphs are copied.
  hb_buffer_destroy(buf);

  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(ft, 0);
  cairo_set_font_face(cr, cface);
  cairo_set_font_size(cr, ref);
  cairo_text_extents_t ext;
  cairo_glyph_extents(cr, glyphs.data(), (int)glyphs.size(), &ext);
  double scale = size / ref;
  // Shrinks text that is too wide but never enlarges it. At size 32 the scale is 0.5, so a
  // reference width of 400 becomes 200; a maxWidth of 100 then lowers the scale to 0.25.
  if (maxWidth > 0 && ext.width * scale > maxWidth) scale = maxWidth / ext.width;
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // Moves the middle of the inked box, not the baseline origin, to the origin, so the visible text
  // is centred on (cx, cy) whatever its bearings.
  cairo_translate(cr, -(ext.x_bearing + ext.width / 2), -(ext.y_bearing + ext.height / 2));
  cairo_new_path(cr);
  cairo_glyph_path(cr, glyphs.data(), (int)glyphs.size());
  if (outlineWidth > 0) {
    cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, outline.a);
    // The pen is scaled along with the text, so dividing by scale keeps the outline's width on the
    // canvas. It is doubled because the fill covers the inner half: an outlineWidth of 3 gives a
    // stroke 6 wide, with 3 showing outside.
    cairo_set_line_width(cr, 2 * outlineWidth / scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Preserving the path lets the fill below use it again; filling second keeps the letters at
    // full weight.
    cairo_stroke_preserve(cr);
  }
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_font_face_destroy(cface);
}

}  // namespace assetgen
