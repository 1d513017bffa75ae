/*
 * Produces random numbers from a replaceable source: the system device by default, or a scripted
 * one. uniform() builds on next32(), while seed48() and next48() run a separate 48-bit generator
 * with its own state, so draws from one do not disturb the other.
 */
#include "stagekit/Random.h"

#include <random>

namespace stagekit {

namespace {
Random*& installedRandom() {
  static Random* installed = nullptr;
  return installed;
}
constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
}  // namespace

uint32_t Random::uniform(uint32_t bound) {
  if (bound < 2) return 0;
  // Reject the low values that would make some results more likely than others.
  uint32_t floor = (0u - bound) % bound;
  // For a bound of 10, floor is 6: values 0 to 5 are redrawn, leaving a count divisible by 10. One
  // call can therefore use up several scripted values.
  for (;;) {
    uint32_t value = next32();
    if (value >= floor) return value % bound;
  }
}

void Random::seed48(long seed) {
  state48_ = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330E) & kMask48;
}

long Random::next48() {
  state48_ = (state48_ * 0x5DEECE66DULL + 0xB) & kMask48;
  // The arithmetic of POSIX srand48 and lrand48: the top 31 of the 48 bits are returned, so the
  // result is never negative.
  return static_cast<long>(state48_ >> 17);
}

Random* Random::getInstance() {
  if (Random* random = installedRandom()) return random;
  static SystemRandom system;
  return &system;
}

void Random::setInstance(Random* random) {
  installedRandom() = random;
}

uint32_t SystemRandom::next32() {
  static std::random_device device;
  return device();
}

uint32_t ScriptedRandom::next32() {
  ++draws_;
  if (!values32_.empty()) {
    uint32_t value = values32_.front();
    values32_.pop_front();
    return value;
  }
  // A fixed, well-mixed sequence (SplitMix-style) so unscripted draws stay reproducible.
  uint32_t z = (counter_ += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

long ScriptedRandom::next48() {
  if (!values48_.empty()) {
    long value = values48_.front();
    values48_.pop_front();
    return value;
  }
  return Random::next48();
}

}  // namespace stagekit
