// A small engine for the application core's tests: a live director with the null renderer, a
// store that records every write and flush, the recording audio engine, device and host
// bridge, a fixed local date, pictures of a fixed size (the shared fake source), and the log
// lines (the shared recorder).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Log.h"
#include "stagekit/UserDefault.h"
#include "support/FakeTextureSource.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

namespace coretest {

// An in-memory store that records, in order, each write ("set Key=value") and flush ("flush").
class RecordingStore : public stagekit::UserDefault {
 public:
  using Stored = std::variant<bool, int, float>;

  bool getBoolForKey(const std::string& key, bool defaultValue = false) override;
  int getIntegerForKey(const std::string& key, int defaultValue = 0) override;
  float getFloatForKey(const std::string& key, float defaultValue = 0.0f) override;
  void setBoolForKey(const std::string& key, bool value) override;
  void setIntegerForKey(const std::string& key, int value) override;
  void setFloatForKey(const std::string& key, float value) override;
  void flush() override { log_.push_back("flush"); }

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  const std::vector<std::string>& log() const { return log_; }
  // The recorded lines that name `key` ("set key=...").
  std::vector<std::string> writesOf(const std::string& key) const;
  void clearLog() { log_.clear(); }

 private:
  std::map<std::string, Stored> values_;
  std::vector<std::string> log_;
};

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

  stagekit::test::ServicesFixture services;
  stagekit::test::LogRecorder log;
  RecordingStore store;
  stagekit::RecordingHostBridge bridge;
  stagekit::FixedLocalDate date;
  // Pictures of 40 x 30 points; "missing.png" is a placeholder, as the texture cache gives.
  stagekit::test::FakeTextureSource textures{stagekit::Size(40, 30)};
  std::unique_ptr<stagekit::Director> director;

 private:
  stagekit::HostBridge* previousBridge_;
};

}  // namespace coretest
