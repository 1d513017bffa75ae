/*
 * Builds random soak events out of draws from one seeded engine. An event is a text for the trail
 * plus a list of frames, each holding the inputs of that frame, and an empty frame lets time pass.
 * A weighted draw picks the kind of event, then its builder aims at the targets given, numbers its
 * fingers and fills the frames. The engine and the finger counter carry over from event to event,
 * so adding, dropping or reordering a single draw changes what a seed plays from there on.
 */
#include "EventGenerator.h"

#include <array>
#include <cstdio>

namespace soak {
namespace {

using stagekit::Vec2;
using Kind = Input::Kind;

// Rounded to whole units for reading only; the inputs keep the exact position.
std::string at(const Vec2& p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f,%.0f)", p.x, p.y);
  return text;
}

// How often each kind of event comes, out of the sum.
struct Weights {
  // These add up to 100, so each reads as a percentage, but the sum is taken where they are used
  // and may change.
  int tap = 40, drag = 10, fingers = 9, cancelled = 5, back = 9, tilt = 6, trip = 3, wait = 18;
};

}  // namespace

// Needs low <= high, so a caller picking an index must first know its list is not empty.
int EventGenerator::between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng_);
}

double EventGenerator::real(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng_);
}

// The draw lies in [0, 1), so 0 never comes true and 1 always does.
bool EventGenerator::chance(double p) {
  return real(0, 1) < p;
}

Vec2 EventGenerator::aim(const std::vector<TouchTarget>& targets, const stagekit::Size& screen,
                         std::string& what) {
  // With no targets the chance is not drawn at all, so an empty screen uses up fewer draws.
  if (!targets.empty() && chance(0.8)) {
    // Menu items are what a child aims at most; other pictures on touchable layers less.
    std::vector<const TouchTarget*> items;
    for (const TouchTarget& t : targets) {
      if (t.isMenuItem) items.push_back(&t);
    }
    // The second branch draws from all targets, menu items included. With 2 items among 10
    // targets, an item comes up 0.7 + 0.3 * 0.2 = 0.76 of the time.
    const TouchTarget& t =
        !items.empty() && chance(0.7)
            ? *items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))]
            : targets[static_cast<std::size_t>(between(0, static_cast<int>(targets.size()) - 1))];
    what = describe(t);
    // Anywhere near the centre, as a finger lands.
    return t.point + Vec2(static_cast<float>(real(-12, 12)), static_cast<float>(real(-12, 12)));
  }
  what = "anywhere";
  const double margin = chance(0.05) ? 40 : 0;  // now and then just past the edge
  return Vec2(static_cast<float>(real(-margin, screen.width + margin)),
              static_cast<float>(real(-margin, screen.height + margin)));
}

SoakEvent EventGenerator::next(const std::vector<TouchTarget>& targets,
                               const stagekit::Size& screen) {
  const Weights w;
  // Each weight is taken off in turn until the pick is used up. A pick of 55 leaves 15 after tap,
  // 5 after drag and -4 after fingers, so fingers it is. Starting at 1 with <= 0 gives each kind
  // exactly its weight, and wait gets what remains.
  int pick =
      between(1, w.tap + w.drag + w.fingers + w.cancelled + w.back + w.tilt + w.trip + w.wait);
  if ((pick -= w.tap) <= 0) return tap(targets, screen);
  if ((pick -= w.drag) <= 0) return drag(targets, screen);
  if ((pick -= w.fingers) <= 0) return fingers(targets, screen);
  if ((pick -= w.cancelled) <= 0) return cancelled(targets, screen);
  if ((pick -= w.back) <= 0) return back();
  if ((pick -= w.tilt) <= 0) return tilt();
  if ((pick -= w.trip) <= 0) return trip();
  return wait();
}

SoakEvent EventGenerator::tap(const std::vector<TouchTarget>& targets,
                              const stagekit::Size& screen) {
  SoakEvent e;
  const Vec2 p = aim(targets, screen, e.text);
  // Numbers are never reused within a generator, so a touch can't be mistaken for an earlier one.
  const int finger = nextFinger_++;
  Vec2 up = p;
  // The finger lifts up to 80 units away on each axis with no Move in between.
  if (chance(0.1))
    up = p + Vec2(static_cast<float>(real(-80, 80)), static_cast<float>(real(-80, 80)));
  const int hold = chance(0.7) ? 0 : between(1, 20);
  e.text = "tap " + e.text + " " + at(p) + (up == p ? "" : " up at " + at(up)) + " held " +
           std::to_string(hold);
  e.frames.push_back({{Kind::Down, finger, p}});
  // Even with a hold of 0 the Up comes one frame after the Down; a hold of 5 makes 7 frames in
  // all.
  for (int i = 0; i < hold; ++i) e.frames.emplace_back();
  e.frames.push_back({{Kind::Up, finger, up}});
  return e;
}

SoakEvent EventGenerator::drag(const std::vector<TouchTarget>& targets,
                               const stagekit::Size& screen) {
  SoakEvent e;
  std::string to;
  const Vec2 from = aim(targets, screen, e.text);
  // The end is aimed like the start, so a drag may finish on another target, the same one or none.
  const Vec2 end = aim(targets, screen, to);
  const int moves = between(1, 24);
  const int finger = nextFinger_++;
  e.text = "drag " + e.text + " " + at(from) + " to " + to + " " + at(end) + " in " +
           std::to_string(moves);
  e.frames.push_back({{Kind::Down, finger, from}});
  // Four moves stand at 1/4, 2/4, 3/4 and the whole way. The cast matters: whole-number division
  // would give 0 until the last step.
  for (int i = 1; i <= moves; ++i) {
    e.frames.push_back(
        {{Kind::Move, finger, from + (end - from) * (static_cast<float>(i) / moves)}});
  }
  e.frames.push_back({{Kind::Up, finger, end}});
  return e;
}

SoakEvent EventGenerator::fingers(const std::vector<TouchTarget>& targets,
                                  const stagekit::Size& screen) {
  SoakEvent e;
  const int count = between(2, 5);
  const bool together = chance(0.6);
  const bool oneTarget = chance(0.3);  // every finger on the same button
  std::vector<std::pair<int, Vec2>> down;
  std::string first;
  // Drawn even when each finger then aims for itself.
  const Vec2 shared = aim(targets, screen, first);
  e.text = std::to_string(count) + " fingers" + (together ? " together" : " one by one") +
           (oneTarget ? " on " + first : "");
  std::vector<Input> landing;
  for (int i = 0; i < count; ++i) {
    std::string what;
    const Vec2 p = oneTarget ? shared : aim(targets, screen, what);
    const int finger = nextFinger_++;
    down.emplace_back(finger, p);
    e.text += " " + at(p);
    // Fingers landing together gather here and go out as one frame after the loop; otherwise each
    // gets its own frame at once. Three fingers with two holds take 1 + 2 + 1 frames together, 3 +
    // 2 + 3 one by one.
    landing.push_back({Kind::Down, finger, p});
    if (!together) {
      e.frames.push_back(landing);
      landing.clear();
    }
  }
  if (!landing.empty()) e.frames.push_back(landing);
  for (int hold = between(0, 6); hold > 0; --hold) {
    std::vector<Input> moves;
    // The position is changed in place, so the jitter adds up from frame to frame and each finger
    // lifts where it last moved to.
    for (auto& [finger, p] : down) {
      p = p + Vec2(static_cast<float>(real(-15, 15)), static_cast<float>(real(-15, 15)));
      moves.push_back({Kind::Move, finger, p});
    }
    e.frames.push_back(moves);
  }
  std::vector<Input> lifting;
  for (std::size_t i = 0; i < down.size(); ++i) {
    // The last finger is now and then cancelled instead (the system took the touch).
    const bool cancel = i + 1 == down.size() && chance(0.25);
    lifting.push_back({cancel ? Kind::Cancel : Kind::Up, down[i].first, down[i].second});
    if (!together) {
      e.frames.push_back(lifting);
      lifting.clear();
    }
  }
  if (!lifting.empty()) e.frames.push_back(lifting);
  return e;
}

SoakEvent EventGenerator::cancelled(const std::vector<TouchTarget>& targets,
                                    const stagekit::Size& screen) {
  SoakEvent e;
  const Vec2 p = aim(targets, screen, e.text);
  const int finger = nextFinger_++;
  const int hold = between(0, 10);
  e.text = "cancelled touch " + e.text + " " + at(p) + " after " + std::to_string(hold);
  e.frames.push_back({{Kind::Down, finger, p}});
  for (int i = 0; i < hold; ++i) e.frames.emplace_back();
  e.frames.push_back({{Kind::Cancel, finger, p}});
  return e;
}

SoakEvent EventGenerator::back() {
  SoakEvent e;
  const int presses = chance(0.2) ? between(2, 4) : 1;  // a few in one frame, now and then
  e.text = "back x" + std::to_string(presses);
  e.frames.emplace_back();
  // All presses go into the one frame added above.
  for (int i = 0; i < presses; ++i) e.frames.back().push_back(Input::of(Kind::Back));
  return e;
}

SoakEvent EventGenerator::tilt() {
  SoakEvent e;
  const int readings = between(1, 20);
  const double reach = chance(0.1) ? 20 : 1.5;  // a shaken phone reads far beyond 1 g
  e.text =
      std::to_string(readings) + " tilts within " + std::to_string(static_cast<int>(reach)) + " g";
  for (int i = 0; i < readings; ++i) {
    Input in = Input::of(Kind::Tilt);
    in.x = real(-reach, reach);
    in.y = real(-reach, reach);
    in.z = real(-reach, reach);
    e.frames.push_back({in});
  }
  return e;
}

SoakEvent EventGenerator::trip() {
  SoakEvent e;
  const int away = between(1, 90);
  e.text = "to the background for " + std::to_string(away) + " frames";
  e.frames.push_back({Input::of(Kind::Background)});
  // Starts at 1 so that the return comes exactly `away` frames after leaving: with 1, in the very
  // next frame.
  for (int i = 1; i < away; ++i) e.frames.emplace_back();
  e.frames.push_back({Input::of(Kind::Foreground)});
  return e;
}

SoakEvent EventGenerator::wait() {
  SoakEvent e;
  // Mostly a moment; sometimes long enough for timers and the back key's delay.
  const int frames = chance(0.15) ? between(60, 240) : between(1, 20);
  e.text = "wait " + std::to_string(frames) + " frames";
  // The new frames are empty, so nothing is touched while time runs.
  e.frames.resize(static_cast<std::size_t>(frames));
  return e;
}

}  // namespace soak
