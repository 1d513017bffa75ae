// The easing curves, each a function of progress t in [0, 1] with f(0) = 0 and f(1) = 1.
#include <cmath>

#include "stagekit/ActionEase.h"

namespace stagekit::easing {

namespace {
constexpr float kPiF = 3.14159265358979323846f;
// Sets how far the back curves swing past their range: backIn dips to about -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own lowest point and lifted so that
// neighbours meet at 1. At t = 0.5 the second applies: t becomes about -0.0455, giving 0.0156 +
// 0.75 = 0.7656.
float bounceTime(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float easeIn(float t, float rate) {
  return std::pow(t, rate);
}
float easeOut(float t, float rate) {
  return std::pow(t, 1.0f / rate);
}
// Doubling t gives each half its own 0 to 1 scale, and the second mirrors the first. At rate 2, t
// = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 0.875.
float easeInOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t) {
  return 1.0f - std::cos(t * kPiF / 2);
}
float sineOut(float t) {
  return std::sin(t * kPiF / 2);
}
float sineInOut(float t) {
  return -0.5f * (std::cos(kPiF * t) - 1.0f);
}

float backIn(float t) {
  const float o = kBackOvershoot;
  return t * t * ((o + 1) * t - o);
}
float backOut(float t) {
  const float o = kBackOvershoot;
  t -= 1;
  return t * t * ((o + 1) * t + o) + 1;
}
float backInOut(float t) {
  const float o = kBackOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
  t -= 2;
  return (t * t * ((o + 1) * t + o)) / 2 + 1;
}

float bounceOut(float t) {
  return bounceTime(t);
}
float bounceIn(float t) {
  return 1.0f - bounceTime(1.0f - t);
}
float bounceInOut(float t) {
  if (t < 0.5f) return (1.0f - bounceTime(1.0f - t * 2)) * 0.5f;
  return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}

float elasticIn(float t, float period) {
  // The formula can miss an end value by up to about 0.001 (2 to the power -10), so both ends are
  // returned exactly.
  if (t == 0 || t == 1) return t;
  if (period <= 0) period = 0.3f;
  const float s = period / 4;
  t -= 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPiF * 2 / period);
}
float elasticOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  if (period <= 0) period = 0.3f;
  const float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPiF * 2 / period) + 1;
}
float elasticInOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  if (period <= 0) period = 0.3f * 1.5f;
  const float s = period / 4;
  // Now runs from -1 to 1. At 0 the sine is -1, so both halves meet at 0.5.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPiF * 2 / period);
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPiF * 2 / period) * 0.5f + 1;
}

}  // namespace stagekit::easing
