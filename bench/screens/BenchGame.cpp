#include "BenchGame.h"

#include <GLES2/gl2.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "shell/TourToShot.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Device.h"
#include "stagekit/UserDefault.h"

namespace bench {

// The tour's tilt is held, as the desktop shell holds it; shots and quitting are not wanted.
class BenchGame::HeldTilt : public desktop::ScriptEffects {
 public:
  explicit HeldTilt(stagekit::Vec2& tilt) : tilt_(tilt) {}
  void setTilt(stagekit::Vec2 tilt) override { tilt_ = tilt; }
  void saveShot(const std::string&) override {}
  void quit() override {}

 private:
  stagekit::Vec2& tilt_;
};

namespace {

std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sk-bench-XXXXXX").string();
  // mkdtemp fills in the X's inside pattern's own buffer; on failure the empty result makes
  // launch() return false.
  if (!mkdtemp(pattern.data())) return {};
  return pattern + "/";
}

}  // namespace

BenchGame::BenchGame() : root_(makeTempFolder()) {
  files_.setSearchPaths({SK_RESOURCES_DIR});
  files_.setWritablePath(root_ + "writable/");
  store_ = std::make_unique<stagekit::SqliteUserDefault>(files_.getWritablePath() +
                                                         stagekit::SqliteUserDefault::kFileName);
  stagekit::FileUtils::setInstance(&files_);
  // The engine's silent sound: a recording engine would count its own record of every call.
  stagekit::AudioEngine::setInstance(nullptr);
  stagekit::Device::setInstance(&device_);
  stagekit::UserDefault::setInstance(store_.get());
  stagekit::HostBridge::setInstance(&bridge_);
  stagekit::LocalDate::setInstance(&date_);
}

BenchGame::~BenchGame() {
  // The director was given raw pointers to renderer_ and pictures_, so it goes before them, and
  // they go before the surface they were created on.
  app_.reset();
  director_.reset();
  pictures_.reset();
  renderer_.reset();
  surface_.reset();
  stagekit::LocalDate::setInstance(nullptr);
  stagekit::HostBridge::setInstance(nullptr);
  stagekit::UserDefault::setInstance(nullptr);
  stagekit::Device::setInstance(nullptr);
  stagekit::AudioEngine::setInstance(nullptr);
  stagekit::FileUtils::setInstance(nullptr);
  store_.reset();
  std::error_code ignored;
  if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

bool BenchGame::launch() {
  surface_ = stagekit::GLSurface::create(768, 1024, "bench", stagekit::GLSurface::HIDDEN);
  if (!surface_ || root_.empty()) return false;
  renderer_ = std::make_unique<stagekit::GLRenderer>(surface_->getDrawableWidth(),
                                                     surface_->getDrawableHeight());
  pictures_ = std::make_unique<stagekit::TextureCache>(std::vector<std::string>{SK_RESOURCES_DIR});
  director_ = std::make_unique<stagekit::Director>();
  director_->setFrameSize(768, 1024);
  director_->setTextureSource(pictures_.get());
  director_->setRenderer(renderer_.get());
  app_ = std::make_unique<AppDelegate>();
  if (!app_->applicationDidFinishLaunching()) return false;
  frame();
  return director_->getRunningScene() != nullptr;
}

void BenchGame::frame() {
  // The accelerometer is read 50 times a second, as the desktop shell reads it.
  accelerometer_.advance(1.0 / 60, [this](double timestamp) {
    const double z = -std::sqrt(std::max(0.0, 1.0 - tilt_.x * tilt_.x - tilt_.y * tilt_.y));
    director_->queueAcceleration(tilt_.x, tilt_.y, z, timestamp);
  });
  // The recording bridge keeps each call (the home screen asks every frame): emptied, keeping
  // its room, so the allocations counted are the game's own.
  bridge_.clear();
  director_->step(1.0f / 60);
  glFinish();
  ++frames_;
}

bool BenchGame::playTourTo(const std::string& tourFile, const std::string& shot,
                           std::string& failure) {
  HeldTilt effects(tilt_);
  // The launch drew frame 0; the tour's frame f is drawn as the game's frame f.
  return desktop::playTourToShot(
      tourFile, shot, *director_, ids_, effects, [this] { frame(); }, failure);
}

}  // namespace bench
