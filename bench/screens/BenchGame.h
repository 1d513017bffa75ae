// The game as the phone runs it, drawn on the off-screen GL renderer: the real asset pack,
// a writable folder and store of its own, the engine's silent sound, a recording device and
// host bridge, a fixed date, the director on a fixed 1/60 s clock with the accelerometer read
// 50 times a second (the tour's tilt held) and the real AppDelegate start-up. A tour script
// (tests/tours) walks it to a screen, as a player would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "shell/AccelerationClock.h"
#include "shell/Script.h"
#include "shell/ScriptPlayer.h"
#include "shell/TouchIds.h"
#include "stagekit/Director.h"
#include "stagekit/FileUtils.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/RecordingDevice.h"
#include "stagekit/SqliteUserDefault.h"
#include "stagekit/TextureCache.h"

namespace bench {

class BenchGame {
 public:
  BenchGame();
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // Opens the surface and runs the launch step and a first frame; false without GL.
  bool launch();
  // Plays the tour up to (not including) the frame of its `shot NAME` line; false (with the
  // reason) when the script cannot be read or has no such shot.
  bool playTourTo(const std::string& tourFile, const std::string& shot, std::string& failure);
  // One frame: update and draw, the GL work finished.
  void frame();

  stagekit::Director& director() { return *director_; }
  stagekit::GLRenderer& renderer() { return *renderer_; }
  stagekit::TextureCache& pictures() { return *pictures_; }

 private:
  class HeldTilt;

  std::string root_;
  stagekit::FileUtils files_;
  stagekit::RecordingDevice device_;
  stagekit::RecordingHostBridge bridge_;
  stagekit::FixedLocalDate date_;
  std::unique_ptr<stagekit::SqliteUserDefault> store_;
  std::unique_ptr<stagekit::GLSurface> surface_;
  std::unique_ptr<stagekit::GLRenderer> renderer_;
  std::unique_ptr<stagekit::TextureCache> pictures_;
  std::unique_ptr<stagekit::Director> director_;
  std::unique_ptr<AppDelegate> app_;
  desktop::TouchIds ids_;
  long frames_ = 0;
  stagekit::Vec2 tilt_;  // the tour's held tilt
  desktop::AccelerationClock accelerometer_{50};
};

}  // namespace bench
