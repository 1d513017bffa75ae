#include "SoakGame.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Device.h"
#include "stagekit/Event.h"
#include "stagekit/Random.h"
#include "stagekit/Scene.h"
#include "stagekit/UserDefault.h"

namespace soak {
namespace {

// A run's own folder, in memory where the system has one: every store write syncs its file,
// and on a disk those syncs were two fifths of a run's time (more with many runs at once),
// spent on a durability the soak does not look at (the kill test does, in a kept folder).
std::string makeTempFolder() {
  std::error_code ignored;
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(memory, ignored) && ::access(memory.c_str(), W_OK | X_OK) == 0
          ? memory
          : std::filesystem::temp_directory_path();
  std::string pattern = (base / "sk-soak-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern + "/";
}

}  // namespace

SoakGame::SoakGame(uint64_t seed, int startBalance, const KnownKeys& keys,
                   const StoreOptions& store)
    : root_(store.dataDir.empty() ? makeTempFolder() : store.dataDir),
      removeRoot_(store.dataDir.empty()),
      random_(seed) {
  files_.setSearchPaths({SK_RESOURCES_DIR});
  files_.setWritablePath(removeRoot_ ? root_ + "writable/" : root_);
  const std::string storePath = files_.getWritablePath() + stagekit::SqliteUserDefault::kFileName;
  // Asked before the store is opened, because opening could create the file. A kept folder that
  // already holds a store keeps its own balance and ignores `startBalance`.
  const bool fresh = !std::filesystem::exists(storePath);
  store_ = std::make_unique<stagekit::SqliteUserDefault>(storePath);
  if (startBalance > 0 && fresh) {
    // A returning player: the first launch is over and coins are waiting.
    store_->setBoolForKey(PersistentKeys::isGameLaunchFirstTime.name(), true);
    store_->setIntegerForKey(PersistentKeys::TotalCoinsInGame.name(), startBalance);
  }
  // Writes pass from the watcher through the optional log to the SQLite store. The starting
  // balance above went straight to the store, so it is neither logged nor counted.
  stagekit::UserDefault* inner = store_.get();
  if (store.logWrites) {
    writeLog_ = std::make_unique<desktop::StoreWriteLog>(*store_);
    inner = writeLog_.get();
  }
  watcher_ = std::make_unique<WatchingStore>(*inner, keys);
  stagekit::FileUtils::setInstance(&files_);
  stagekit::AudioEngine::setInstance(&audio_);
  stagekit::Device::setInstance(&device_);
  stagekit::UserDefault::setInstance(watcher_.get());
  stagekit::HostBridge::setInstance(&bridge_);
  stagekit::LocalDate::setInstance(&date_);
  stagekit::Random::setInstance(&random_);
  pictures_ = std::make_unique<stagekit::TextureCache>(std::vector<std::string>{SK_RESOURCES_DIR});
  director_ = std::make_unique<stagekit::Director>();
  director_->setTextureSource(pictures_.get());
  app_ = std::make_unique<AppDelegate>();
}

// The app goes first, then the director, then the texture cache the director holds by plain
// pointer. The services are cleared before the stores behind them are destroyed, and those go from
// the outermost wrapper inwards because each refers to the next.
SoakGame::~SoakGame() {
  app_.reset();
  director_.reset();
  pictures_.reset();
  stagekit::Random::setInstance(nullptr);
  stagekit::LocalDate::setInstance(nullptr);
  stagekit::HostBridge::setInstance(nullptr);
  stagekit::UserDefault::setInstance(nullptr);
  stagekit::Device::setInstance(nullptr);
  stagekit::AudioEngine::setInstance(nullptr);
  stagekit::FileUtils::setInstance(nullptr);
  watcher_.reset();
  writeLog_.reset();
  store_.reset();
  std::error_code ignored;
  // Runs once the store is closed. The error_code form keeps a file system error from being thrown
  // out of a destructor.
  if (removeRoot_ && !root_.empty()) std::filesystem::remove_all(root_, ignored);
}

bool SoakGame::launch() {
  if (root_.empty()) return false;
  const bool launched = app_->applicationDidFinishLaunching();
  // One step is run before the running scene is asked for, and it counts towards neither `clock_`
  // nor `frames_`.
  director_->step(kFrame);
  return launched && director_->getRunningScene();
}

void SoakGame::queue(const Input& in) {
  using Kind = Input::Kind;
  const stagekit::Vec2 view = director_->convertToUI(in.point);
  switch (in.kind) {
    case Kind::Down:
      held_.push_back(in.finger);
      director_->queueTouchBegan(in.finger, view);
      break;
    case Kind::Move:
      director_->queueTouchMoved(in.finger, view);
      break;
    case Kind::Up:
    case Kind::Cancel:
      // Keeps `held_` to the fingers still down, so that going to the background cancels just
      // those.
      std::erase(held_, in.finger);
      if (in.kind == Kind::Up) {
        director_->queueTouchEnded(in.finger, view);
      } else {
        director_->queueTouchCancelled(in.finger, view);
      }
      break;
    case Kind::Back:
      director_->queueKeyReleased(static_cast<int>(stagekit::EventKeyboard::KeyCode::KEY_BACK));
      break;
    case Kind::Tilt:
      // Stamped with the run's own clock, not the wall clock, so a replay gives the same times.
      director_->queueAcceleration(in.x, in.y, in.z, clock_);
      break;
    case Kind::Background:
      // As the phone does: the fingers are let go, then the game hears it is away.
      for (int finger : held_) director_->queueTouchCancelled(finger, stagekit::Vec2::ZERO);
      held_.clear();
      app_->applicationDidEnterBackground();
      away_ = true;
      break;
    case Kind::Foreground:
      app_->applicationWillEnterForeground();
      away_ = false;
      break;
  }
}

bool SoakGame::frame(const std::vector<Input>& inputs, std::string& failure) {
  // The away flag is read again for each input: in Background, Down, Foreground, Down within one
  // frame, the first Down is dropped and the second is queued.
  for (const Input& in : inputs) {
    // Nothing reaches a game in the background but its return.
    if (away_ && in.kind != Input::Kind::Foreground) continue;
    queue(in);
  }
  director_->step(kFrame);
  // Advanced after the step, so a tilt carries the time at which its frame began.
  clock_ += kFrame;
  // The recorders would grow for ever over a long run; only the latest calls matter.
  if (++frames_ % 600 == 0) {
    // 600 frames are ten seconds of game time.
    audio_.clearCalls();
    bridge_.clear();
  }
  return check(failure);
}

bool SoakGame::check(std::string& failure) const {
  if (director_->isEnded() || director_->getSceneStackDepth() == 0 ||
      !director_->getRunningScene()) {
    failure = "the scene stack is empty";
    return false;
  }
  if (totalGameCoin < 0) {
    failure = "the balance is negative: totalGameCoin " + std::to_string(totalGameCoin);
    return false;
  }
  // Read from the SQLite store itself, past the wrappers. A balance not yet written reads as 0 and
  // passes.
  const int stored = store_->getIntegerForKey(PersistentKeys::TotalCoinsInGame.name(), 0);
  if (stored < 0) {
    failure = "the stored balance is negative: " + std::to_string(stored);
    return false;
  }
  if (!watcher_->unknownKey().empty()) {
    failure = "a key outside the key table was written: \"" + watcher_->unknownKey() + "\"";
    return false;
  }
  return true;
}

}  // namespace soak
