// Every file the game names is in the pack and decodes with the reader the game uses.
#include <SDL.h>
#include <SDL_mixer.h>
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "PackFiles.h"
#include "stagekit/BitmapFont.h"
#include "stagekit/FontLibrary.h"

namespace {

using packfiles::endsWith;

// The TrueType families the game names, and the table's default line.
constexpr const char* kFamilies[] = {
    "Babycakes", "Cookies", "Carter One", "Cars", "Brady Bunch Remastered", "*"};

// PANOSE serif styles 11 to 15 are the sans styles (normal, obtuse, perpendicular, flared,
// rounded); 2 to 10 have serifs.
constexpr int kPanoseSansFirst = 11;
constexpr int kPanoseSansLast = 15;

struct FaceKind {
  bool read = false;
  int weight = 0;
  int serifStyle = 0;
};

// The weight class and PANOSE serif style from a face's OS/2 table.
FaceKind faceKind(const std::string& file) {
  FaceKind kind;
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return kind;
  FT_Face face;
  if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
      kind = {true, os2->usWeightClass, os2->panose[1]};
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return kind;
}

// Opens the mixer once for all tests of the suite. The outcome is stored, not asserted, so the
// tests that decode no sound still run without audio.
class PackContents : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Decoding needs an open mixer, not a sound card: fall back to the silent driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The mixer is opened only if SDL's audio started, and audioOpen_ is true only when both
    // succeeded.
    audioOpen_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
  }
  static void TearDownTestSuite() {
    // The mixer must be closed before SDL shuts down the audio it plays through, and only if it
    // was opened.
    if (audioOpen_) Mix_CloseAudio();
    SDL_Quit();
  }
  static bool audioOpen_;
};
bool PackContents::audioOpen_ = false;

TEST_F(PackContents, NameListIsSortedAndUnique) {
  std::vector<std::string> names = packfiles::requiredNames();
  ASSERT_GT(names.size(), 800u);
  // Strictly less rejects a wrong order and a duplicate in one comparison, since equal neighbours
  // fail as well.
  for (size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1], names[i]) << names[i];
}

// Picks the decoder by file ending. A failed ASSERT ends the whole test at that file, while a
// failed EXPECT lets the remaining names be checked.
TEST_F(PackContents, EveryNamedFileExistsAndDecodes) {
  ASSERT_TRUE(audioOpen_) << SDL_GetError();
  for (const std::string& name : packfiles::requiredNames()) {
    SCOPED_TRACE(name);
    std::string full = packfiles::path(name);
    ASSERT_TRUE(std::filesystem::is_regular_file(full)) << "missing from the pack: " << name;
    if (endsWith(name, ".png")) {
      auto img = packfiles::picture(name);
      ASSERT_TRUE(img) << "does not decode";
      EXPECT_GT(img->getWidth(), 0);
      EXPECT_GT(img->getHeight(), 0);
    } else if (endsWith(name, ".mp3") || endsWith(name, ".m4a")) {
      // Loads and decodes the sound into memory; alen is the length of the decoded bytes, so 0
      // means a file that opened but held no sound.
      Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
      ASSERT_NE(chunk, nullptr) << Mix_GetError();
      EXPECT_GT(chunk->alen, 0u);
      Mix_FreeChunk(chunk);
    } else if (endsWith(name, ".plist")) {
      std::string error;
      stagekit::Value root = packfiles::plist(name, &error);
      EXPECT_EQ(root.getType(), stagekit::Value::Type::MAP) << error;
    } else if (endsWith(name, ".fnt")) {
      stagekit::BitmapFontData font;
      std::string error;
      ASSERT_TRUE(stagekit::parseBitmapFont(packfiles::read(full), font, error)) << error;
      for (const std::string& page : font.pages) {
        auto img = packfiles::picture(page);
        ASSERT_TRUE(img) << "page " << page;
        // Glyph rectangles are pixels on a page of the declared size, so a picture of another size
        // would cut the wrong areas.
        EXPECT_EQ(img->getWidth(), font.scaleW);
        EXPECT_EQ(img->getHeight(), font.scaleH);
      }
      for (char32_t c : std::u32string(U"0123456789 +-")) {
        EXPECT_TRUE(font.glyphs.count(c)) << "no glyph for " << (char)c;
      }
    } else {
      ADD_FAILURE() << "no check for this kind of file";
    }
  }
}

// Names that differ only in case are two files on Linux, with different content.
TEST_F(PackContents, CaseVariantsAreSeparateFiles) {
  // On a file system that ignores case both names would open one file, and the comparison below
  // would fail.
  std::string lower = packfiles::read(packfiles::path("X_ray_Detected.mp3"));
  std::string upper = packfiles::read(packfiles::path("X_Ray_Detected.mp3"));
  ASSERT_FALSE(lower.empty());
  ASSERT_FALSE(upper.empty());
  EXPECT_NE(lower, upper);
}

TEST_F(PackContents, FontMapNamesEveryFamilyWithExistingFiles) {
  std::string map = packfiles::read(packfiles::path("fonts/fontmap.txt"));
  ASSERT_FALSE(map.empty());
  std::map<std::string, std::vector<std::string>> families;
  std::istringstream in(map);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream f(line);
    for (std::string part; std::getline(f, part, '|');) fields.push_back(part);
    ASSERT_GE(fields.size(), 2u) << line;
    families[fields[0]] = {fields.begin() + 1, fields.end()};
  }
  for (const char* family : kFamilies) {
    SCOPED_TRACE(family);
    ASSERT_TRUE(families.count(family));
    for (const std::string& file : families[family]) {
      std::string full = file[0] == '/' ? file : packfiles::path("fonts/" + file);
      EXPECT_TRUE(std::filesystem::is_regular_file(full)) << full;
    }
  }
}

// The families the game names are all bold display lettering for children (rounded, cartoon,
// poster faces): each stands in as a bold sans face, never a book serif.
TEST_F(PackContents, EveryFamilyTheGameNamesIsABoldSansFace) {
  stagekit::FontLibrary fonts(packfiles::path("fonts/fontmap.txt"));
  for (const char* family : kFamilies) {
    SCOPED_TRACE(family);
    const std::string face = fonts.filesForFamily(family).front();
    const FaceKind kind = faceKind(face);
    ASSERT_TRUE(kind.read) << face;
    EXPECT_GE(kind.weight, 700) << face << " is not bold";
    EXPECT_GE(kind.serifStyle, kPanoseSansFirst) << face << " has serifs";
    EXPECT_LE(kind.serifStyle, kPanoseSansLast) << face << " has serifs";
  }
}

}  // namespace
