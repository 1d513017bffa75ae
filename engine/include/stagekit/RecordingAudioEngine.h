// An audio engine for tests: plays nothing, records every call and what is "playing".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stagekit/AudioEngine.h"

namespace stagekit {

// One recorded call to the audio engine.
struct AudioCall {
  enum class Kind {
    PLAY,
    STOP,
    PAUSE,
    RESUME,
    STOP_ALL,
    PAUSE_ALL,
    RESUME_ALL,
    PRELOAD,
    UNLOAD,
    EFFECTS_VOLUME,
    MUSIC_VOLUME,
    PAUSE_MUSIC,
    RESUME_MUSIC
  };
  Kind kind = Kind::PLAY;
  std::string name;   // the sound's name (play, preload, unload)
  bool loop = false;  // play only
  unsigned id = 0;    // the id returned (play) or passed (stop, pause, resume)
  float value = 0;    // the volume set, or the gain of a play
  double time = 0;    // the clock's reading when the call was made
};

// Ids follow the same rules as the real engine (fresh, never 0). An effect counts as playing
// from its play until it is stopped by id or by stopAllEffects, or until finishEffects()
// ends the one-shot ones (the recording has no durations of its own).
class RecordingAudioEngine : public AudioEngine {
 public:
  // Where call times come from (e.g. the director's total time); by default a counter that
  // rises by one per recorded call.
  using Clock = std::function<double()>;
  void setClock(Clock clock) { clock_ = std::move(clock); }

  unsigned playEffect(std::string_view name, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f) override;
  void stopEffect(unsigned id) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  bool isEffectPlaying(unsigned id) const override { return playing_.count(id) != 0; }
  void preloadEffect(const std::string& name) override;
  void unloadEffect(const std::string& name) override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;

  // Every call so far, in order.
  const std::vector<AudioCall>& calls() const { return calls_; }
  // The names played so far, in order (looping ones included).
  std::vector<std::string> playedNames() const;
  // How many times `name` was played.
  int playCount(const std::string& name) const;
  // Ids now playing (or paused), and those among them that loop.
  std::vector<unsigned> playingIds() const;
  std::vector<unsigned> playingLoops() const;
  // The name of the sound the id played ("" for an unknown id).
  std::string nameOf(unsigned id) const;
  // Ends every one-shot effect, as if their sounds had run out.
  void finishEffects();
  // Forgets the recorded calls (what plays stays playing).
  void clearCalls() { calls_.clear(); }

 private:
  AudioCall& record(AudioCall::Kind kind);

  Clock clock_;
  double counter_ = 0;
  unsigned nextId_ = 1;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  std::vector<AudioCall> calls_;
  // Effects now playing: id -> its play call.
  std::map<unsigned, AudioCall> playing_;
  // The sound of every id handed out.
  std::map<unsigned, std::string> names_;
};

}  // namespace stagekit
