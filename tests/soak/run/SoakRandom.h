// The game's random source for a soak run: a seeded 64-bit Mersenne twister, so one seed
// replays the same birds, hops and shuffles. Where the game seeds the 48-bit sequence (the
// number-sum game seeds it with the clock's seconds before each target), the seed is a draw of
// the run's own stream instead, so that a replay draws the same targets.
#pragma once

#include <cstdint>
#include <random>

#include "stagekit/Random.h"

namespace soak {

class SoakRandom : public stagekit::Random {
 public:
  explicit SoakRandom(uint64_t seed) : rng_(seed) { seed48(static_cast<long>(seed & 0x7fffffff)); }
  uint32_t next32() override { return static_cast<uint32_t>(rng_()); }
  void seed48(long) override { Random::seed48(static_cast<long>(rng_() & 0x7fffffff)); }

 private:
  std::mt19937_64 rng_;
};

}  // namespace soak
