// The game's random source for a soak run: a seeded 64-bit Mersenne twister, so one seed
// replays the same birds, hops and shuffles.
#pragma once

#include <cstdint>
#include <random>

#include "stagekit/Random.h"

namespace soak {

class SoakRandom : public stagekit::Random {
 public:
  explicit SoakRandom(uint64_t seed) : rng_(seed) { seed48(static_cast<long>(seed & 0x7fffffff)); }
  uint32_t next32() override { return static_cast<uint32_t>(rng_()); }

 private:
  std::mt19937_64 rng_;
};

}  // namespace soak
