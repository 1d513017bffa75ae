// The random source of the game: arc4random-style 32-bit draws, and the srand48/lrand48
// sequence. Injectable: tests install a ScriptedRandom to decide every draw.
#pragma once

#include <cstdint>
#include <deque>

namespace stagekit {

class Random {
 public:
  virtual ~Random() = default;

  // A uniformly distributed 32-bit value.
  virtual uint32_t next32() = 0;
  // A value in [0, bound) (0 when bound is 0), without modulo bias.
  virtual uint32_t uniform(uint32_t bound);
  // Seeds the 48-bit sequence (as srand48).
  virtual void seed48(long seed);
  // The next value of the 48-bit sequence, 0 to 2^31 - 1 (as lrand48).
  virtual long next48();

  // The installed source; a process-wide system source when none is installed.
  static Random* getInstance();
  // Installs a source (not owned); null restores the system source.
  static void setInstance(Random* random);

 protected:
  // The linear congruential state of the 48-bit sequence (srand48's initial state).
  uint64_t state48_ = 0x1234ABCD330EULL;
};

// Draws from the operating system's entropy.
class SystemRandom : public Random {
 public:
  uint32_t next32() override;
};

// A test source: next32 hands out queued values, then those of a fixed counter-based sequence;
// next48 hands out queued values, then the real 48-bit sequence.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(uint32_t fallbackSeed = 1) : counter_(fallbackSeed) {}
  // Queues values for next32 (or for next48).
  void push(uint32_t value) { values32_.push_back(value); }
  void push48(long value) { values48_.push_back(value); }
  uint32_t next32() override;
  long next48() override;
  // How many 32-bit draws were made.
  unsigned getDrawCount() const { return draws_; }

 private:
  std::deque<uint32_t> values32_;
  std::deque<long> values48_;
  uint32_t counter_;
  unsigned draws_ = 0;
};

// Game-facing shorthands for the installed source.
inline uint32_t random32() {
  return Random::getInstance()->next32();
}
inline uint32_t randomUniform(uint32_t bound) {
  return Random::getInstance()->uniform(bound);
}
inline void seedRandom48(long seed) {
  Random::getInstance()->seed48(seed);
}
inline long random48() {
  return Random::getInstance()->next48();
}

}  // namespace stagekit
