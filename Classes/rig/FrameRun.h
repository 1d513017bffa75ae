// Runs of numbered pictures for frame animations: "10 to 5" is 10, 9, 8, 7, 6, 5.
#pragma once

#include <string>
#include <vector>

namespace stagekit {
class Animation;
}

namespace rig {

// The pictures first to last by steps of one, counting down when first is the larger.
struct FrameRange {
  int first;
  int last;
};
// Ranges played one after another: {{6, 10}, {10, 5}} is 6 ... 10, 10 ... 5.
using FrameRun = std::vector<FrameRange>;

// The numbers of a run, in playing order.
std::vector<int> frameNumbers(const FrameRun& run);

// An animation (autoreleased) of the pictures of `pattern` ("char1_lips_%d.png") numbered by
// `run`, `delay` seconds a picture, played once.
stagekit::Animation* makeFrameAnimation(const char* pattern, const FrameRun& run, float delay);

}  // namespace rig
