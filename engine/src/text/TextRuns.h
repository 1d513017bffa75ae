// Splitting a line of text into runs of one script and one font, for shaping (internal).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stagekit::detail {

enum class Script { COMMON, LATIN, CYRILLIC, ARABIC, HEBREW, DEVANAGARI, HANGUL, HAN };

// The script of a code point; digits, blanks and punctuation are COMMON.
Script scriptOf(char32_t cp);
// The ISO 15924 tag HarfBuzz shapes a script with.
const char* scriptTag(Script script);
bool isRightToLeft(Script script);

struct TextRun {
  std::u32string text;
  int font;  // index into the caller's font list
  Script script;
};

// Groups a line into runs: each code point takes the first font that has its glyph (common
// characters stay with the run they are in when its font has them), and a run holds one script.
std::vector<TextRun> splitRuns(const std::u32string& line, int fontCount,
                               const std::function<bool(int font, char32_t cp)>& hasGlyph);

std::string encodeUtf8(const std::u32string& text);

}  // namespace stagekit::detail
