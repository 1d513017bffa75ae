#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "stagekit/FontLibrary.h"
#include "support/LogRecorder.h"

namespace stagekit {
namespace {

namespace fs = std::filesystem;

// Pixels with any coverage.
int inkedPixels(const RasterizedText& raster) {
  int count = 0;
  // Starts at byte 3 and steps by 4, so it reads alpha alone: two pixels are 8 bytes, and bytes 3
  // and 7 are looked at.
  for (std::size_t i = 3; i < raster.pixels.size(); i += 4) count += raster.pixels[i] > 0;
  return count;
}

class FontLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("sk-fonts-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // The stream is a temporary, closed at the end of this statement, so the table is complete on
    // disk before a test opens it.
    std::ofstream(folder_ / "fontmap.txt")
        << "# family | face | fallbacks\n"
           "Babycakes|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\n"
           "Cars | /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf | "
           "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc\n"
           "Broken|missing-font.ttf\n"
           "no bar on this line\n"
           "*|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n";
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST(FontMapParse, ReadsFamiliesFilesCommentsAndBadLines) {
  int bad = 0;
  FontMap map = parseFontMap(
      "A|a.ttf|/abs/b.ttf  # comment\n\n# only a comment\n B C | c.ttf \nnobar\n|x.ttf\nE|\n",
      "/fonts/", &bad);
  // Checked before the lookups below, because operator[] would add a missing family and change the
  // size.
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map["A"], (std::vector<std::string>{"/fonts/a.ttf", "/abs/b.ttf"}));
  EXPECT_EQ(map["B C"], (std::vector<std::string>{"/fonts/c.ttf"}));
  // The three are the line without a bar, the one without a family and the one without a file;
  // blank and comment lines do not count.
  EXPECT_EQ(bad, 3);
}

TEST_F(FontLibraryTest, EveryScriptTheGameShowsRenders) {
  FontLibrary fonts((folder_ / "fontmap.txt").string());
  struct Case {
    const char* script;
    const char* text;
  } cases[] = {
      {"Latin", "Score 120"},      {"Cyrillic", "Привет"}, {"CJK", "你好世界"},
      {"Hangul", "안녕하세요"},    {"Arabic", "مرحبا"},    {"Devanagari", "नमस्ते"},
      {"mixed", "Level 2 — 레벨"},
  };
  for (const Case& c : cases) {
    // One family with a CJK fallback in the table, one with a single face, and one that is not
    // listed and so falls to the * line.
    for (const char* family : {"Cars", "Babycakes", "Unlisted Family"}) {
      RasterizedText raster;
      ASSERT_TRUE(fonts.rasterize(c.text, family, 30, raster)) << c.script << " " << family;
      EXPECT_GT(raster.width, 10) << c.script << " " << family;
      EXPECT_GT(raster.height, 10) << c.script << " " << family;
      EXPECT_GT(inkedPixels(raster), 20) << c.script << " " << family;
    }
  }
}

TEST_F(FontLibraryTest, LinesStackFromTheTopAndCentre) {
  FontLibrary fonts((folder_ / "fontmap.txt").string());
  RasterizedText one, two;
  ASSERT_TRUE(fonts.rasterize("WWWWWW", "Cars", 20, one));
  ASSERT_TRUE(fonts.rasterize("WWWWWW\ni", "Cars", 20, two));
  EXPECT_EQ(two.width, one.width);
  // Two lines may come out up to 2 pixels short of twice the height of one.
  EXPECT_GE(two.height, 2 * one.height - 2);
  // The short second line sits in the middle: no ink in its row near either edge.
  int row = two.height - one.height / 2;
  // With heights of 24 and 48 the row above is 48 - 12 = 36, the middle of the second line. The
  // loop scans a quarter of the width inwards from both edges; a left-aligned "i" would leave ink
  // in the left part.
  int inkLeft = 0, inkRight = 0;
  for (int x = 0; x < two.width / 4; ++x) {
    inkLeft += two.pixels[(row * two.width + x) * 4 + 3] > 0;
    inkRight += two.pixels[(row * two.width + two.width - 1 - x) * 4 + 3] > 0;
  }
  EXPECT_EQ(inkLeft, 0);
  EXPECT_EQ(inkRight, 0);
  RasterizedText empty;
  // Empty text counts as success with zero width, not as a failure.
  EXPECT_TRUE(fonts.rasterize("", "Cars", 20, empty));
  EXPECT_EQ(empty.width, 0);
}

TEST_F(FontLibraryTest, MissingTableOrFontFallsBackToSystemFonts) {
  test::LogRecorder log;  // puts the former sink back however the test ends
  {
    // The table is read in the constructor, so the recorder has to exist before this line to catch
    // the error.
    FontLibrary fonts((folder_ / "no-such-table.txt").string());
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no-such-table.txt"), std::string::npos);
    RasterizedText raster;
    EXPECT_TRUE(fonts.rasterize("Hello", "Babycakes", 24, raster));
    EXPECT_GT(inkedPixels(raster), 20);
  }
  {
    FontLibrary fonts((folder_ / "fontmap.txt").string());
    RasterizedText raster;
    EXPECT_TRUE(fonts.rasterize("Hello", "Broken", 24, raster));  // the system fonts stand in
    EXPECT_GT(inkedPixels(raster), 20);
  }
}

// A damaged table is said in one error line naming it (two when it is also short of its
// default line); the fonts still come from the system.
TEST_F(FontLibraryTest, DamagedTableIsNamedInAnErrorLine) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t errors;
  };
  // A table without a * line costs one error, and the garbage adds a second for its unreadable
  // content. The explicit length 16 keeps the zero bytes; without it the string would end at the
  // first of them, after 8 bytes.
  const Case cases[] = {
      {"empty", "", 1},
      {"comments only", "# family | face\n", 1},
      {"cut short before the default line",
       "Babycakes|/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\nCars|/usr/sh", 1},
      {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 2},
      {"healthy", "*|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder_ / "damaged.txt", std::ios::binary | std::ios::trunc) << c.text;
    // A new recorder for each case starts the count from zero.
    test::LogRecorder log;
    FontLibrary fonts((folder_ / "damaged.txt").string());
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), c.errors);
    for (const std::string& line : errors) {
      EXPECT_NE(line.find("damaged.txt"), std::string::npos) << line;
    }
    RasterizedText raster;
    EXPECT_TRUE(fonts.rasterize("Hello", "Babycakes", 24, raster));
    EXPECT_GT(inkedPixels(raster), 20);
  }
}

// A font file that cannot be opened gets one error line naming it and the font that stands
// in, however often its family is drawn.
std::string fileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be read gives an empty string, which is why the callers check the size
  // before cutting pieces from it.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(FontLibraryTest, ADamagedFontFileIsNamedOnceWithItsStandIn) {
  const std::string bytes = fileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
  ASSERT_GT(bytes.size(), 1000u);
  // Cut past the table directory and the tables read when a face opens, so the face opens
  // while its glyphs are not all there: a single face, and a collection of faces.
  const std::string face = fileBytes("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf");
  const std::string collection =
      fileBytes("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
  ASSERT_GT(face.size(), 1000u);
  ASSERT_GT(collection.size(), 1000u);
  // Content "" means no file is written and " " means a file of zero bytes; other content is
  // written as it stands.
  const std::pair<const char*, std::string> cases[] = {
      {"missing.ttf", ""},
      {"empty.ttf", " "},
      {"cut.ttf", bytes.substr(0, 200)},
      {"third.ttf", face.substr(0, face.size() / 3)},
      {"tenth-short.ttc", collection.substr(0, collection.size() / 10 * 9)},
      {"garbage.ttf", std::string(5000, 'x')},
  };
  std::ofstream table(folder_ / "broken-fonts.txt");
  for (const auto& [name, content] : cases) {
    if (!content.empty()) {
      std::ofstream(folder_ / name, std::ios::binary) << (content == " " ? "" : content);
    }
    // The family is named after its file, so one name serves for drawing and for searching the
    // error line.
    table << name << '|' << (folder_ / name).string()
          << "|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n";
  }
  // The stream stays in scope, so it must be closed here or the library could read a table still
  // partly in the buffer.
  table.close();
  test::LogRecorder log;
  FontLibrary fonts((folder_ / "broken-fonts.txt").string());
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    // Drops what the constructor or the family before logged, so the count below belongs to this
    // family.
    log.clear();
    RasterizedText raster;
    EXPECT_TRUE(fonts.rasterize("Hello", name, 24, raster));
    EXPECT_GT(inkedPixels(raster), 20);
    EXPECT_GT(fonts.lineHeight(name, 30), 0);
    // Another size and new letters use the damaged font again; neither may add a second error
    // line.
    EXPECT_TRUE(fonts.rasterize("Again", name, 24, raster));
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("DejaVuSans.ttf"), std::string::npos) << errors[0];
  }
}

// Fallbacks are opened only when a glyph is missing from the fonts before them: Latin text
// opens no further file (a damaged fallback says nothing), and the first text that needs one
// opens it, naming the damaged file and the one standing in.
TEST_F(FontLibraryTest, AFallbackOpensOnlyWhenAGlyphNeedsIt) {
  std::ofstream(folder_ / "broken.ttf", std::ios::binary) << std::string(5000, 'x');
  std::ofstream(folder_ / "lazy-fonts.txt")
      << "Lazy|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|"
      << (folder_ / "broken.ttf").string()
      << "|/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc\n"
      << "*|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n";
  test::LogRecorder log;
  FontLibrary fonts((folder_ / "lazy-fonts.txt").string());
  log.clear();
  RasterizedText raster;
  EXPECT_TRUE(fonts.rasterize("Hello 123", "Lazy", 24, raster));
  EXPECT_GT(fonts.lineHeight("Lazy", 30), 0);
  EXPECT_EQ(log.errors(), std::vector<std::string>{});
  EXPECT_TRUE(fonts.rasterize("\u65e5\u672c", "Lazy", 24, raster));
  EXPECT_GT(inkedPixels(raster), 20);
  const std::vector<std::string> errors = log.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken.ttf"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("NotoSansCJK-Regular.ttc"), std::string::npos) << errors[0];
}

// A family the table does not list is drawn in the default line's face and named once in a
// warning, however often it is drawn or measured; listed families say nothing.
TEST_F(FontLibraryTest, AFamilyWithoutALineIsNamedOnce) {
  test::LogRecorder log;
  FontLibrary fonts((folder_ / "fontmap.txt").string());
  log.clear();
  RasterizedText raster;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(fonts.rasterize("Hello", "Unlisted Family", 24, raster));
    EXPECT_GT(fonts.lineHeight("Unlisted Family", 30), 0);
    EXPECT_TRUE(fonts.rasterize("Hello", "Babycakes", 24, raster));
  }
  EXPECT_EQ(fonts.filesForFamily("Unlisted Family"), fonts.filesForFamily("*"));
  const std::vector<std::string> warnings = log.messagesAt(LogLevel::WARN);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"Unlisted Family\""), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace stagekit
