// Fonts: the family map (fonts/fontmap.txt) naming free Debian fonts behind the game's family
// names, and the bitmap fonts "MyFont.fnt" and "font.fnt" with their page pictures.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Pack.h"
#include "PlistWriter.h"

namespace assetgen {
namespace {

// Builds the fonts' text files and page pictures from shared tables and measurements. writeFonts
// prepares the folder, has the family map written, then runs writeBitmapFont once per style. That
// function works in two passes: the first measures the glyphs and packs them into cells, which
// fixes the page height, and the second draws into those cells. The description takes its
// coordinates from the same cells, so text and picture agree only while both passes use the same
// face, size and padding. A failed write makes the result false, but the remaining outputs are
// still attempted.
constexpr const char* kNoto = "/usr/share/fonts/truetype/noto/";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// The list starts with its own "|", so callers append it straight after the main face without
// another separator.
std::string fallbacks() {
  // Per script: Cyrillic and Greek, Arabic, Devanagari, then CJK and Hangul.
  return std::string("|") + kDejaVu + "DejaVuSans-Bold.ttf|" + kNoto + "NotoSansArabic-Bold.ttf|" +
         kNoto + "NotoSansDevanagari-Bold.ttf|" + kCjk;
}

bool writeFontMap(const std::string& dir) {
  std::string fb = fallbacks();
  std::string text =
      "# Font families the game names, mapped to free fonts from Debian's packages\n"
      "# (fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core). One line per family:\n"
      "# Family|face|fallbacks tried per glyph (Cyrillic, Arabic, Devanagari, CJK and Hangul).\n";
  text += std::string("Babycakes|") + kNoto + "NotoSans-Bold.ttf" + fb + "\n";
  text += std::string("Cookies|") + kDejaVu + "DejaVuSansCondensed-Bold.ttf" + fb + "\n";
  text += std::string("Carter One|") + kNoto + "NotoSansDisplay-Bold.ttf" + fb + "\n";
  text += std::string("Cars|") + kDejaVu + "DejaVuSansCondensed-Bold.ttf" + fb + "\n";
  // A fat, wide sans: the time bonus and the coin reward are poster lettering, not book text.
  text += std::string("Brady Bunch Remastered|") + kDejaVu + "DejaVuSans-Bold.ttf" + fb + "\n";
  text += std::string("*|") + kNoto + "NotoSans-Bold.ttf" + fb + "\n";
  return writeText(dir + "/fontmap.txt", text);
}

// Both names are relative to the output folder. The outline width is what shows outside the glyph,
// and it also sets the padding of every cell.
struct BitmapFontStyle {
  const char* fnt;
  const char* page;
  double size;
  Rgba top, bottom, outline;
  double outlineWidth;
};

// Renders printable ASCII into one page and writes the text BMFont description.
bool writeBitmapFont(const std::string& outDir, const BitmapFontStyle& st) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib) != 0) return false;
  FT_Face face;
  const std::string file = std::string(kDejaVu) + "DejaVuSans-Bold.ttf";
  if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "assetgen: cannot open %s\n", file.c_str());
    // No Cairo face refers to the library yet, so it can be released on this path.
    FT_Done_FreeType(lib);
    return false;
  }
  cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Room on each side for the outline plus two spare pixels: a width of 4 gives 6, so a cell is 12
  // larger than its ink both ways.
  const int pad = (int)std::ceil(st.outlineWidth) + 2;
  const int pageW = 1024;

  struct Cell {
    int code, x, y, w, h, xoff, yoff, adv;
  };
  std::vector<Cell> cells;
  int ascent = 0, lineHeight = 0, pageH = 0;
  std::string body;
  {
    // A tiny canvas is enough for measuring; the real page can't be made until packing has given
    // its height.
    Canvas probe(8, 8);
    cairo_t* cr = probe.cr();
    cairo_set_font_face(cr, cface);
    cairo_set_font_size(cr, st.size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    ascent = (int)std::ceil(fe.ascent) + pad;
    lineHeight = (int)std::ceil(fe.ascent + fe.descent) + 2 * pad;
    int x = 1, y = 1, rowH = 0;
    for (int code = 32; code < 127; ++code) {
      cairo_glyph_t g{FT_Get_Char_Index(face, code), 0, 0};
      cairo_text_extents_t e;
      cairo_glyph_extents(cr, &g, 1, &e);
      Cell c{code, 0, 0, 0, 0, 0, 0, (int)std::lround(e.x_advance)};
      // A glyph without ink, such as the space, keeps a zero-sized cell but is still listed,
      // because its advance moves the text on.
      if (e.width > 0) {
        c.w = (int)std::ceil(e.width) + 2 * pad;
        c.h = (int)std::ceil(e.height) + 2 * pad;
        // Rows fill from the left, two pixels apart. A 60-wide cell at x 970 would end at 1030,
        // past 1024, so it starts the next row, below the tallest cell of this one.
        if (x + c.w > pageW) {
          x = 1;
          y += rowH + 2;
          rowH = 0;
        }
        c.x = x;
        c.y = y;
        c.xoff = (int)std::floor(e.x_bearing) - pad;
        // Distance from the line's top to the cell's top. The bearing is negative above the
        // baseline: with ascent 66, bearing -46.3 and pad 6 this is 66 - 47 - 6 = 13.
        c.yoff = ascent + (int)std::floor(e.y_bearing) - pad;
        x += c.w + 2;
        rowH = std::max(rowH, c.h);
      }
      cells.push_back(c);
    }
    // The height doubles from 64 until the last row fits, so 300 needed pixels give 512.
    pageH = 64;
    while (pageH < y + rowH + 2) pageH *= 2;
  }
  Canvas page(pageW, pageH);
  cairo_t* cr = page.cr();
  cairo_set_font_face(cr, cface);
  cairo_set_font_size(cr, st.size);
  for (const Cell& c : cells) {
    if (c.w == 0) continue;
    // Place the glyph's origin so its ink box starts at the cell's corner plus the padding.
    cairo_glyph_t g{FT_Get_Char_Index(face, c.code), 0, 0};
    cairo_text_extents_t e;
    cairo_glyph_extents(cr, &g, 1, &e);
    g.x = c.x + pad - std::floor(e.x_bearing) + (std::floor(e.x_bearing) - e.x_bearing) * 0;
    g.y = c.y + pad - std::floor(e.y_bearing);
    cairo_new_path(cr);
    cairo_glyph_path(cr, &g, 1);
    cairo_set_source_rgba(cr, st.outline.r, st.outline.g, st.outline.b, st.outline.a);
    // A stroke is centred on its path, so twice the width leaves the wanted outline outside; the
    // fill, drawn afterwards, covers the inner half.
    cairo_set_line_width(cr, 2 * st.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient spans this cell, not the page, so each glyph runs through the colours wherever
    // it was packed.
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, c.y, 0, c.y + c.h);
    cairo_pattern_add_color_stop_rgba(grad, 0, st.top.r, st.top.g, st.top.b, st.top.a);
    cairo_pattern_add_color_stop_rgba(grad, 1, st.bottom.r, st.bottom.g, st.bottom.b, st.bottom.a);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
  }
  bool ok = page.writePng(outDir + "/" + st.page);
  char line[256];
  std::snprintf(line, sizeof line,
                "info face=\"DejaVu Sans Bold\" size=%d bold=1 italic=0 charset=\"\" unicode=1 "
                "stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n",
                (int)st.size);
  body += line;
  std::snprintf(line, sizeof line,
                "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight,
                ascent, pageW, pageH);
  body += line;
  body += std::string("page id=0 file=\"") + st.page + "\"\n";
  body += "chars count=" + std::to_string(cells.size()) + "\n";
  for (const Cell& c : cells) {
    std::snprintf(line, sizeof line,
                  "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d "
                  "page=0 chnl=15\n",
                  c.code, c.x, c.y, c.w, c.h, c.xoff, c.yoff, c.adv + 2);
    body += line;
  }
  // The text is written before the earlier result is tested, so a failed picture doesn't skip it.
  ok = writeText(outDir + "/" + st.fnt, body) && ok;
  cairo_font_face_destroy(cface);
  // The face stays open: Cairo's caches may still refer to it until exit.
  return ok;
}

}  // namespace

bool writeFonts(const std::string& outDir) {
  std::error_code ec;
  // The error code keeps this call from throwing on a file system error; a folder that is missing
  // shows up when the map can't be written.
  std::filesystem::create_directories(outDir + "/fonts", ec);
  bool ok = writeFontMap(outDir + "/fonts");
  // Score digits of the mini-game frame: about 64 px, drawn at 0.5 and 0.7.
  ok = writeBitmapFont(outDir, {"MyFont.fnt", "MyFont.png", 64, rgb(255, 236, 90),
                                rgb(255, 150, 30), rgb(110, 50, 10), 4}) &&
       ok;
  // Number boxes of the number-sum game: about 80 px, white so the labels' colour shows.
  ok = writeBitmapFont(outDir, {"font.fnt", "font.png", 80, pal::white, rgb(235, 235, 245),
                                rgb(60, 40, 90), 4}) &&
       ok;
  return ok;
}

}  // namespace assetgen
