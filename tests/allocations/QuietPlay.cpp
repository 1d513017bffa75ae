/*
 * Swaps the global random source, log sink and audio engine for an instance's lifetime, so
 * overlapping instances must end in reverse order.
 */
#include "QuietPlay.h"

#include <string_view>

#include "stagekit/AudioEngine.h"

using namespace stagekit;

namespace allocation_test {

QuietPlay::QuietPlay(uint64_t seed) : random_(seed) {
  formerRandom_ = Random::getInstance();
  Random::setInstance(&random_);
  formerSink_ = setLogSink([](LogLevel, std::string_view, std::string_view) {});
  formerAudio_ = AudioEngine::getInstance();
  AudioEngine::setInstance(nullptr);
}

QuietPlay::~QuietPlay() {
  // Runs while random_ still exists, so the global is not left pointing at a destroyed member.
  Random::setInstance(formerRandom_);
  AudioEngine::setInstance(formerAudio_);
  setLogSink(formerSink_);
}

}  // namespace allocation_test
