// A soak run replays from its seed alone: the game's random source gives the same draws for
// the same seed, whatever the game seeds its 48-bit sequence with (the number-sum game seeds
// it with the clock's seconds), and other draws for another seed.
#include <gtest/gtest.h>

#include <vector>

#include "SoakRandom.h"

namespace {

// The draws a run would see: 32-bit draws, then the 48-bit sequence after the game seeds it.
std::vector<long> draws(uint64_t runSeed, long gameSeed) {
  soak::SoakRandom random(runSeed);
  std::vector<long> seen;
  for (int i = 0; i < 3; ++i) seen.push_back(random.next32());
  random.seed48(gameSeed);
  for (int i = 0; i < 3; ++i) seen.push_back(random.next48());
  random.seed48(gameSeed);
  for (int i = 0; i < 3; ++i) seen.push_back(random.next48());
  return seen;
}

TEST(SoakRandom, TheRunsSeedAloneDecidesEveryDraw) {
  // Two seconds of the clock apart, the same run draws the same.
  EXPECT_EQ(draws(7, 1766700000), draws(7, 1766700001));
  EXPECT_NE(draws(7, 1766700000), draws(8, 1766700000));
  // Each time the game seeds the sequence it goes on differently, as it would a second later.
  const std::vector<long> seen = draws(7, 1766700000);
  EXPECT_NE(std::vector<long>(seen.begin() + 3, seen.begin() + 6),
            std::vector<long>(seen.begin() + 6, seen.end()));
}

}  // namespace
