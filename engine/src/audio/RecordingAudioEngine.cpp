// The recording audio engine used by tests.
#include "stagekit/RecordingAudioEngine.h"

#include <algorithm>

namespace stagekit {

// Appends an entry and returns a reference to it, so each caller fills in only the fields its kind
// of call has.
AudioCall& RecordingAudioEngine::record(AudioCall::Kind kind) {
  AudioCall call;
  call.kind = kind;
  // Without a clock the running call counter serves as the time, which still shows the order of
  // calls.
  call.time = clock_ ? clock_() : counter_;
  counter_ += 1;
  calls_.push_back(std::move(call));
  return calls_.back();
}

unsigned RecordingAudioEngine::playEffect(std::string_view name, bool loop, float, float,
                                          float gain) {
  AudioCall& call = record(AudioCall::Kind::PLAY);
  call.name = name;
  call.loop = loop;
  call.id = nextId_++;
  call.value = gain;
  // playing_ takes a copy, so the entry's name, loop flag and id must be filled in before this
  // line.
  playing_[call.id] = call;
  names_[call.id] = std::string(name);
  return call.id;
}

void RecordingAudioEngine::stopEffect(unsigned id) {
  record(AudioCall::Kind::STOP).id = id;
  playing_.erase(id);
}

void RecordingAudioEngine::pauseEffect(unsigned id) {
  // playing_ is left alone: a paused effect still counts as playing until it is stopped, unloaded
  // or finished.
  record(AudioCall::Kind::PAUSE).id = id;
}

void RecordingAudioEngine::resumeEffect(unsigned id) {
  record(AudioCall::Kind::RESUME).id = id;
}

void RecordingAudioEngine::stopAllEffects() {
  record(AudioCall::Kind::STOP_ALL);
  playing_.clear();
}

void RecordingAudioEngine::pauseAllEffects() {
  record(AudioCall::Kind::PAUSE_ALL);
}

void RecordingAudioEngine::resumeAllEffects() {
  record(AudioCall::Kind::RESUME_ALL);
}

void RecordingAudioEngine::preloadEffect(const std::string& name) {
  record(AudioCall::Kind::PRELOAD).name = name;
}

void RecordingAudioEngine::unloadEffect(const std::string& name) {
  record(AudioCall::Kind::UNLOAD).name = name;
  // Unloading ends every playing effect of that name, loops included.
  std::erase_if(playing_, [&](const auto& entry) { return entry.second.name == name; });
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
  // Clamped before it is recorded, so the log holds the volume in force: a request for 1.5 is
  // logged as 1.
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record(AudioCall::Kind::EFFECTS_VOLUME).value = effectsVolume_;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  record(AudioCall::Kind::MUSIC_VOLUME).value = musicVolume_;
}

void RecordingAudioEngine::pauseBackgroundMusic() {
  record(AudioCall::Kind::PAUSE_MUSIC);
}

void RecordingAudioEngine::resumeBackgroundMusic() {
  record(AudioCall::Kind::RESUME_MUSIC);
}

std::vector<std::string> RecordingAudioEngine::playedNames() const {
  std::vector<std::string> names;
  for (const AudioCall& call : calls_) {
    if (call.kind == AudioCall::Kind::PLAY) names.push_back(call.name);
  }
  return names;
}

// Counts starts from the log, so effects that have since stopped are included.
int RecordingAudioEngine::playCount(const std::string& name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
    return c.kind == AudioCall::Kind::PLAY && c.name == name;
  }));
}

std::vector<unsigned> RecordingAudioEngine::playingIds() const {
  std::vector<unsigned> ids;
  for (const auto& [id, call] : playing_) ids.push_back(id);
  return ids;
}

std::vector<unsigned> RecordingAudioEngine::playingLoops() const {
  std::vector<unsigned> loops;
  for (const auto& [id, call] : playing_) {
    if (call.loop) loops.push_back(id);
  }
  return loops;
}

// names_ keeps its entry when an effect stops, so old ids can still be looked up; an unknown id
// gives an empty string.
std::string RecordingAudioEngine::nameOf(unsigned id) const {
  auto it = names_.find(id);
  return it == names_.end() ? std::string() : it->second;
}

// Acts as if time had passed: one-shot effects end and loops play on. Nothing is added to the call
// log.
void RecordingAudioEngine::finishEffects() {
  std::erase_if(playing_, [](const auto& entry) { return !entry.second.loop; });
}

}  // namespace stagekit
