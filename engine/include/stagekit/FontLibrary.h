// TrueType fonts by family name: the asset pack's table "fonts/fontmap.txt" maps each family to
// a face and per-script fallbacks, and text is rasterised with SDL2_ttf (HarfBuzz shaping for
// Arabic, Devanagari and the other complex scripts).
//
// Table format: one line per family, `Family Name|file1|file2|...`; the first file is the face,
// the rest are fallbacks tried per glyph; a file is relative to the table's folder or absolute;
// `#` starts a comment; a family not listed uses the line `*|...` (and a warning names it, once).
// After the listed files the system's DejaVu and Noto fonts are tried, so text never comes out
// empty for want of a glyph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stagekit {

// Rasterised text: white glyphs, premultiplied RGBA, top row first.
struct RasterizedText {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// The largest font table read, and the largest TrueType or OpenType file opened (the CJK
// collection the table names is about 20 MB); a larger file is refused like a damaged one.
inline constexpr std::size_t kMaxFontMapBytes = 1024 * 1024;
inline constexpr std::size_t kMaxFontFileBytes = 64 * 1024 * 1024;

// The parsed table: family -> files (already made absolute against the table's folder).
using FontMap = std::map<std::string, std::vector<std::string>>;
// Parses the table's text; malformed lines (no '|', no file) are skipped and counted in
// *badLines when given.
FontMap parseFontMap(std::string_view text, const std::string& folder, int* badLines = nullptr);

class FontLibrary {
 public:
  // Reads the table from a path, or finds "fonts/fontmap.txt" among the resources when empty.
  // A missing table is logged once; every family then uses the system fonts.
  explicit FontLibrary(const std::string& fontMapPath = "");
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The installed library, else a library made on first use from the resources' table (the
  // one process-wide default, so labels work in every host).
  static FontLibrary* getInstance();
  // Installs the library labels use (not owned; null restores the default).
  static void setInstance(FontLibrary* library);

  // The files tried for a family, in order: its own line (or the `*` line), then the system.
  std::vector<std::string> filesForFamily(const std::string& family) const;

  // Renders UTF-8 text at a size in points: lines split at "\n", each centred horizontally in
  // the widest line's width, stacked from the top. False (one error line per family) when no
  // font of the family can be opened; empty text gives a 0 x 0 result and true.
  bool rasterize(std::string_view text, const std::string& family, float size, RasterizedText& out);

  // Height of one line of the family at a size (0 when no font opens).
  int lineHeight(const std::string& family, float size);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stagekit
