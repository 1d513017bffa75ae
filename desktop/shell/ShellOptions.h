// What the desktop shell was asked to do, as read from its command line.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace desktop {

struct ShellOptions {
  int windowWidth = 576;  // window size in pixels (--window WxH)
  int windowHeight = 768;
  std::string language;          // two-letter code that wins over the locale (--lang), or ""
  std::string dataDir;           // writable folder override (--data-dir), or ""
  bool headless = false;         // no display, no pacing (--headless)
  long frames = -1;              // stop after this many frames (--frames N); -1 runs on
  std::string scriptPath;        // timed inputs to play (--script FILE), or ""
  std::string screenshotPath;    // PNG written after the last frame (--screenshot PATH), or ""
  double accelerationRate = 50;  // acceleration events a second (--accel-rate HZ)
  // Natives to run at start-up, in order (--native NAME=VALUE).
  std::vector<std::pair<std::string, std::string>> natives;
  bool logStoreWrites = false;  // log every store write once it returned (--log-store-writes)
  bool wholeQuads = false;      // the renderer's fill cuts off, for comparisons (--whole-quads)
  bool help = false;            // print the usage and exit (--help)
};

}  // namespace desktop
