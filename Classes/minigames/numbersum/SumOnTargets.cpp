/*
 * Draws the random numbers of a board: its layout, the box numbers and the targets. A target takes
 * three slots after a shuffle, so no box is counted twice and the sum can be reached with boxes in
 * play.
 */
#include "minigames/numbersum/SumOnTargets.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <utility>

#include "stagekit/Random.h"

namespace L = SumOnLayout;

namespace sumon {

int drawLayoutNumber() {
  return static_cast<int>(stagekit::random32() & 3u) + 1;
}

const SumOnLayout::BoardLayout& layoutNumbered(int number) {
  return L::kLayouts[static_cast<std::size_t>(std::clamp(number, 1, 4) - 1)];
}

int drawBoxValue() {
  return static_cast<int>(stagekit::random32() % 9u) + 1;
}

void shuffleFront(std::vector<int>& slots, int count) {
  // Keeps the shuffle inside the array when `count` exceeds its size.
  count = std::min(count, static_cast<int>(slots.size()));
  for (int p = 1; p < count; ++p) {
    const long d = stagekit::random48();
    std::swap(slots[static_cast<std::size_t>(p)], slots[static_cast<std::size_t>(d % (p + 1))]);
  }
}

int drawTarget(const std::vector<int>& values, int shuffled) {
  std::vector<int> slots(L::kTargetSlots, 0);
  // The padding covers short boards: 4 and 7 alone give 4 + 7 + 0 = 11.
  std::copy_n(values.begin(), std::min(values.size(), slots.size()), slots.begin());
  stagekit::seedRandom48(static_cast<long>(std::time(nullptr)));
  shuffleFront(slots, shuffled);
  for (int i = 0; i < L::kTargetTerms; ++i)
    std::printf("%d \n", slots[static_cast<std::size_t>(i)]);
  return std::accumulate(slots.begin(), slots.begin() + L::kTargetTerms, 0);
}

}  // namespace sumon
