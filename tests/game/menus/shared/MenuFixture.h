// A headless stage for the menu screens, on the shared harness (fixed 1/60 s clock, null
// renderer, recording host bridge, fixed date, scripted random draws, log recorder): pictures
// of known sizes (100 x 100, full-screen backdrops 768 x 1024), the per-test services, and the
// game's globals at their launch values, all put back as they were when the test ends. The
// helpers below are the harness's own (a tap is two frames), under the names the menu tests use.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Random.h"
#include "stagekit/Scene.h"
#include "support/FakeTextureSource.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

namespace menus_test {

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = stagekit::test::Harness::kFrame;

  MenuFixture();

  // A fresh director (the former one ends its scenes first), for tables of cases.
  void restartDirector();
  // Runs a scene as the first scene and lets one frame pass, so it is running.
  void run(stagekit::Scene* scene);
  // Steps whole frames, and as many frames as cover `seconds`.
  void frames(int count) { h.advanceFrames(count); }
  void seconds(float seconds) { h.advanceSeconds(seconds); }
  // A touch down and up at a design point (the harness's tap: two frames).
  void tap(float x, float y) { h.tap(x, y); }
  void tap(stagekit::Vec2 point) { h.tap(point); }
  // The back key, released, then one frame.
  void pressBack() { h.pressBack(); }

  stagekit::Scene* runningScene() const { return h.runningScene(); }
  // The running scene's first child as T, or null.
  template <class T>
  T* screen() const {
    return h.screen<T>();
  }
  // Children of `parent` of type T.
  template <class T>
  static std::vector<T*> childrenOf(const stagekit::Node* parent) {
    std::vector<T*> found;
    for (stagekit::Node* child : parent->getChildren()) {
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
  }

  // Host calls recorded so far that equal `line` ("showMore()", "call_multilang(19)").
  std::size_t hostCalls(const std::string& line) const { return bridge.count(line); }
  // Log lines whose message contains `text`.
  std::size_t logged(const std::string& text) const {
    return static_cast<std::size_t>(log.count(text));
  }

  stagekit::test::GameGlobalsGuard globals;
  stagekit::test::ServicesFixture services;
  stagekit::test::Harness h;
  stagekit::RecordingHostBridge& bridge = h.bridge();
  stagekit::FixedLocalDate& date = h.date();
  stagekit::ScriptedRandom& random = h.random();
  stagekit::test::FakeTextureSource& textures = h.textures();
  stagekit::test::LogRecorder& log = h.log();
  // The harness's current director (restartDirector makes a new one).
  stagekit::Director* director = &h.director();
};

}  // namespace menus_test
