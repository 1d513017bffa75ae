// What the allocation tests put in place around a game while it lives, so that what they count
// is the game's own: its draws from a seeded twister, as a phone's draws would be (the
// harness's scripted source repeats one short pattern, on which the falling game's first rows
// drop the character out of the window at once); log lines to a sink that keeps nothing (the
// harness's recorder keeps every line); sounds to the engine's silent one (the fixture's
// recording engine keeps every call). What was there before is put back when it goes.
#pragma once

#include <cstdint>
#include <random>

#include "stagekit/Log.h"
#include "stagekit/Random.h"

namespace stagekit {
class AudioEngine;
}

namespace allocation_test {

class QuietPlay {
 public:
  explicit QuietPlay(uint64_t seed);
  ~QuietPlay();
  QuietPlay(const QuietPlay&) = delete;
  QuietPlay& operator=(const QuietPlay&) = delete;

 private:
  class SeededRandom : public stagekit::Random {
   public:
    explicit SeededRandom(uint64_t seed) : rng_(seed) {}
    uint32_t next32() override { return static_cast<uint32_t>(rng_()); }

   private:
    std::mt19937_64 rng_;
  };

  SeededRandom random_;
  stagekit::Random* formerRandom_ = nullptr;
  stagekit::LogSink formerSink_;
  stagekit::AudioEngine* formerAudio_ = nullptr;
};

}  // namespace allocation_test
