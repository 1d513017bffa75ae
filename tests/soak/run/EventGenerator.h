// The seeded source of soak events: taps, drags, several fingers at once, cancelled touches,
// back presses, tilts, trips to the background and waits, most of them aimed at what the
// running screen shows (TouchTargets). The same seed and the same screens give the same events.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "SoakEvent.h"
#include "TouchTargets.h"

namespace soak {

class EventGenerator {
 public:
  explicit EventGenerator(uint64_t seed) : rng_(seed) {}

  // The next event for a screen showing `targets` (design size `screen`).
  SoakEvent next(const std::vector<TouchTarget>& targets, const stagekit::Size& screen);

 private:
  int between(int low, int high);  // inclusive
  double real(double low, double high);
  bool chance(double p);
  // A point to touch: mostly a target (menu items first), else anywhere, sometimes just off
  // the screen's edge.
  stagekit::Vec2 aim(const std::vector<TouchTarget>& targets, const stagekit::Size& screen,
                     std::string& what);

  SoakEvent tap(const std::vector<TouchTarget>& targets, const stagekit::Size& screen);
  SoakEvent drag(const std::vector<TouchTarget>& targets, const stagekit::Size& screen);
  SoakEvent fingers(const std::vector<TouchTarget>& targets, const stagekit::Size& screen);
  SoakEvent cancelled(const std::vector<TouchTarget>& targets, const stagekit::Size& screen);
  SoakEvent back();
  SoakEvent tilt();
  SoakEvent trip();
  SoakEvent wait();

  std::mt19937_64 rng_;
  int nextFinger_ = 1;
};

}  // namespace soak
