// The tools of the care screen by the number `toolState` holds.
#pragma once

enum CareToolId : int {
  kNoTool = 0,
  kVacuum = 1,
  kDustShower = 2,
  kToothBrush = 3,
  kShampoo = 4,
  kSponge = 5,
  kTowel = 6,
  kHairDryer = 7,
  kComb = 8,
  kNailCutter = 9,
  kThornPlucker = 10,
  kNailPaint = 11,
  kHeadphones = 12,
  kFirstFood = 13,  // food i is 12 + i: apple, banana, carrot, cucumber, mango, milk
  kLastFood = 18,
  kRinseShower = 100,
};

// The node tags of the care targets.
enum StainTag : int {
  kStainUntreated = 10,
  kStainDissolving = 11,
  kStainTreated = 20,
};
