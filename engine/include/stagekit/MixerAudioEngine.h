// The real audio engine: sound effects through SDL2_mixer on a bounded pool of channels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stagekit/AudioEngine.h"

struct Mix_Chunk;

namespace stagekit::detail {
struct MixerLibrary;
}

namespace stagekit {

// Opens the audio device, and loads SDL2_mixer, when the first sound is wanted (no sound plays
// in the first frame, and the mixer's libraries are most of the game's loading time beyond
// SDL2 and GLES 2); closes it when destroyed. When no device can be opened it logs one error
// and works silently: every call is accepted, ids are still handed out.
// Sounds are decoded by content (WAV, Ogg, whatever the mixer recognises), whatever the name's
// extension says, and each file is loaded once and cached. The mixer has no pitch shift:
// effects play at their recorded pitch (the game only asks for pitch 1).
class MixerAudioEngine : public AudioEngine {
 public:
  // Number of channels effects can play on at the same time.
  static constexpr int kChannelCount = 32;
  // The largest sound file read (a minute and a half of 16-bit stereo at 44.1 kHz): the game's
  // effects and voice clips are a few seconds each.
  static constexpr std::size_t kMaxSoundBytes = 16 * 1024 * 1024;

  MixerAudioEngine();
  ~MixerAudioEngine() override;
  MixerAudioEngine(const MixerAudioEngine&) = delete;
  MixerAudioEngine& operator=(const MixerAudioEngine&) = delete;

  unsigned playEffect(std::string_view name, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f) override;
  void stopEffect(unsigned id) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  bool isEffectPlaying(unsigned id) const override;
  void preloadEffect(const std::string& name) override;
  void unloadEffect(const std::string& name) override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;

  // Opens the device now if it is not open yet (tried once); true when it is open.
  bool openDevice();
  // True when an audio device is open (false: not yet, or the engine runs silently).
  bool isDeviceOpen() const { return deviceOpen_; }

 private:
  struct ChunkDeleter {
    const detail::MixerLibrary* mix = nullptr;
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  // What a channel plays: the id it was started with (0 when idle) and that effect's gain.
  struct ChannelState {
    unsigned id = 0;
    float gain = 1.0f;
  };

  // The decoded sound of a name, loading it on first use; null when it cannot be loaded
  // (logged once, the failure is remembered).
  Mix_Chunk* chunkFor(std::string_view name);
  // The channel now playing the effect `id`, or -1.
  int channelOf(unsigned id) const;
  // Applies the effects volume and the channel's gain to the channel.
  void applyVolume(int channel) const;

  std::unique_ptr<detail::MixerLibrary> mix_;  // loaded with the device
  bool deviceOpen_ = false;
  bool openTried_ = false;
  unsigned nextId_ = 1;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  std::vector<ChannelState> channels_;
  std::map<std::string, ChunkPtr, std::less<>> chunks_;  // found by a view
};

}  // namespace stagekit
