#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Node.h"
#include "support/Harness.h"

using namespace stagekit;

namespace {

constexpr float kPiF = 3.14159265358979323846f;

float bounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) return 7.5625f * (t - 1.5f / 2.75f) * (t - 1.5f / 2.75f) + 0.75f;
  if (t < 2.5f / 2.75f) return 7.5625f * (t - 2.25f / 2.75f) * (t - 2.25f / 2.75f) + 0.9375f;
  return 7.5625f * (t - 2.625f / 2.75f) * (t - 2.625f / 2.75f) + 0.984375f;
}

// Each easing, wrapped around a 1 s move of 1000 units, against its formula at a few points.
TEST(Easing, EachEasingFollowsItsFormula) {
  const float s = 1.70158f;
  const float sio = s * 1.525f;
  struct Case {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    std::function<float(float)> formula;
  } cases[] = {
      {"ease in 3", [](ActionInterval* a) { return EaseIn::create(a, 3.0f); },
       [](float t) { return std::pow(t, 3.0f); }},
      {"ease out 3", [](ActionInterval* a) { return EaseOut::create(a, 3.0f); },
       [](float t) { return std::pow(t, 1 / 3.0f); }},
      {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); },
       [](float t) { return 1 - std::cos(t * kPiF / 2); }},
      {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); },
       [](float t) { return std::sin(t * kPiF / 2); }},
      {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); },
       [](float t) { return (1 - std::cos(kPiF * t)) / 2; }},
      {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); },
       [s](float t) { return t * t * ((s + 1) * t - s); }},
      {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); },
       [s](float t) { return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1; }},
      {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); },
       [sio](float t) {
         float u = 2 * t;
         if (u < 1) return u * u * ((sio + 1) * u - sio) / 2;
         u -= 2;
         return u * u * ((sio + 1) * u + sio) / 2 + 1;
       }},
      {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, bounce},
      {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); },
       [](float t) { return 1 - bounce(1 - t); }},
      {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
       [](float t) {
         return t < 0.5f ? (1 - bounce(1 - 2 * t)) / 2 : bounce(2 * t - 1) / 2 + 0.5f;
       }},
      {"elastic out 0.4", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.4f); },
       [](float t) {
         return std::pow(2.0f, -10 * t) * std::sin((t - 0.1f) * 2 * kPiF / 0.4f) + 1;
       }},
      {"elastic in 0.3", [](ActionInterval* a) { return EaseElasticIn::create(a); },
       [](float t) {
         float u = t - 1;
         return -std::pow(2.0f, 10 * u) * std::sin((u - 0.075f) * 2 * kPiF / 0.3f);
       }},
      {"elastic in-out 0.3", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
       [](float t) {
         float u = 2 * t - 1;
         float w = std::sin((u - 0.075f) * 2 * kPiF / 0.3f);
         return u < 0 ? -0.5f * std::pow(2.0f, 10 * u) * w : std::pow(2.0f, -10 * u) * w * 0.5f + 1;
       }},
  };
  const int checkpoints[] = {6, 15, 24, 30, 39, 51};  // frames of a 60-frame second
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stagekit::test::Harness h;
    Node* node = Node::create();
    h.runScene(node);
    node->runAction(c.wrap(MoveTo::create(1.0f, Vec2(1000, 0))));
    int frame = 0;
    for (int at : checkpoints) {
      h.advanceFrames(at - frame);
      frame = at;
      const float t = at / 60.0f;
      EXPECT_NEAR(node->getPositionX(), 1000 * c.formula(t), 0.05f) << "t = " << t;
    }
    h.advanceFrames(60 - frame);
    EXPECT_EQ(node->getPositionX(), 1000.0f);
  }
}

}  // namespace
