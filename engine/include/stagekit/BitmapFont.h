// Bitmap fonts in the text BMFont format (.fnt: info, common, page, chars, char, kerning lines)
// and the line breaking of bitmap-font labels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stagekit/GLTexture.h"
#include "stagekit/Ref.h"

namespace stagekit {

// One character's cell on a page and how it sits on the line, in font pixels.
struct BitmapGlyph {
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
  int page = 0;
};

// What a .fnt file says.
struct BitmapFontData {
  int lineHeight = 0;
  int base = 0;
  int scaleW = 0, scaleH = 0;
  std::vector<std::string> pages;  // page file names, by page id
  std::unordered_map<uint32_t, BitmapGlyph> glyphs;
  std::unordered_map<uint64_t, int> kernings;  // (first << 32 | second) -> amount

  // The kerning between two characters (0 when none).
  int kerning(uint32_t first, uint32_t second) const;
};

// Bounds on what a .fnt may hold, so a hostile file costs little.
inline constexpr std::size_t kMaxBitmapFontBytes = 4 * 1024 * 1024;
inline constexpr int kMaxBitmapFontPages = 16;

// Parses the text of a .fnt. Rejects (false, with a one-line reason in `error`) a file without
// a common line or with a non-positive line height, no page, a page id out of range, a char
// line without an id, a char outside its page or on a missing page, a negative size, numbers
// that are not numbers, or more than the bounds above. Unknown tags and keys are ignored.
bool parseBitmapFont(std::string_view text, BitmapFontData& out, std::string& error);

// Breaks a text into lines no wider than lineWidth font pixels, only at spaces: a word wider
// than the line stays whole on a line of its own. "\n" always breaks. lineWidth <= 0 breaks
// only at "\n". Spaces at a break are dropped.
std::vector<std::u32string> wrapBitmapText(const BitmapFontData& font, std::u32string_view text,
                                           float lineWidth);
// The same into `lines`, reusing its strings' room: a label whose text changes to one no longer
// than before allocates nothing.
void wrapBitmapText(const BitmapFontData& font, std::u32string_view text, float lineWidth,
                    std::vector<std::u32string>& lines);
// Width of one line in font pixels: the sum of advances and kernings.
float measureBitmapLine(const BitmapFontData& font, std::u32string_view line);

// A .fnt as read: its description and the paths of its pages (beside it, unless absolute).
struct ParsedBitmapFont {
  BitmapFontData data;
  std::vector<std::string> pagePaths;
};

// A loaded bitmap font: its description and its page textures.
class BitmapFont : public Ref {
 public:
  // Loads a .fnt by name or path with its pages; null with one error line when the file is
  // missing or malformed. Under a director a file is read and parsed once (BitmapFontCache):
  // later fonts of it share the description and take their pages from the texture cache.
  static BitmapFont* create(const std::string& fntName);

  const BitmapFontData& getData() const { return parsed_->data; }
  GLTexture* getPage(int page) const;

  bool init(const std::string& fntName);

 private:
  std::shared_ptr<const ParsedBitmapFont> parsed_;
  std::vector<RefPtr<GLTexture>> pages_;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// The same into `out`, reusing its room.
void decodeUtf8(std::string_view text, std::u32string& out);

}  // namespace stagekit
