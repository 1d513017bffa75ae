// Sound effects by file name, and the volume of a music stream the game never starts.
#pragma once

#include <string>
#include <string_view>

namespace stagekit {

// The audio service. The host installs one implementation (the mixer in a real run, the
// recording engine in tests); game code reaches it through getInstance().
//
// Effect ids: every play returns a fresh id, never reused and never 0. Stopping, pausing or
// resuming 0, an unknown id, a stopped or a finished effect does nothing, and never touches
// another effect that now plays on the same channel. A play that cannot sound (the pool of
// channels is full, the file is missing or cannot be decoded) still returns a fresh id, which
// then refers to nothing.
class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  // Plays the effect `name` (resolved through FileUtils) once or looping; pitch 1 is the
  // recorded pitch, pan -1..1 (0 centre), gain 0..1 on top of the effects volume.
  // Returns the effect's id. The name is a view, so a caller's literal becomes no string.
  virtual unsigned playEffect(std::string_view name, bool loop = false, float pitch = 1.0f,
                              float pan = 0.0f, float gain = 1.0f) = 0;
  // Stops one effect.
  virtual void stopEffect(unsigned id) = 0;
  // Pauses / resumes one effect.
  virtual void pauseEffect(unsigned id) = 0;
  virtual void resumeEffect(unsigned id) = 0;
  // Stops, pauses or resumes every effect.
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  // True while the effect with this id is playing or paused.
  virtual bool isEffectPlaying(unsigned id) const = 0;
  // Loads a sound into the cache ahead of its first play.
  virtual void preloadEffect(const std::string& name) = 0;
  // Drops a sound from the cache; effects playing it are stopped first.
  virtual void unloadEffect(const std::string& name) = 0;

  // Effects volume 0..1 (clamped); applies to playing effects and to later ones.
  virtual void setEffectsVolume(float volume) = 0;
  virtual float getEffectsVolume() const = 0;

  // Music volume 0..1 (clamped). No music stream is ever started, so pausing and resuming the
  // music are accepted and harmless.
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual float getBackgroundMusicVolume() const = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;

  // The installed engine; a silent one when the host has installed none, so game code never
  // meets a null pointer.
  static AudioEngine* getInstance();
  // Installs the engine game code reaches (not owned; null restores the silent one).
  static void setInstance(AudioEngine* engine);
};

}  // namespace stagekit
