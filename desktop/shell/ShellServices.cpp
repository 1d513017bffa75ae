/*
 * Creates the services and registers them with the engine as plain pointers, while this object
 * keeps ownership. The store is opened on a second thread and registered only when installStore
 * collects it.
 */
#include "shell/ShellServices.h"

#include "shell/ShellPaths.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Log.h"
#include "stagekit/UserDefault.h"

#ifndef SK_RESOURCES_DIR
#define SK_RESOURCES_DIR ""
#endif

namespace desktop {

ShellServices::ShellServices(const ShellOptions& options) {
  std::vector<std::string> paths = resourceSearchPaths(executableFolder(), SK_RESOURCES_DIR);
  if (paths.empty()) {
    SK_LOGE("shell", "no asset pack found beside the executable nor at %s", SK_RESOURCES_DIR);
  }
  files_.setSearchPaths(paths);
  if (!options.dataDir.empty()) files_.setWritablePath(options.dataDir);
  stagekit::FileUtils::setInstance(&files_);
  SK_LOGI("shell", "writable folder %s", files_.getWritablePath().c_str());

  if (!options.language.empty()) device_.setLanguageOverride(options.language);
  device_.setHeadless(options.headless);
  stagekit::Device::setInstance(&device_);

  logStoreWrites_ = options.logStoreWrites;
  // The path is built on this thread, after any override of the writable folder, and moved into
  // the task as its own string. The async policy matters: a deferred task would not start opening
  // until get().
  opening_ = std::async(std::launch::async,
                        [path = files_.getWritablePath() + stagekit::SqliteUserDefault::kFileName] {
                          return std::make_unique<stagekit::SqliteUserDefault>(path);
                        });

  audio_ = std::make_unique<stagekit::MixerAudioEngine>();
  stagekit::AudioEngine::setInstance(audio_.get());

  stagekit::HostBridge::setInstance(&bridge_);
}

void ShellServices::installStore() {
  // get() empties the future, so a second call stops here. If opening threw, get() rethrows it.
  if (!opening_.valid()) return;
  store_ = opening_.get();
  // The log keeps a reference to the store, so it is declared after it and destroyed first.
  if (logStoreWrites_) storeLog_ = std::make_unique<StoreWriteLog>(*store_);
  stagekit::UserDefault::setInstance(
      storeLog_ ? static_cast<stagekit::UserDefault*>(storeLog_.get()) : store_.get());
}

ShellServices::~ShellServices() {
  // When installStore never ran, the opening thread may still be busy.
  if (opening_.valid()) opening_.wait();
  stagekit::HostBridge::setInstance(nullptr);
  stagekit::AudioEngine::setInstance(nullptr);
  stagekit::UserDefault::setInstance(nullptr);
  stagekit::Device::setInstance(nullptr);
  stagekit::FileUtils::setInstance(nullptr);
}

}  // namespace desktop
