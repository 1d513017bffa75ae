// Runs the desktop executable headless, as a player would from the command line.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stagekit/Image.h"
#include "stagekit/Ref.h"

namespace {
namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
// The GL driver (Mesa's EGL) leaks a few kilobytes that become unreachable when it is unloaded
// at exit, in any program that makes a context; the child's exit code must not depend on it.
// The shell's own objects are leak-checked by the in-process tests of this suite.
constexpr const char* kChildEnvironment = "ASAN_OPTIONS=detect_leaks=0 ";
#else
constexpr const char* kChildEnvironment = "";
#endif

struct HeadlessRun : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("desktop-run-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the executable from `dir` with the arguments and the writable folder `dataDir` (by
  // default `dir`/data); returns its exit code, its stderr in `errors`.
  int run(const std::string& args, const std::string& dataDir = "") {
    const std::string data = dataDir.empty() ? (dir / "data").string() : dataDir;
    std::string command = "cd '" + dir.string() + "' && " + std::string(kChildEnvironment) +
                          "'" SK_DESKTOP_EXE "' --headless --data-dir '" + data + "' " + args +
                          " 2> '" + (dir / "stderr.txt").string() + "' > /dev/null";
    int status = std::system(command.c_str());
    std::ifstream in(dir / "stderr.txt");
    std::ostringstream text;
    text << in.rdbuf();
    errors = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void writeScript(const std::string& text) { std::ofstream(dir / "script.txt") << text; }

  // The width and height a PNG file declares, or (0, 0) when it is not a PNG.
  static std::pair<int, int> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
    auto be32 = [&](int at) {
      return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {be32(16), be32(20)};
  }

  fs::path dir;
  std::string errors;
};

TEST_F(HeadlessRun, PlaysAScriptAndWritesItsScreenshots) {
  writeScript(
      "# start-up, a tap, a back, a screenshot\n"
      "at 0.1 tap 384 512\n"
      "at 0.2 drag 100 100 300 300 over 0.1\n"
      "at 0.4 tilt 0.3 0\n"
      "at 0.5 shot first.png\n"
      "at 1 quit\n");
  ASSERT_EQ(run("--script script.txt --screenshot shots/last.png"), 0) << errors;
  EXPECT_EQ(pngSize(dir / "shots" / "first.png"), std::make_pair(768, 1024)) << errors;
  EXPECT_EQ(pngSize(dir / "shots" / "last.png"), std::make_pair(768, 1024)) << errors;
}

TEST_F(HeadlessRun, StopsAfterItsFramesAndShotsGoToTheWritableFolderWithoutScreenshotPath) {
  writeScript("at 0 shot start.png\n");
  ASSERT_EQ(run("--frames 3 --script script.txt --window 300x400"), 0) << errors;
  EXPECT_EQ(pngSize(dir / "data" / "start.png"), std::make_pair(768, 1024)) << errors;
}

// A writable folder named relative to the current folder is made absolute first: the dress-up's
// Next saves the capture there and the portrait finds it (not the default picture), and a
// script's shot lands in it once, not in a folder of the same name inside it.
TEST_F(HeadlessRun, ARelativeWritableFolderKeepsTheCaptureAndTheShots) {
  writeScript(
      "at 4 tap 282 270\n"    // the picker's
      "at 6.5 tap 414 305\n"  // dress-up card
      "at 8.5 tap 670 835\n"  // Next: the capture, then the portrait
      "at 9.5 shot portrait.png\n"
      "at 9.6 quit\n");
  ASSERT_EQ(run("--script script.txt", "relative/data"), 0) << errors;
  EXPECT_TRUE(fs::exists(dir / "relative" / "data" / "Image_Save.png")) << errors;
  EXPECT_EQ(errors.find("no Image_Save.png yet"), std::string::npos) << errors;
  EXPECT_EQ(pngSize(dir / "relative" / "data" / "portrait.png"), std::make_pair(768, 1024))
      << errors;
  EXPECT_NE(errors.find("writable folder " + (dir / "relative" / "data").string()),
            std::string::npos)
      << errors;
}

// A screenshot is the picture the window shows: where nothing covers the window (the bicycle
// race's how-to-play card leaves a thin column and row of it bare) it is opaque black, not a
// transparent hole that a picture viewer draws white.
TEST_F(HeadlessRun, ScreenshotsAreOpaqueLikeTheWindow) {
  writeScript(
      "at 1.5 tap 550 460\n"
      "at 2.5 tap 225 515\n"
      "at 3.5 shot card.png\n"
      "at 3.6 quit\n");
  ASSERT_EQ(run("--script script.txt --screenshot shots/last.png"), 0) << errors;
  for (const fs::path& shot : {dir / "shots" / "card.png", dir / "shots" / "last.png"}) {
    stagekit::RefPtr<stagekit::Image> picture(stagekit::Image::createFromFile(shot.string()));
    ASSERT_NE(picture, nullptr) << shot;
    const std::vector<uint8_t>& px = picture->getData();
    std::size_t seeThrough = 0;
    for (std::size_t i = 3; i < px.size(); i += 4) seeThrough += px[i] < 255;
    EXPECT_EQ(seeThrough, 0u) << shot << " has pixels the window shows black";
  }
}

// A script's trip to the background: the game hears the going and the coming once each, no
// frame is stepped while it is away (the phone stops drawing too), so a shot asked for then is
// not taken, and the script's clock runs on meanwhile.
TEST_F(HeadlessRun, AScriptedTripToTheBackgroundStepsNoFrames) {
  writeScript(
      "at 1 background\n"
      "at 1.5 shot away.png\n"
      "at 1.6 tap 384 512\n"
      "at 2 foreground\n"
      "at 2.5 shot back.png\n"
      "at 3 quit\n");
  ASSERT_EQ(run("--script script.txt"), 0) << errors;
  EXPECT_NE(errors.find("I/shell: to the background"), std::string::npos) << errors;
  EXPECT_NE(errors.find("I/shell: back to the foreground"), std::string::npos) << errors;
  EXPECT_NE(errors.find("no screenshot away.png: the game is in the background"), std::string::npos)
      << errors;
  // Frames 0 to 59 and 120 to 180: the second from 1 s to 2 s is away.
  EXPECT_NE(errors.find("run ended after 121 frames"), std::string::npos) << errors;
  EXPECT_FALSE(fs::exists(dir / "data" / "away.png"));
  EXPECT_EQ(pngSize(dir / "data" / "back.png"), std::make_pair(768, 1024)) << errors;
}

// The largest resident size of any finished child so far, in kilobytes.
long largestChildKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}

// Each headless frame waits for its drawing, so a run five times longer needs no more memory
// (without the wait the queued drawing grew by about half a megabyte a frame).
TEST_F(HeadlessRun, ALongRunKeepsItsMemoryFlat) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer holds freed memory in quarantine (up to 256 MB), so a longer run always looks
  // larger there; the plain build measures the real growth.
  GTEST_SKIP() << "memory is measured in the build without sanitizers";
#endif
  ASSERT_EQ(run("--frames 120"), 0) << errors;
  const long shortRun = largestChildKilobytes();
  ASSERT_EQ(run("--frames 600"), 0) << errors;
  const long longRun = largestChildKilobytes();
  EXPECT_LT(longRun - shortRun, 64 * 1024)
      << "short run " << shortRun << " KB, long run " << longRun << " KB";
}

TEST_F(HeadlessRun, MalformedScriptOrCommandLineStopsWithCodeTwo) {
  writeScript("at 0 tap 1 2\nat 1 tap 5\n");
  EXPECT_EQ(run("--script script.txt"), 2);
  EXPECT_NE(errors.find("script.txt line 2: tap expects X Y"), std::string::npos) << errors;

  EXPECT_EQ(run("--script missing.txt"), 2);
  EXPECT_NE(errors.find("missing.txt"), std::string::npos) << errors;

  // A script over the stated size, and an endless one, are refused before they are read whole.
  std::ofstream(dir / "long.txt") << std::string(4 * 1024 * 1024 + 1, '#');
  EXPECT_EQ(run("--script long.txt"), 2);
  EXPECT_NE(errors.find("long.txt is longer than 4194304 bytes"), std::string::npos) << errors;
  EXPECT_EQ(run("--script /dev/zero"), 2);
  EXPECT_NE(errors.find("/dev/zero is longer than"), std::string::npos) << errors;

  EXPECT_EQ(run("--window big"), 2);
  EXPECT_NE(errors.find("--window expects WIDTHxHEIGHT"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Usage:"), std::string::npos);
}

}  // namespace
