// How the number-sum game draws its numbers: a board layout, a box's number, and a target made
// of three numbers of the boxes in play. Every draw goes through the engine's random source
// (stagekit::random32 for arc4random, seedRandom48 / random48 for srand48 / lrand48), so tests
// can script them.
#pragma once

#include <vector>

#include "minigames/numbersum/SumOnLayout.h"

namespace sumon {

// Layout 1 to 4 from one 32-bit draw (draw & 3, plus 1).
int drawLayoutNumber();
const SumOnLayout::BoardLayout& layoutNumbered(int number);
// A box's number, 1 to 9, from one 32-bit draw.
int drawBoxValue();

// Shuffles the first `count` slots: for each position p from 1 to count - 1, one random48 draw
// d, then slots p and d mod (p + 1) swap.
void shuffleFront(std::vector<int>& slots, int count);

// A target from `values` (the numbers of the boxes in play, in the order made): they fill the
// front of a 100-slot array of zeros, the 48-bit sequence is seeded with the time in seconds,
// the first `shuffled` slots are shuffled and the first three slots summed (empty slots count
// 0). With no value the target is 0.
int drawTarget(const std::vector<int>& values, int shuffled);

}  // namespace sumon
