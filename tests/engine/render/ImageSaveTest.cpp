#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "PngBytes.h"
#include "stagekit/Image.h"

namespace stagekit {
namespace {

namespace fs = std::filesystem;

class ImageSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("sk-image-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // 2 x 2 premultiplied: opaque red, half-transparent green, clear, opaque white.
  RefPtr<Image> sample() {
    return Image::createWithPixels(
        2, 2, {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 255, 255, 255, 255}, true);
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
};

TEST_F(ImageSaveTest, SavedPngKeepsColoursAndAlpha) {
  std::string path = (folder_ / "shot.png").string();
  ASSERT_TRUE(sample()->saveToFile(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  RefPtr<Image> back = Image::createFromFile(path);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->getWidth(), 2);
  // Saved straight (green 255 at alpha 128), loaded premultiplied again.
  EXPECT_EQ(back->getPixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(back->getPixel(1, 0), 0x00800080u);
  EXPECT_EQ(back->getPixel(0, 1), 0x00000000u);
  EXPECT_EQ(back->getPixel(1, 1), 0xFFFFFFFFu);
}

TEST_F(ImageSaveTest, FailedSaveReportsFailureAndKeepsTheOldFile) {
  fs::path path = folder_ / "Image_Save.png";
  { std::ofstream(path) << "old picture"; }
  // The temporary file cannot be made (a folder holds its name): nothing may touch the old file.
  fs::create_directory(path.string() + ".tmp");
  EXPECT_FALSE(sample()->saveToFile(path.string()));
  EXPECT_EQ(read(path), "old picture");
  fs::remove(path.string() + ".tmp");

  // A target that cannot be replaced (a folder) fails and leaves no temporary file behind.
  fs::path folderTarget = folder_ / "taken";
  fs::create_directory(folderTarget);
  { std::ofstream(folderTarget / "inside") << "x"; }
  EXPECT_FALSE(sample()->saveToFile(folderTarget.string()));
  EXPECT_TRUE(fs::is_directory(folderTarget));
  EXPECT_FALSE(fs::exists(folderTarget.string() + ".tmp"));

  // A missing folder fails too.
  EXPECT_FALSE(sample()->saveToFile((folder_ / "no" / "such.png").string()));
}

// A target that is there but not a regular file is refused and stays what it was.
TEST_F(ImageSaveTest, ATargetThatIsNotARegularFileIsRefusedAndKept) {
  const fs::path kept = folder_ / "kept.png";
  std::ofstream(kept) << "old";
  struct Case {
    const char* name;
    fs::file_type type;
    void (*make)(const fs::path& at, const fs::path& kept);
  };
  const Case cases[] = {
      {"a folder", fs::file_type::directory,
       [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
      {"a pipe", fs::file_type::fifo,
       [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
      {"a link", fs::file_type::symlink,
       [](const fs::path& at, const fs::path& kept) { fs::create_symlink(kept, at); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = folder_ / (std::string(c.name).substr(2) + ".png");
    c.make(target, kept);
    EXPECT_FALSE(sample()->saveToFile(target.string()));
    EXPECT_EQ(fs::symlink_status(target).type(), c.type);
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
  }
  EXPECT_EQ(read(kept), "old");
}

TEST_F(ImageSaveTest, UndecodableFilesGiveNull) {
  fs::path junk = folder_ / "junk.png";
  { std::ofstream(junk) << "not a picture"; }
  std::string error;
  EXPECT_FALSE(Image::createFromFile(junk.string(), &error));
  EXPECT_NE(error.find("junk.png"), std::string::npos);
  EXPECT_FALSE(Image::createFromFile((folder_ / "missing.png").string(), &error));
  EXPECT_NE(error.find("missing.png"), std::string::npos);
}

// Every colour layout a PNG may hold decodes to premultiplied RGBA, top row first.
TEST_F(ImageSaveTest, EachPngLayoutDecodesToPremultipliedRgba) {
  using test::pngChunk;
  using test::pngFile;
  const std::string rgb = {10, 20, 30, char(200), 100, 50};
  struct Case {
    const char* what;
    std::string file;
    uint32_t left, right;  // the two pixels of the 2 x 1 picture, 0xRRGGBBAA
  };
  const Case cases[] = {
      {"RGB", pngFile(2, 1, 2, rgb), 0x0A141EFF, 0xC86432FF},
      {"RGBA", pngFile(2, 1, 6, {char(200), 100, 50, char(128), 1, 2, 3, char(255)}), 0x64321980,
       0x010203FF},
      // A transparent colour (tRNS: red, green, blue in 16 bits): that colour becomes clear.
      {"RGB with a transparent colour",
       pngFile(2, 1, 2, rgb, pngChunk("tRNS", {0, 10, 0, 20, 0, 30})), 0x00000000, 0xC86432FF},
      {"grey", pngFile(2, 1, 0, {77, char(255)}), 0x4D4D4DFF, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = folder_ / "layout.png";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.file;
    std::string error;
    RefPtr<Image> image = Image::createFromFile(path.string(), &error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->getWidth(), 2);
    ASSERT_EQ(image->getHeight(), 1);
    EXPECT_TRUE(image->isPremultiplied());
    EXPECT_EQ(image->getPixel(0, 0), c.left);
    EXPECT_EQ(image->getPixel(1, 0), c.right);
  }
}

}  // namespace
}  // namespace stagekit
