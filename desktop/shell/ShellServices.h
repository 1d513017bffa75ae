// The platform services the desktop shell hosts for the game: files (the asset pack's search
// paths and the writable folder), the device (language, message boxes), the key-value store,
// audio and the host bridge. Made and installed together before the game launches, removed
// together when the run ends.
#pragma once

#include <future>
#include <memory>

#include "shell/ShellOptions.h"
#include "shell/StoreWriteLog.h"
#include "stagekit/DesktopDevice.h"
#include "stagekit/FileUtils.h"
#include "stagekit/HostBridge.h"
#include "stagekit/MixerAudioEngine.h"
#include "stagekit/SqliteUserDefault.h"

namespace desktop {

class ShellServices {
 public:
  // Installs every service but the store (the audio device opens with the first sound, silently
  // absent when it cannot). The store opens on a thread of its own meanwhile (on a fresh folder its
  // creation is most of its cost), while the shell makes the window.
  explicit ShellServices(const ShellOptions& options);
  // Uninstalls them (the engine falls back to its defaults).
  ~ShellServices();
  ShellServices(const ShellServices&) = delete;
  ShellServices& operator=(const ShellServices&) = delete;

  // Waits for the store to be open and installs it; before the game launches.
  void installStore();

  stagekit::FileUtils& files() { return files_; }
  stagekit::DesktopDevice& device() { return device_; }

 private:
  stagekit::FileUtils files_;
  stagekit::DesktopDevice device_;
  bool logStoreWrites_ = false;
  std::future<std::unique_ptr<stagekit::SqliteUserDefault>> opening_;
  std::unique_ptr<stagekit::SqliteUserDefault> store_;
  std::unique_ptr<StoreWriteLog> storeLog_;  // in front of the store with --log-store-writes
  std::unique_ptr<stagekit::MixerAudioEngine> audio_;
  stagekit::DesktopHostBridge bridge_;
};

}  // namespace desktop
