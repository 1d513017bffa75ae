/*
 * Cuts a line into runs that can each be shaped with one font, one script and one direction.
 * splitRuns classifies each code point with scriptOf and picks its font through the caller's
 * hasGlyph. The other functions turn a finished run into what the text renderer takes: a script
 * tag, a direction and UTF-8 text. Nothing here keeps state between calls.
 */
#include "TextRuns.h"

namespace stagekit::detail {

// Classifies by fixed ranges, and the order of the tests matters. Code points that match no range,
// such as Greek U+03B1, end up as LATIN.
Script scriptOf(char32_t cp) {
  if (cp < 0x80) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ? Script::LATIN : Script::COMMON;
  }
  if (cp >= 0x00C0 && cp <= 0x024F) return Script::LATIN;
  if (cp >= 0x0400 && cp <= 0x052F) return Script::CYRILLIC;
  if (cp >= 0x0590 && cp <= 0x05FF) return Script::HEBREW;
  if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
      (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
      (cp >= 0xFE70 && cp <= 0xFEFF)) {
    // Arabic digits and punctuation inside the block shape with their neighbours.
    return Script::ARABIC;
  }
  if (cp >= 0x0900 && cp <= 0x097F) return Script::DEVANAGARI;
  // Must come before the HAN test, whose range 2E80 to 9FFF also contains 3130 to 318F.
  if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
      (cp >= 0xAC00 && cp <= 0xD7AF)) {
    return Script::HANGUL;
  }
  if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
      (cp >= 0xFF00 && cp <= 0xFFEF)) {
    return Script::HAN;
  }
  if (cp >= 0x2000 && cp <= 0x206F) return Script::COMMON;  // general punctuation
  return Script::LATIN;
}

const char* scriptTag(Script script) {
  switch (script) {
    case Script::LATIN:
      return "Latn";
    case Script::CYRILLIC:
      return "Cyrl";
    case Script::ARABIC:
      return "Arab";
    case Script::HEBREW:
      return "Hebr";
    case Script::DEVANAGARI:
      return "Deva";
    case Script::HANGUL:
      return "Hang";
    case Script::HAN:
      return "Hani";
    case Script::COMMON:
      break;
  }
  // Reached for COMMON: the tag for text of undetermined script.
  return "Zyyy";
}

bool isRightToLeft(Script script) {
  return script == Script::ARABIC || script == Script::HEBREW;
}

std::vector<TextRun> splitRuns(const std::u32string& line, int fontCount,
                               const std::function<bool(int font, char32_t cp)>& hasGlyph) {
  std::vector<TextRun> runs;
  for (char32_t cp : line) {
    Script script = scriptOf(cp);
    // Keeps "abc 12" in one run even when an earlier font also has the blank and the digits.
    if (!runs.empty() && script == Script::COMMON && hasGlyph(runs.back().font, cp)) {
      runs.back().text.push_back(cp);
      continue;
    }
    int font = 0;
    while (font < fontCount && !hasGlyph(font, cp)) ++font;
    // Index 0 must be valid for the caller; rasterize returns before this point when it has no
    // fonts.
    if (font == fontCount) font = 0;  // no font has it: the face shows its missing-glyph box
    if (!runs.empty() && runs.back().font == font &&
        (runs.back().script == script || script == Script::COMMON ||
         runs.back().script == Script::COMMON)) {
      // A run that began with digits or blanks takes the script of the first letter that joins it:
      // "12" followed by a Hebrew letter in the same font becomes one HEBREW run.
      if (runs.back().script == Script::COMMON) runs.back().script = script;
      runs.back().text.push_back(cp);
    } else {
      runs.push_back({std::u32string(1, cp), font, script});
    }
  }
  return runs;
}

// Does not validate its input: it relies on code points like those decodeUtf8 yields, without
// surrogates or values above 10FFFF. U+20AC becomes E2 82 AC.
std::string encodeUtf8(const std::u32string& text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace stagekit::detail
