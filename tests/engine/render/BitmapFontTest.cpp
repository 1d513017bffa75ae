/*
 * Checks that a font description in text form is read into metrics, glyphs and kerning, that lines
 * are measured and wrapped with those numbers, and that UTF-8 is decoded. The reading and wrapping
 * tests first parse the same small font built in memory, since measuring and wrapping depend on
 * its advances. The rejection test writes its own short descriptions instead. The decoder test
 * needs no font.
 */
#include <gtest/gtest.h>

#include "stagekit/BitmapFont.h"

namespace stagekit {
namespace {

// Digits and letters 10 px wide, a space 5 px, on one 128 x 128 page.
std::string fontText(const std::string& extra = "") {
  // The declared count of 4 is below the 21 char lines that follow, and the parse still succeeds:
  // only too few chars are refused.
  std::string text =
      "info face=\"Test Face\" size=20 bold=0 padding=0,0,0,0 spacing=1,1\n"
      "common lineHeight=24 base=20 scaleW=128 scaleH=128 pages=1 packed=0\n"
      "page id=0 file=\"test.png\"\n"
      "chars count=4\n"
      "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n";
  int x = 0;
  for (char c : std::string("0123456789abcdefghij")) {
    text += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x) +
            " y=0 width=9 height=20 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n";
    // Glyph boxes may overlap, as only their numbers matter here. A step of 6 puts the last of the
    // 20 at x=114, ending at 123 and so inside the 128 page; a step of 10 would run off it and
    // fail the parse.
    x += 6;
  }
  text += "kernings count=1\nkerning first=97 second=98 amount=-2\n";
  return text + extra;
}

TEST(BitmapFontParse, ReadsCommonPagesCharsAndKerning) {
  BitmapFontData font;
  std::string error;
  ASSERT_TRUE(parseBitmapFont(fontText(), font, error)) << error;
  EXPECT_EQ(font.lineHeight, 24);
  EXPECT_EQ(font.base, 20);
  ASSERT_EQ(font.pages.size(), 1u);
  EXPECT_EQ(font.pages[0], "test.png");
  ASSERT_TRUE(font.glyphs.count('5'));
  // '5' is the sixth glyph, so x = 5 * 6.
  EXPECT_EQ(font.glyphs.at('5').x, 30);
  EXPECT_EQ(font.glyphs.at('5').yoffset, 2);
  EXPECT_EQ(font.kerning('a', 'b'), -2);
  // Kerning belongs to an ordered pair; the reverse pair has none and gives 0.
  EXPECT_EQ(font.kerning('b', 'a'), 0);
  EXPECT_EQ(measureBitmapLine(font, U"ab 1"), 10 - 2 + 10 + 5 + 10);
}

TEST(BitmapFontParse, RejectsMalformedFiles) {
  const std::string common = "common lineHeight=24 base=20 scaleW=64 scaleH=64 pages=1\n";
  const std::string page = "page id=0 file=\"p.png\"\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no common", page + "char id=65 x=0 y=0 width=4 height=4 xadvance=4 page=0\n"},
      {"zero line height", "common lineHeight=0 scaleW=64 scaleH=64 pages=1\n" + page},
      {"no page", common},
      {"page id out of range", common + "page id=3 file=\"p.png\"\n"},
      {"unterminated quote", common + "page id=0 file=\"p.png\n"},
      {"key without value", common + page + "char id\n"},
      {"number that is not", common + page + "char id=6x5 x=0 y=0 width=4 height=4\n"},
      {"char without id", common + page + "char x=0 y=0 width=4 height=4\n"},
      {"char off its page", common + page + "char id=65 x=60 y=0 width=8 height=4 page=0\n"},
      {"char on a missing page", common + page + "char id=65 x=0 y=0 width=4 height=4 page=1\n"},
      {"negative size", common + page + "char id=65 x=0 y=0 width=-4 height=4\n"},
      {"huge number", common + page + "char id=65 x=99999999999999999999 y=0\n"},
      {"fewer chars than its count",
       common + page + "chars count=2\nchar id=65 x=0 y=0 width=4 height=4 page=0\n"},
      {"count that is not a number", common + page + "chars count=two\n"},
  };
  for (const Case& c : cases) {
    BitmapFontData font;
    std::string error;
    EXPECT_FALSE(parseBitmapFont(c.text, font, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // Holds even where a good char line came before the fault, as in the case with one char out of
    // a declared two.
    EXPECT_TRUE(font.glyphs.empty()) << c.what;
  }
}

TEST(BitmapFontWrap, BreaksOnlyAtSpaces) {
  BitmapFontData font;
  std::string error;
  ASSERT_TRUE(parseBitmapFont(fontText(), font, error)) << error;
  // At 10 a digit and 5 a space, "12 34" measures 45: it fits in 50 and breaks at 30. Spaces at a
  // break are dropped, a width of 0 turns wrapping off, and empty text still gives one line.
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
  } cases[] = {
      // A number wider than the line stays whole: never broken inside a word.
      {U"5000", 20, {U"5000"}},
      {U"60", 10, {U"60"}},
      {U"12 34", 50, {U"12 34"}},
      {U"12 34", 30, {U"12", U"34"}},
      {U"123456 7 89", 20, {U"123456", U"7", U"89"}},
      {U"ab cd ef", 60, {U"ab cd", U"ef"}},
      {U"1 2\n3", 100, {U"1 2", U"3"}},
      {U"no wrap at zero width", 0, {U"no wrap at zero width"}},
      {U"12  34", 25, {U"12", U"34"}},
      {U"", 20, {U""}},
  };
  // Wrapping into lines left by another text (more lines, longer ones) gives the same lines.
  std::vector<std::u32string> reused;
  for (const Case& c : cases) {
    EXPECT_EQ(wrapBitmapText(font, c.text, c.width), c.lines)
        << std::string(c.text.begin(), c.text.end()) << " @" << c.width;
    // Four old lines outnumber the three that the longest result has, so a leftover would show.
    reused = {U"left over line one", U"two", U"three", U"four"};
    wrapBitmapText(font, c.text, c.width, reused);
    EXPECT_EQ(reused, c.lines) << std::string(c.text.begin(), c.text.end()) << " reused";
  }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
  EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"), U"a\u00E9\u4E2D\U0001F600");
  // The literal is split because a hex escape would take the following 'a' as another digit. The
  // lone lead byte at the end becomes one replacement character.
  EXPECT_EQ(decodeUtf8("\xFF"
                       "a\xC3"),
            U"\uFFFDa\uFFFD");
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
}

}  // namespace
}  // namespace stagekit
