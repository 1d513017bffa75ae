/*
 * Checks the path rules of the shell on real folders: where resources are looked for, how
 * screenshots are numbered and which folders can be written to. Each test gets a fresh tree with
 * an empty bin and pack, removed again afterwards. Folder names are passed about as strings ending
 * in a slash, which the helper dir adds.
 */
#include "shell/ShellPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace desktop {
namespace {
namespace fs = std::filesystem;

struct ShellPathsTest : ::testing::Test {
  void SetUp() override {
    // The test's own name is part of the path, so tests of this fixture do not share a folder.
    root = fs::temp_directory_path() /
           ("shell-paths-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "pack");
  }
  void TearDown() override { fs::remove_all(root); }
  std::string dir(const char* name) { return (root / name).string() + "/"; }
  fs::path root;
};

TEST_F(ShellPathsTest, SearchesBesideTheExecutableFirstThenTheBuildPackOnlyWhenPresent) {
  std::string pack = dir("pack");
  // The folder bin has no Resources yet, so only the pack is listed.
  EXPECT_EQ(resourceSearchPaths(dir("bin"), pack), (std::vector<std::string>{pack}));

  fs::create_directory_symlink(root / "pack", root / "bin" / "Resources");
  // Both candidates lead to the same place, so only the first is kept, under the link's name.
  EXPECT_EQ(resourceSearchPaths(dir("bin"), pack),
            (std::vector<std::string>{dir("bin") + "Resources/"}))
      << "the link and the pack are one folder";

  fs::remove(root / "bin" / "Resources");
  fs::create_directory(root / "bin" / "Resources");
  // The pack is passed without its slash here and still comes back with one.
  EXPECT_EQ(resourceSearchPaths(dir("bin"), (root / "pack").string()),
            (std::vector<std::string>{dir("bin") + "Resources/", pack}));
  EXPECT_TRUE(resourceSearchPaths("", dir("missing")).empty());
}

TEST_F(ShellPathsTest, ScreenshotsNeverOverwrite) {
  std::string folder = dir("bin");
  EXPECT_EQ(nextScreenshotPath(folder), folder + "screenshot-001.png");
  std::ofstream(folder + "screenshot-001.png") << "x";
  // The number depends on what is on disk: once 001 exists, the next free one is 002.
  EXPECT_EQ(nextScreenshotPath(folder), folder + "screenshot-002.png");
  EXPECT_EQ(folderOf("out/dir/last.png"), "out/dir/");
  EXPECT_EQ(folderOf("last.png"), "");
}

// A writable folder can be one that exists or one still to be made, never a file nor a folder
// below a file.
TEST_F(ShellPathsTest, AWritableFolderIsNeverAFile) {
  std::ofstream(root / "file") << "x";
  EXPECT_EQ(writableFolderProblem(dir("bin")), "");
  EXPECT_EQ(writableFolderProblem(dir("bin") + "new/deeper/"), "");
  EXPECT_EQ(writableFolderProblem((root / "file").string()),
            (root / "file").string() + " is not a folder");
  // The message names the file that stands in the way, not the longer path that was asked for.
  EXPECT_EQ(writableFolderProblem((root / "file").string() + "/below/"),
            (root / "file").string() + " is not a folder");
}

}  // namespace
}  // namespace desktop
