// Line breaking of bitmap-font text: only at spaces, never inside a word.
#include "stagekit/BitmapFont.h"

namespace stagekit {

float measureBitmapLine(const BitmapFontData& font, std::u32string_view line) {
  float width = 0;
  char32_t previous = 0;
  for (char32_t c : line) {
    auto found = font.glyphs.find(static_cast<uint32_t>(c));
    if (previous) width += static_cast<float>(font.kerning(previous, c));
    if (found != font.glyphs.end()) width += static_cast<float>(found->second.xadvance);
    previous = c;
  }
  return width;
}

std::vector<std::u32string> wrapBitmapText(const BitmapFontData& font, std::u32string_view text,
                                           float lineWidth) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(U'\n', start);
    std::u32string_view paragraph = text.substr(
        start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start);
    if (lineWidth <= 0) {
      lines.emplace_back(paragraph);
    } else {
      // Greedy: each word joins the line while the line stays within the width; a word that
      // does not fit starts a new line, whole even when it alone is wider.
      std::u32string line;
      bool lineHasWord = false;
      std::size_t wordStart = 0;
      while (wordStart <= paragraph.size()) {
        std::size_t space = paragraph.find(U' ', wordStart);
        if (space == std::u32string_view::npos) space = paragraph.size();
        std::u32string_view word = paragraph.substr(wordStart, space - wordStart);
        if (!lineHasWord) {
          line.assign(word);
          lineHasWord = true;
        } else {
          std::u32string candidate = line + U' ' + std::u32string(word);
          if (measureBitmapLine(font, candidate) <= lineWidth || word.empty()) {
            line = std::move(candidate);
          } else {
            while (!line.empty() && line.back() == U' ') line.pop_back();
            lines.push_back(std::move(line));
            line.assign(word);
          }
        }
        wordStart = space + 1;
      }
      while (!line.empty() && line.back() == U' ') line.pop_back();
      lines.push_back(std::move(line));
    }
    if (end == std::u32string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace stagekit
