// A small engine for the application core's tests: a live director with no design resolution
// (the launch step sets it), the shared in-memory store that records every write and flush, the
// recording audio engine, device and host bridge, a fixed local date, pictures of a fixed size (the
// shared fake source), and the log lines (the shared recorder). The game's globals and every
// service go back as they were.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Log.h"
#include "stagekit/UserDefault.h"
#include "support/FakeTextureSource.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/MemoryStore.h"
#include "support/ServiceInstall.h"
#include "support/ServicesFixture.h"

namespace coretest {

// The shared in-memory store, recording each write ("set Key=value") and flush ("flush").
using RecordingStore = stagekit::test::MemoryStore;

class CoreTest : public ::testing::Test {
 protected:
  CoreTest();
  ~CoreTest() override;

  // Runs `frames` frames of 1/60 s.
  void advanceFrames(int frames);
  // Runs frames of 1/60 s until `seconds` have passed (rounded to whole frames).
  void advanceSeconds(double seconds);
  // True when a logged line, written "tag: message", holds `text`.
  bool logged(const std::string& text) const;

  stagekit::test::GameGlobalsGuard globals;
  stagekit::test::ServicesFixture services;
  stagekit::test::LogRecorder log;
  RecordingStore store;
  stagekit::RecordingHostBridge bridge;
  stagekit::FixedLocalDate date;
  stagekit::test::ServiceInstall<stagekit::UserDefault> storeInstalled{&store};
  stagekit::test::ServiceInstall<stagekit::HostBridge> bridgeInstalled{&bridge};
  stagekit::test::ServiceInstall<stagekit::LocalDate> dateInstalled{&date};
  // Pictures of 40 x 30 points; "missing.png" is a placeholder, as the texture cache gives.
  stagekit::test::FakeTextureSource textures{stagekit::Size(40, 30)};
  std::unique_ptr<stagekit::Director> director;
};

}  // namespace coretest
