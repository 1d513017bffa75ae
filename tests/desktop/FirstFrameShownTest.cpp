// The shell's hook for what the start-up puts off: called once, after the first frame is shown.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "shell/DesktopShell.h"
#include "stagekit/Director.h"
#include "stagekit/Scene.h"

namespace {
namespace fs = std::filesystem;

// An application that shows an empty scene.
class EmptyGame : public stagekit::Application {
 public:
  bool applicationDidFinishLaunching() override {
    stagekit::Director::getInstance()->runWithScene(stagekit::Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// The director's frame count at each call of the hook in a headless run of `frames` frames.
// The run is made in a child process that ends without its exit handlers: a GL context made and
// torn down leaves the driver's own allocations unreachable once it is unloaded, which the
// sanitizer build would report as this test's leaks.
std::vector<uint64_t> framesAtEachCall(long frames) {
  const fs::path data = fs::temp_directory_path() / ("first-frame-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    desktop::ShellOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = data.string();
    desktop::DesktopShell shell(options, desktop::NativeTable());
    std::string calls;
    shell.setFirstFrameShown([&] {
      calls += std::to_string(stagekit::Director::getInstance()->getTotalFrames()) + "\n";
    });
    EmptyGame game;
    const int code = shell.run(game);
    if (write(pipeFds[1], calls.data(), calls.size()) != static_cast<ssize_t>(calls.size())) {
      _exit(3);
    }
    _exit(code);
  }
  close(pipeFds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(pipeFds[0]);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == desktop::kExitOk) << status;
  fs::remove_all(data);
  std::vector<uint64_t> calls;
  std::istringstream lines(text);
  for (uint64_t frame; lines >> frame;) calls.push_back(frame);
  return calls;
}

TEST(FirstFrameShown, IsCalledOnceRightAfterTheFirstFrame) {
  EXPECT_EQ(framesAtEachCall(3), std::vector<uint64_t>{1});
}

TEST(FirstFrameShown, IsNotCalledWhenTheRunEndsWithItsFirstFrame) {
  EXPECT_EQ(framesAtEachCall(1), std::vector<uint64_t>{});
}

}  // namespace
