// Sound effects through SDL2_mixer.
#include "stagekit/MixerAudioEngine.h"

#include "MixerLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "stagekit/FileUtils.h"
#include "stagekit/Log.h"

namespace stagekit {
namespace {

// Plays sound effects on a fixed set of SDL2_mixer channels, opening the audio device when a sound
// file is first found. playEffect gets the decoded chunk from the cache or the file, takes a free
// channel and notes the effect's id and gain there. The calls that take an id find its channel
// again through channelOf. Volumes are kept here as well as in the mixer, so they can be set
// before the device opens. Without a device, ids are still handed out and nothing sounds.
constexpr const char* kTag = "audio";

// Maps 0..1 to the mixer's 0..128, rounded to nearest: 0.5 becomes 64. Values outside the range
// are clamped.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// A chunk is freed through the loaded library, so the library object must outlive the chunks.
void MixerAudioEngine::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  mix->FreeChunk(chunk);
}

MixerAudioEngine::MixerAudioEngine() : channels_(kChannelCount) {}

// Tries once and remembers the outcome, so a failure is logged once and later sounds do not try
// again.
bool MixerAudioEngine::openDevice() {
  if (openTried_) return deviceOpen_;
  openTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SK_LOGE(kTag, "cannot start audio (%s): sound effects are silent", SDL_GetError());
    return false;
  }
  // Held locally until every step has succeeded, so mix_ is set only together with deviceOpen_.
  // Each failure from here on also undoes the SDL audio start.
  auto mix = std::make_unique<detail::MixerLibrary>();
  if (!mix->open()) {
    SK_LOGE(kTag, "cannot load SDL2_mixer (%s): sound effects are silent", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Ogg support is optional; WAV decoding is built into the mixer.
  mix->Init(MIX_INIT_OGG);
  if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SK_LOGE(kTag, "cannot open the audio device (%s): sound effects are silent", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix->AllocateChannels(kChannelCount);
  // Applies a music volume that was set before there was a device.
  mix->VolumeMusic(mixerVolume(musicVolume_));
  mix_ = std::move(mix);
  deviceOpen_ = true;
  return true;
}

// The order matters: channels are halted so none plays a chunk, chunks are freed while the mixer
// is still open, and only then are the device and SDL audio closed.
MixerAudioEngine::~MixerAudioEngine() {
  if (!deviceOpen_) return;
  mix_->HaltChannel(-1);
  chunks_.clear();
  mix_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A missing or undecodable sound is cached as null, so it is logged once and not searched for
// again until unloadEffect drops the entry. A sound met without a device is not cached.
Mix_Chunk* MixerAudioEngine::chunkFor(std::string_view view) {
  auto cached = chunks_.find(view);
  if (cached != chunks_.end()) return cached->second.get();
  const std::string name(view);  // a sound heard for the first time

  FileUtils* files = FileUtils::getInstance();
  std::string path = files->fullPathForFilename(name);
  if (path.empty()) {
    SK_LOGE(kTag, "sound \"%s\" not found", name.c_str());
    chunks_.emplace(name, nullptr);
    return nullptr;
  }
  // Without a device there is no output format to decode to; nothing will sound anyway.
  if (!openDevice()) return nullptr;

  FileRead read = FileRead::OK;
  ValueData bytes = files->getDataFromFile(path, kMaxSoundBytes, &read);
  const bool ok = read == FileRead::OK;
  Mix_Chunk* chunk = nullptr;
  // An empty file reads as OK but yields no chunk, so it is reported below as one that cannot be
  // decoded.
  if (ok && !bytes.empty()) {
    // The mixer recognises the format from the bytes themselves, whatever the name says.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the stream. The chunk holds its own decoded samples, so bytes
    // may go away afterwards.
    if (stream) chunk = mix_->LoadWAV_RW(stream, 1);
  }
  if (!ok) {
    SK_LOGE(kTag, "sound \"%s\" (%s) %s", name.c_str(), path.c_str(),
            describeFileRead(read, kMaxSoundBytes).c_str());
  } else if (!chunk) {
    SK_LOGE(kTag, "sound \"%s\" (%s) cannot be decoded: %s", name.c_str(), path.c_str(),
            SDL_GetError());
  }
  chunks_.emplace(name, ChunkPtr(chunk, ChunkDeleter{mix_.get()}));
  return chunk;
}

unsigned MixerAudioEngine::playEffect(std::string_view name, bool loop, float /*pitch*/, float pan,
                                      float gain) {
  // The id is used up even when nothing plays; channelOf then finds no channel for it, and later
  // calls with it do nothing.
  unsigned id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;  // 0 is never an id, even after four billion plays

  Mix_Chunk* chunk = chunkFor(name);
  if (!chunk) return id;

  for (int channel = 0; channel < kChannelCount; ++channel) {
    // A paused channel counts as playing, so it is never taken from under its effect.
    if (mix_->Playing(channel)) continue;
    // The state comes first because applyVolume reads the gain from it. Volume and panning are set
    // before playing, so the sound is right from its start.
    channels_[channel] = {id, std::clamp(gain, 0.0f, 1.0f)};
    applyVolume(channel);
    pan = std::clamp(pan, -1.0f, 1.0f);
    // The side away from the pan is turned down and the other stays full: pan 0.5 gives 127 left
    // and 255 right, and 0 gives 255 on both.
    mix_->SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1.0f - pan)),
                     static_cast<Uint8>(255 * std::min(1.0f, 1.0f + pan)));
    // A loop count of -1 repeats until halted and 0 plays once; the last -1 sets no time limit.
    if (mix_->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
      SK_LOGE(kTag, "cannot play \"%.*s\": %s", static_cast<int>(name.size()), name.data(),
              SDL_GetError());
      channels_[channel] = {};
    }
    return id;
  }
  SK_LOGW(kTag, "all %d channels busy: \"%.*s\" dropped", kChannelCount,
          static_cast<int>(name.size()), name.data());
  return id;
}

// Returns -1 for an effect that is not playing. The device check comes before any use of mix_,
// which is null until the device opens.
int MixerAudioEngine::channelOf(unsigned id) const {
  if (id == 0 || !deviceOpen_) return -1;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    // A channel whose effect finished may still carry its id until it is reused; it no
    // longer plays that effect, so it does not count.
    if (channels_[channel].id == id) return mix_->Playing(channel) ? channel : -1;
  }
  return -1;
}

void MixerAudioEngine::applyVolume(int channel) const {
  // The overall volume and the effect's own gain multiply: 0.5 and 0.5 give 0.25, which is 32 for
  // the mixer. Callers make sure the device is open.
  mix_->Volume(channel, mixerVolume(effectsVolume_ * channels_[channel].gain));
}

void MixerAudioEngine::stopEffect(unsigned id) {
  int channel = channelOf(id);
  if (channel < 0) return;
  mix_->HaltChannel(channel);
  channels_[channel] = {};
}

void MixerAudioEngine::pauseEffect(unsigned id) {
  int channel = channelOf(id);
  if (channel >= 0) mix_->Pause(channel);
}

void MixerAudioEngine::resumeEffect(unsigned id) {
  int channel = channelOf(id);
  if (channel >= 0) mix_->Resume(channel);
}

void MixerAudioEngine::stopAllEffects() {
  if (deviceOpen_) mix_->HaltChannel(-1);
  std::fill(channels_.begin(), channels_.end(), ChannelState{});
}

void MixerAudioEngine::pauseAllEffects() {
  if (deviceOpen_) mix_->Pause(-1);
}

void MixerAudioEngine::resumeAllEffects() {
  if (deviceOpen_) mix_->Resume(-1);
}

bool MixerAudioEngine::isEffectPlaying(unsigned id) const {
  return channelOf(id) >= 0;
}

// Decoding ahead spares the first play the file read, and may open the device.
void MixerAudioEngine::preloadEffect(const std::string& name) {
  chunkFor(name);
}

void MixerAudioEngine::unloadEffect(const std::string& name) {
  auto cached = chunks_.find(name);
  if (cached == chunks_.end()) return;
  if (deviceOpen_ && cached->second) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      // The mixer still names the last chunk of a channel that has finished, so Playing is checked
      // too. Halting here, before the erase frees the chunk, also clears the ids of the effects
      // cut off.
      if (mix_->GetChunk(channel) == cached->second.get() && mix_->Playing(channel)) {
        mix_->HaltChannel(channel);
        channels_[channel] = {};
      }
    }
  }
  chunks_.erase(cached);
}

void MixerAudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!deviceOpen_) return;
  // Sounding effects change at once, each keeping its own gain. Without a device the stored value
  // is used when an effect is played.
  for (int channel = 0; channel < kChannelCount; ++channel) applyVolume(channel);
}

void MixerAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (deviceOpen_) mix_->VolumeMusic(mixerVolume(musicVolume_));
}

void MixerAudioEngine::pauseBackgroundMusic() {
  if (deviceOpen_) mix_->PauseMusic();
}

void MixerAudioEngine::resumeBackgroundMusic() {
  if (deviceOpen_) mix_->ResumeMusic();
}

}  // namespace stagekit
