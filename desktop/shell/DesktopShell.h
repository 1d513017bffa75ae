// Runs the game's application object on the desktop: a resizable window (or a headless
// surface), the platform services, and the fixed-step loop.
//
// A frame: SDL events are read (window changes, input into the frame's queue), the script
// plays its frame, the tilt ramps and acceleration events fall due, the queue is handed to
// the director, the director steps 1/60 s and draws, screenshots asked for are saved, and the
// picture is shown. In a window frames are paced to 60 a second of real time; headless runs
// go as fast as they can. The application's hooks are called as on the phone:
// initGLContextAttrs before the surface exists, applicationDidFinishLaunching once it does,
// applicationDidEnterBackground when the window is minimised or loses the focus, or a script
// sends the game away (no frames run while there: the phone stops drawing too), and
// applicationWillEnterForeground when it is back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/NativeTable.h"
#include "shell/ShellOptions.h"
#include "stagekit/Application.h"

namespace desktop {

// Exit codes of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the window, the launch or a screenshot failed
inline constexpr int kExitUsage = 2;    // a bad command line or script

// Frames a headless run plays when neither --frames nor a script says when to stop.
inline constexpr long kDefaultHeadlessFrames = 600;

class DesktopShell {
 public:
  DesktopShell(ShellOptions options, NativeTable natives);

  // Runs `app` until the window closes, the game ends, the script quits or the frames are
  // done; returns the exit code.
  int run(stagekit::Application& app);

  // Called once, right after the first frame has been shown (not at all when the run stops
  // with its first frame): what the start-up put off runs from there.
  void setFirstFrameShown(std::function<void()> shown) { firstFrameShown_ = std::move(shown); }

 private:
  ShellOptions options_;
  NativeTable natives_;
  std::function<void()> firstFrameShown_;
};

}  // namespace desktop
