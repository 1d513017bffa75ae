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
  wrapBitmapText(font, text, lineWidth, lines);
  return lines;
}

void wrapBitmapText(const BitmapFontData& font, std::u32string_view text, float lineWidth,
                    std::vector<std::u32string>& lines) {
  // Lines are written over the strings already there (their room kept) and the rest dropped.
  std::size_t count = 0;
  auto nextLine = [&]() -> std::u32string& {
    if (count == lines.size()) lines.emplace_back();
    std::u32string& line = lines[count++];
    line.clear();
    return line;
  };
  auto advance = [&font](char32_t c) {
    auto found = font.glyphs.find(static_cast<uint32_t>(c));
    return found == font.glyphs.end() ? 0.0f : static_cast<float>(found->second.xadvance);
  };
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(U'\n', start);
    std::u32string_view paragraph = text.substr(
        start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start);
    if (lineWidth <= 0) {
      nextLine().assign(paragraph);
    } else {
      // Greedy: each word joins the line while the line stays within the width; a word that
      // does not fit starts a new line, whole even when it alone is wider. The width of the
      // line with the word is measured piecewise (the line, the space with its kernings, the
      // word), which sums the same whole numbers as measuring the joined text.
      std::u32string* line = &nextLine();
      float lineWide = 0;
      bool lineHasWord = false;
      std::size_t wordStart = 0;
      while (wordStart <= paragraph.size()) {
        std::size_t space = paragraph.find(U' ', wordStart);
        if (space == std::u32string_view::npos) space = paragraph.size();
        std::u32string_view word = paragraph.substr(wordStart, space - wordStart);
        if (!lineHasWord) {
          line->assign(word);
          lineWide = measureBitmapLine(font, word);
          lineHasWord = true;
        } else {
          float joined = lineWide + advance(U' ');
          if (!line->empty()) joined += static_cast<float>(font.kerning(line->back(), U' '));
          if (!word.empty()) {
            joined += static_cast<float>(font.kerning(U' ', word.front())) +
                      measureBitmapLine(font, word);
          }
          if (joined <= lineWidth || word.empty()) {
            line->push_back(U' ');
            line->append(word);
            lineWide = joined;
          } else {
            while (!line->empty() && line->back() == U' ') line->pop_back();
            line = &nextLine();
            line->assign(word);
            lineWide = measureBitmapLine(font, word);
          }
        }
        wordStart = space + 1;
      }
      while (!line->empty() && line->back() == U' ') line->pop_back();
    }
    if (end == std::u32string_view::npos) break;
    start = end + 1;
  }
  lines.resize(count);
}

}  // namespace stagekit
