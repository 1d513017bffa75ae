// A look at a TrueType or OpenType file (or a collection of them) before it is opened:
// FreeType reads only the table directory when it opens a face and the glyphs when they are
// drawn, so a file cut short past its directory opens without complaint and fails later, glyph
// by glyph. Every table the directory lists must lie within the file (internal).
#pragma once

#include <string>

namespace stagekit::detail {

// Why the font file at `path` is damaged or refused: larger than kMaxFontFileBytes, or a table
// it lists lies beyond its end ("" otherwise, also when it is not a TrueType, OpenType or
// collection file: FreeType judges other kinds itself).
std::string fontFileDamage(const std::string& path);

}  // namespace stagekit::detail
