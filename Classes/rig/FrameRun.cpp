/*
 * Expands ranges into picture numbers and turns these, through a file name pattern, into one
 * animation.
 */
#include "rig/FrameRun.h"

#include "rig/RigLayout.h"
#include "stagekit/Animation.h"

namespace rig {

std::vector<int> frameNumbers(const FrameRun& run) {
  std::vector<int> numbers;
  for (const FrameRange& range : run) {
    const int step = range.first <= range.last ? 1 : -1;
    // The end test follows the push, so both ends count and {5, 5} gives one picture.
    for (int n = range.first;; n += step) {
      numbers.push_back(n);
      if (n == range.last) break;
    }
  }
  return numbers;
}

stagekit::Animation* makeFrameAnimation(const char* pattern, const FrameRun& run, float delay) {
  std::vector<std::string> names;
  for (int n : frameNumbers(run)) names.push_back(pictureName(pattern, n));
  return stagekit::Animation::createWithFileNames(names, delay);
}

}  // namespace rig
