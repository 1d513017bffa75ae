/*
 * Feeds the harness tilt readings whose z completes a unit gravity vector, singly or as a steady
 * stream, and resets director, globals and sound between cases.
 */
#include "game/minigames/frame/ArcadeFixture.h"

#include <algorithm>
#include <cmath>

using namespace stagekit;

namespace arcade_test {

namespace {
constexpr double kReadingsPerSecond = 50;

double restingZ(double x, double y) {
  // Beyond unit length, such as (0.8, 0.8), the clamp gives 0 instead of a NaN.
  return -std::sqrt(std::max(0.0, 1 - x * x - y * y));
}
}  // namespace

ArcadeFixture::ArcadeFixture() {
  h.setTextureSource(&pictures);
}

void ArcadeFixture::nextCase() {
  restartDirector();
  test::GameGlobalsGuard::setLaunchValues();
  services.audio().stopAllEffects();
  services.audio().clearCalls();
}
void ArcadeFixture::tilt(double x, double y) {
  h.tilt(x, y, restingZ(x, y));
}

void ArcadeFixture::holdTilt(double x, double y, float seconds) {
  const int frameCount = static_cast<int>(std::lround(seconds / kFrame));
  double due = 0;
  for (int i = 0; i < frameCount; ++i) {
    due += kFrame * kReadingsPerSecond;
    // The 1e-9 slack stops rounding from holding back a reading due now; the remainder carries
    // over to the next frame.
    for (; due >= 1 - 1e-9; due -= 1) director->queueAcceleration(x, y, restingZ(x, y), 0);
    frames(1);
  }
}

}  // namespace arcade_test
