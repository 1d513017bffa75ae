// The installed audio engine, and the silent one used until a host installs its own.
#include "stagekit/AudioEngine.h"

#include <algorithm>

namespace stagekit {
namespace {

// Accepts every call and plays nothing; ids follow the usual rules.
class SilentAudioEngine : public AudioEngine {
 public:
  unsigned playEffect(std::string_view, bool, float, float, float) override { return nextId_++; }
  void stopEffect(unsigned) override {}
  void pauseEffect(unsigned) override {}
  void resumeEffect(unsigned) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  bool isEffectPlaying(unsigned) const override { return false; }
  void preloadEffect(const std::string&) override {}
  void unloadEffect(const std::string&) override {}
  void setEffectsVolume(float volume) override { effects_ = std::clamp(volume, 0.0f, 1.0f); }
  float getEffectsVolume() const override { return effects_; }
  void setBackgroundMusicVolume(float volume) override { music_ = std::clamp(volume, 0.0f, 1.0f); }
  float getBackgroundMusicVolume() const override { return music_; }
  void pauseBackgroundMusic() override {}
  void resumeBackgroundMusic() override {}

 private:
  unsigned nextId_ = 1;
  float effects_ = 1.0f;
  float music_ = 1.0f;
};

AudioEngine* installed = nullptr;

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  static SilentAudioEngine silent;
  return installed ? installed : &silent;
}

void AudioEngine::setInstance(AudioEngine* engine) {
  installed = engine;
}

}  // namespace stagekit
