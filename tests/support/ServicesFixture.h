// A fresh set of engine services per test: a temporary writable folder with its own store, the
// recording audio engine and device, and files found in the asset pack.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stagekit/AudioEngine.h"
#include "stagekit/Device.h"
#include "stagekit/FileUtils.h"
#include "stagekit/RecordingAudioEngine.h"
#include "stagekit/RecordingDevice.h"
#include "stagekit/SqliteUserDefault.h"
#include "stagekit/UserDefault.h"

namespace stagekit::test {

// Installs its services when made and puts back the ones it found when destroyed; the
// temporary folder goes with it. Search paths: the asset pack folder (SK_RESOURCES_DIR).
class ServicesFixture {
 public:
  ServicesFixture();
  ~ServicesFixture();
  ServicesFixture(const ServicesFixture&) = delete;
  ServicesFixture& operator=(const ServicesFixture&) = delete;

  RecordingAudioEngine& audio() { return audio_; }
  SqliteUserDefault& store() { return *store_; }
  FileUtils& files() { return files_; }
  RecordingDevice& device() { return device_; }

  // The test's own temporary folder (removed afterwards), with a trailing '/'.
  const std::string& tempDir() const { return root_; }
  // The writable folder inside it, with a trailing '/'.
  std::string writablePath() const { return files_.getWritablePath(); }
  // The store file's path.
  std::string storePath() const { return store_->getFilePath(); }

  // Closes the store and opens its file again, as the next launch of the game would.
  SqliteUserDefault& reopenStore();

 private:
  std::string root_;
  FileUtils files_;
  RecordingAudioEngine audio_;
  RecordingDevice device_;
  std::unique_ptr<SqliteUserDefault> store_;

  FileUtils* previousFiles_;
  AudioEngine* previousAudio_;
  Device* previousDevice_;
  UserDefault* previousStore_;
};

// A GoogleTest fixture holding a ServicesFixture named `services`.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesFixture services;
};

}  // namespace stagekit::test
