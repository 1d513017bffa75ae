/*
 * Checks two host bridges: the recording one, which keeps calls as text, and the desktop one,
 * which copies shared pictures into a folder, tracks the promotion button and logs its calls. The
 * sharing tests write a picture into the service fixture's writable folder, call the bridge and
 * read the copy back from a temporary folder. ScopedEnv swaps environment variables for the folder
 * lookup, so the machine's own settings don't decide the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/ServicesFixture.h"
#include "stagekit/HostBridge.h"
#include "support/LogRecorder.h"

namespace {

namespace fs = std::filesystem;
using stagekit::DesktopHostBridge;
using stagekit::RecordingHostBridge;

// Sets an environment variable for the scope and puts the former value back.
class ScopedEnv {
 public:
  // The old value is copied, because setenv may invalidate the pointer getenv returned. A null
  // value removes the variable for the scope. The name is kept as a pointer and must outlive the
  // object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that did not exist before is removed again rather than left empty.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

void writeFile(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the bridge reads them. An existing file is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, so a missing copy shows up as a failed
  // comparison.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RecordingHostBridge, RecordsEveryCallWithItsArgument) {
  RecordingHostBridge bridge;
  bridge.showMore();
  bridge.hideMore();
  bridge.mainScreenTrue();
  bridge.mainScreenFalse();
  bridge.activityGetInstance();
  bridge.call_multilang(54);
  bridge.SaveImageAndroidJNI("Image_Save.png");
  bridge.taskbarRemoveCallback();
  bridge.showInterstitialAd();
  const std::vector<std::string> expected = {"showMore()",
                                             "hideMore()",
                                             "mainScreenTrue()",
                                             "mainScreenFalse()",
                                             "getInstance()",
                                             "call_multilang(54)",
                                             "SaveImageAndroidJNI(Image_Save.png)",
                                             "taskbarRemoveCallback()",
                                             "showInterstitialAd()"};
  EXPECT_EQ(bridge.calls(), expected);
  EXPECT_EQ(bridge.count("showMore()"), 1u);
  bridge.clear();
  EXPECT_TRUE(bridge.calls().empty());
}

class DesktopHostBridgeTest : public stagekit::test::ServicesTest {};

TEST_F(DesktopHostBridgeTest, ShareCopiesTheSavedPictureIntoTheShareFolder) {
  writeFile(services.writablePath() + "Image_Save.png", "picture bytes");
  DesktopHostBridge bridge(services.tempDir() + "shared-pictures");
  bridge.SaveImageAndroidJNI("Image_Save.png");
  const fs::path target = fs::path(services.tempDir()) / "shared-pictures" / "Image_Save.png";
  EXPECT_EQ(readFile(target), "picture bytes");
  EXPECT_EQ(bridge.lastSharedPath(), target.string());
  EXPECT_EQ(bridge.lastCall(), "SaveImageAndroidJNI(Image_Save.png)");

  // A later share replaces the copy with the newer picture.
  writeFile(services.writablePath() + "Image_Save.png", "newer picture");
  bridge.SaveImageAndroidJNI("Image_Save.png");
  EXPECT_EQ(readFile(target), "newer picture");
}

TEST_F(DesktopHostBridgeTest, ShareWithoutAPictureCopiesNothing) {
  DesktopHostBridge bridge(services.tempDir() + "shared-pictures");
  bridge.SaveImageAndroidJNI("Image_Save.png");
  EXPECT_FALSE(fs::exists(fs::path(services.tempDir()) / "shared-pictures" / "Image_Save.png"));
  EXPECT_EQ(bridge.lastSharedPath(), "");
  // The call is recorded even though nothing was copied, while the shared path stays empty.
  EXPECT_EQ(bridge.lastCall(), "SaveImageAndroidJNI(Image_Save.png)");
}

TEST_F(DesktopHostBridgeTest, ShareFolderFollowsTheEnvironment) {
  const std::string pictures = services.tempDir() + "xdg-pictures";
  const std::string home = services.tempDir() + "home";
  fs::create_directories(home);
  // Built without a folder and before the variables change: the one bridge gives three different
  // answers, so the lookup runs at the time of shareFolder(). The order is XDG_PICTURES_DIR, then
  // an existing Pictures folder under HOME, then the writable folder.
  DesktopHostBridge bridge;
  {
    ScopedEnv xdg("XDG_PICTURES_DIR", pictures.c_str());
    ScopedEnv homeEnv("HOME", home.c_str());
    EXPECT_EQ(bridge.shareFolder(), pictures + "/");
  }
  {
    ScopedEnv xdg("XDG_PICTURES_DIR", nullptr);
    ScopedEnv homeEnv("HOME", home.c_str());
    // No ~/Pictures: the writable folder's "shared/".
    EXPECT_EQ(bridge.shareFolder(), services.writablePath() + "shared/");
    fs::create_directories(home + "/Pictures");
    EXPECT_EQ(bridge.shareFolder(), home + "/Pictures/");
  }
}

TEST(DesktopHostBridge, TracksThePromotionButton) {
  DesktopHostBridge bridge("/nonexistent");
  EXPECT_FALSE(bridge.isPromotionButtonShown());
  bridge.showMore();
  EXPECT_TRUE(bridge.isPromotionButtonShown());
  bridge.hideMore();
  EXPECT_FALSE(bridge.isPromotionButtonShown());
}

// A per-frame call is logged once, with its count when another call follows.
TEST(DesktopHostBridge, LogsARepeatedCallOnce) {
  std::vector<std::string> lines;
  DesktopHostBridge bridge("/nonexistent");
  {
    stagekit::test::LogRecorder log;
    for (int frame = 0; frame < 100; ++frame) bridge.hideMore();
    bridge.showMore();
    for (const auto& line : log.lines()) lines.push_back(line.message);
  }
  ASSERT_EQ(lines.size(), 3u);
  // Finding the text at position 0 tests for a prefix and leaves the rest of the line free. Of 100
  // hideMore calls the first is logged at once and the other 99 are summed up when showMore
  // arrives; all 101 are counted.
  EXPECT_EQ(lines[0].rfind("hideMore()", 0), 0u);
  EXPECT_EQ(lines[1], "hideMore() came 99 more times");
  EXPECT_EQ(lines[2].rfind("showMore()", 0), 0u);
  EXPECT_EQ(bridge.callCount(), 101u);
}

}  // namespace
