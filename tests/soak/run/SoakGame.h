// The game as a phone runs it, headless: its own writable folder and store (watched for unknown
// keys), the real asset pack through the texture cache, recording sound, device and host
// bridge, a seeded random source, the director on a fixed 1/60 s clock, and the real
// AppDelegate start-up. Inputs are queued as the host would and each frame ends with the
// invariants checked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "KnownKeys.h"
#include "SoakEvent.h"
#include "SoakRandom.h"
#include "WatchingStore.h"
#include "shell/StoreWriteLog.h"
#include "stagekit/Director.h"
#include "stagekit/FileUtils.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/RecordingAudioEngine.h"
#include "stagekit/RecordingDevice.h"
#include "stagekit/SqliteUserDefault.h"
#include "stagekit/TextureCache.h"

namespace soak {

class SoakGame {
 public:
  static constexpr float kFrame = 1.0f / 60;

  // Where the store lives and what is said of it.
  struct StoreOptions {
    // The writable folder, kept after the run ("": a temporary one, removed).
    std::string dataDir;
    // Each store write logged as it begins and once it is durable (as the shell's option).
    bool logWrites = false;
  };
  // `startBalance` is put in a new store as a returning player's before the launch.
  SoakGame(uint64_t seed, int startBalance, const KnownKeys& keys, const StoreOptions& store);
  ~SoakGame();
  SoakGame(const SoakGame&) = delete;
  SoakGame& operator=(const SoakGame&) = delete;

  // Runs the launch step; false when it fails.
  bool launch();
  // Queues the inputs, steps one frame and checks; false (with the reason) on a broken rule.
  bool frame(const std::vector<Input>& inputs, std::string& failure);

  stagekit::Director& director() { return *director_; }
  long storeWrites() const { return watcher_->writes(); }

 private:
  void queue(const Input& input);
  bool check(std::string& failure) const;

  std::string root_;
  bool removeRoot_ = true;
  stagekit::FileUtils files_;
  stagekit::RecordingAudioEngine audio_;
  stagekit::RecordingDevice device_;
  stagekit::RecordingHostBridge bridge_;
  stagekit::FixedLocalDate date_;
  SoakRandom random_;
  std::unique_ptr<stagekit::SqliteUserDefault> store_;
  std::unique_ptr<desktop::StoreWriteLog> writeLog_;
  std::unique_ptr<WatchingStore> watcher_;
  std::unique_ptr<stagekit::TextureCache> pictures_;
  std::unique_ptr<stagekit::Director> director_;
  std::unique_ptr<AppDelegate> app_;
  std::vector<int> held_;  // fingers down, for the trips to the background
  bool away_ = false;
  double clock_ = 0;
  long frames_ = 0;
};

}  // namespace soak
