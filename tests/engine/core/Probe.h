// A layer whose member operations record the frame (1-based) in which they ran.
#pragma once

#include <vector>

#include "stagekit/Director.h"
#include "stagekit/Layer.h"

namespace stagekit::test {

class Probe : public Layer {
 public:
  SK_CREATE_FUNC(Probe)

  std::vector<long> ticks;
  std::vector<long> others;
  std::vector<float> dts;

  static long frameNow() {
    return static_cast<long>(Director::getInstance()->getTotalFrames()) + 1;
  }
  void tick(float dt) {
    ticks.push_back(frameNow());
    dts.push_back(dt);
  }
  void other(float) { others.push_back(frameNow()); }
  // A one-shot that tries to re-arm itself by scheduling its own key.
  void rearm(float) {
    ticks.push_back(frameNow());
    scheduleOnce(SK_SCHEDULE_SELECTOR(Probe::rearm), 0.5f);
  }
  void update(float) override { others.push_back(frameNow()); }
};

}  // namespace stagekit::test
