// Search paths, name resolution and the writable folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

class FileUtilsTest : public stagekit::test::ServicesTest {
 protected:
  // Makes folder/name under the test's folder, returning the folder's path.
  std::string put(const std::string& folder, const std::string& name, const std::string& text) {
    // The folder's name is appended directly, so tempDir() has to end in a slash. The path
    // returned has none, which lets the tests see where FileUtils adds one.
    std::string path = services.tempDir() + folder;
    std::filesystem::create_directories(path);
    std::ofstream(path + "/" + name) << text;
    return path;
  }
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndCanBeReplacedWhole) {
  FileUtils& files = services.files();
  // The two files share a name but hold different text, so the text read back tells which folder
  // answered.
  std::string first = put("first", "both.png", "1");
  std::string second = put("second", "both.png", "2");
  put("second", "Looking Left & Right (2).m4a", "3");

  files.setSearchPaths({first, second});
  EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{first + "/", second + "/"}));
  EXPECT_EQ(files.fullPathForFilename("both.png"), first + "/both.png");
  // Only the second folder has this name, so the search must go on past a folder without it, and
  // the spaces and the ampersand must be taken literally.
  EXPECT_EQ(files.getStringFromFile("Looking Left & Right (2).m4a", 16), "3");
  EXPECT_EQ(files.fullPathForFilename("nothing.png"), "");
  EXPECT_FALSE(files.isFileExist("nothing.png"));
  EXPECT_FALSE(files.isFileExist(""));
  // A folder is not a file.
  std::filesystem::create_directories(first + "/dir.png");
  EXPECT_FALSE(files.isFileExist("dir.png"));

  // The name was resolved to the first folder a moment ago; after the replacement it must be
  // looked up again and give "2".
  files.setSearchPaths({second});
  EXPECT_EQ(files.getStringFromFile("both.png", 16), "2");
  // Passing true puts the folder ahead of those already listed, so its "1" wins again.
  files.addSearchPath(first, true);
  EXPECT_EQ(files.getStringFromFile("both.png", 16), "1");
}

TEST_F(FileUtilsTest, AbsoluteNamesAndFilesThatAppearLater) {
  FileUtils& files = services.files();
  std::string folder = put("later", "seed.txt", "x");
  files.setSearchPaths({folder});
  EXPECT_EQ(files.fullPathForFilename(folder + "/seed.txt"), folder + "/seed.txt");
  // The miss comes first on purpose: if it were remembered, the file written next would stay
  // unseen.
  EXPECT_FALSE(files.isFileExist("Image_Save.png"));
  std::ofstream(folder + "/Image_Save.png") << "png";
  EXPECT_TRUE(files.isFileExist("Image_Save.png"));

  // Empty data alone cannot tell a missing file from an empty one; the result passed out through
  // the pointer does.
  FileRead read = FileRead::OK;
  EXPECT_TRUE(files.getDataFromFile("missing.bin", 16, &read).empty());
  EXPECT_EQ(read, FileRead::NOT_FOUND);
  std::ofstream(folder + "/empty.bin");
  EXPECT_TRUE(files.getDataFromFile("empty.bin", 16, &read).empty());
  EXPECT_EQ(read, FileRead::OK);
}

TEST_F(FileUtilsTest, WritableFolderIsMadeWhenMissing) {
  FileUtils& files = services.files();
  // Neither level exists yet, so both have to be made, and the path is given without its closing
  // slash.
  std::string folder = services.tempDir() + "data/dir";
  files.setWritablePath(folder);
  EXPECT_EQ(files.getWritablePath(), folder + "/");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(FileUtilsDefaultTest, DefaultWritableFolderFollowsTheDataHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // An absolute data home wins over the home folder, a relative or empty one is passed over, and
  // with neither value the current folder is used. A closing slash on the input is not doubled.
  const Case cases[] = {
      {"/x/data", "/home/p", "/x/data/monkey-care/"},
      {"/x/data/", "/home/p", "/x/data/monkey-care/"},
      {"relative", "/home/p", "/home/p/.local/share/monkey-care/"},
      {"", "/home/p", "/home/p/.local/share/monkey-care/"},
      {nullptr, "/home/p/", "/home/p/.local/share/monkey-care/"},
      {nullptr, nullptr, "./monkey-care/"},
  };
  for (const Case& c : cases) {
    // A null pointer must not be streamed as text, so the message puts a word in its place.
    EXPECT_EQ(FileUtils::defaultWritablePath(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "null") << " " << (c.home ? c.home : "null");
  }
}

}  // namespace
