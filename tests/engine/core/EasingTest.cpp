#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Node.h"
#include "support/Harness.h"

using namespace stagekit;

namespace {

// The node's x after each frame of a 1 s move from 0 to 1000 under an easing (61 values, the
// first before any frame).
std::vector<float> track(const std::function<ActionInterval*(ActionInterval*)>& wrap) {
  stagekit::test::Harness h;
  Node* node = Node::create();
  h.runScene(node);
  node->runAction(wrap(MoveTo::create(1.0f, Vec2(1000, 0))));
  std::vector<float> xs{node->getPositionX()};
  for (int frame = 1; frame <= 60; ++frame) {
    h.step();
    xs.push_back(node->getPositionX());
  }
  return xs;
}

// The values where the track turns back down (peaks) or up (dips), in order.
std::vector<float> turns(const std::vector<float>& xs, bool peaks) {
  std::vector<float> found;
  for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
    const bool peak = xs[i] > xs[i - 1] && xs[i] >= xs[i + 1];
    const bool dip = xs[i] < xs[i - 1] && xs[i] <= xs[i + 1];
    if (peaks ? peak : dip) found.push_back(xs[i]);
  }
  return found;
}

void expectNearAll(const std::vector<float>& actual, const std::vector<float>& expected,
                   float tolerance, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " #" << i;
  }
}

// Each easing around a 1 s move of 1000 units: fixed values at a few frames, worked out by hand
// from the curve each easing names (not from the code), and its shape: start and end, the
// lowest and highest point, where it turns, and the mirror symmetry of the in-out forms.
TEST(Easing, EachEasingHasItsAnchorsAndShape) {
  using Anchors = std::vector<std::pair<int, float>>;  // frame of 60, x
  struct Case {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    Anchors anchors;
    float lowest, highest;                          // over the 61 values
    std::optional<std::vector<float>> dips, peaks;  // unchecked when absent
    bool symmetric;                                 // x(t) + x(1 - t) = 1000
  };
  using Turns = std::vector<float>;
  const Turns none;
  const Case cases[] = {
      // t^3: 1/8 at half time, 1/64 at a quarter.
      {"ease in 3",
       [](ActionInterval* a) { return EaseIn::create(a, 3.0f); },
       {{30, 125.0f}, {15, 15.6f}},
       0,
       1000,
       none,
       none,
       false},
      // The cube root: 0.7937 at half time, 0.6300 at a quarter.
      {"ease out 3",
       [](ActionInterval* a) { return EaseOut::create(a, 3.0f); },
       {{30, 793.7f}, {15, 630.0f}},
       0,
       1000,
       none,
       none,
       false},
      // A quarter turn of a cosine: 1 - cos 60 deg = 1/2 at two thirds, 1 - cos 45 deg at half.
      {"sine in",
       [](ActionInterval* a) { return EaseSineIn::create(a); },
       {{40, 500.0f}, {30, 292.9f}},
       0,
       1000,
       none,
       none,
       false},
      // sin 30 deg = 1/2 at a third, sin 45 deg at half.
      {"sine out",
       [](ActionInterval* a) { return EaseSineOut::create(a); },
       {{20, 500.0f}, {30, 707.1f}},
       0,
       1000,
       none,
       none,
       false},
      // Half a cosine turn: (1 - cos 60 deg) / 2 = 1/4 at a third.
      {"sine in-out",
       [](ActionInterval* a) { return EaseSineInOut::create(a); },
       {{20, 250.0f}, {30, 500.0f}, {40, 750.0f}},
       0,
       1000,
       none,
       none,
       true},
      // The back easings overshoot by a tenth of the move, once.
      {"back in",
       [](ActionInterval* a) { return EaseBackIn::create(a); },
       {{30, -87.7f}},
       -100,
       1000,
       Turns{-100},
       none,
       false},
      {"back out",
       [](ActionInterval* a) { return EaseBackOut::create(a); },
       {{30, 1087.7f}},
       0,
       1100,
       none,
       Turns{1100},
       false},
      {"back in-out",
       [](ActionInterval* a) { return EaseBackInOut::create(a); },
       {{30, 500.0f}},
       -100,
       1100,
       Turns{-100},
       Turns{1100},
       true},
      // The first fall is (11t/4)^2, to the floor at t = 4/11; then three rebounds, each a
      // quarter as deep as the one before: 250, 62.5 and 15.6 short of the end, the last
      // between t = 10/11 and 1, centred on 21/22.
      {"bounce out",
       [](ActionInterval* a) { return EaseBounceOut::create(a); },
       {{15, 472.7f}, {30, 765.6f}, {59, 990.6f}},
       0,
       1000,
       Turns{750, 937.5f, 984.4f},
       std::nullopt,
       false},
      // Bounce out played backwards from the end: the rebounds rise from the start.
      {"bounce in",
       [](ActionInterval* a) { return EaseBounceIn::create(a); },
       {{45, 527.3f}, {1, 9.4f}},
       0,
       1000,
       std::nullopt,
       Turns{15.6f, 62.5f, 250},
       false},
      // Bounce in over the first half, bounce out over the second, each at half size.
      {"bounce in-out",
       [](ActionInterval* a) { return EaseBounceInOut::create(a); },
       {{30, 500.0f}, {45, 882.8f}},
       0,
       1000,
       std::nullopt,
       std::nullopt,
       true},
      // Period 0.4 s, starting at 0: it crosses the end value every half period from 0.1 s and
      // crests at 0.2 s, 2^-2 of the move above it.
      {"elastic out 0.4",
       [](ActionInterval* a) { return EaseElasticOut::create(a, 0.4f); },
       {{6, 1000.0f}, {12, 1250.0f}, {30, 1000.0f}},
       0,
       1272.8f,
       std::nullopt,
       std::nullopt,
       false},
      // Period 0.3 s, ending at the end value: its last trough is half a period before the end,
      // 2^-1.5 of the move below the start.
      {"elastic in 0.3",
       [](ActionInterval* a) { return EaseElasticIn::create(a); },
       {{51, -353.6f}},
       -372.9f,
       1000,
       std::nullopt,
       std::nullopt,
       false},
      {"elastic in-out 0.3",
       [](ActionInterval* a) { return EaseElasticInOut::create(a); },
       {{30, 500.0f}},
       -186.5f,
       1186.5f,
       std::nullopt,
       std::nullopt,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> xs = track(c.wrap);
    EXPECT_EQ(xs.front(), 0.0f);
    EXPECT_EQ(xs.back(), 1000.0f);
    for (const auto& [frame, x] : c.anchors) {
      EXPECT_NEAR(xs[static_cast<std::size_t>(frame)], x, 0.5f) << "frame " << frame;
    }
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), c.lowest, 1.0f) << "lowest";
    EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), c.highest, 1.0f) << "highest";
    if (c.dips) expectNearAll(turns(xs, false), *c.dips, 1.0f, "dips");
    if (c.peaks) expectNearAll(turns(xs, true), *c.peaks, 1.0f, "peaks");
    if (c.symmetric) {
      for (int f = 0; f <= 30; ++f) {
        EXPECT_NEAR(xs[static_cast<std::size_t>(f)] + xs[static_cast<std::size_t>(60 - f)], 1000.0f,
                    0.5f)
            << "frames " << f << " and " << 60 - f;
      }
    }
  }
}

}  // namespace
