// A headless stage for the menu screens: a live director on the fixed 1/60 s clock with the
// null renderer, pictures of known sizes (100 x 100, full-screen backdrops 768 x 1024), the
// recording audio, host bridge and store, a fixed date and scripted random draws, and the
// game's globals at their launch values. Unlike the engine's Harness, a table of cases can
// start over with a fresh director, and a tap is one frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Random.h"
#include "stagekit/Scene.h"
#include "support/FakeTextureSource.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

namespace menus_test {

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  MenuFixture();
  ~MenuFixture() override;

  // A fresh director (the former one ends its scenes first), for tables of cases.
  void restartDirector();
  // Runs a scene as the first scene and lets one frame pass, so it is running.
  void run(stagekit::Scene* scene);
  // Steps whole frames, and as many frames as cover `seconds`.
  void frames(int count);
  void seconds(float seconds);
  // A touch that begins and ends at a design point within one frame.
  void tap(float x, float y);
  void tap(stagekit::Vec2 point) { tap(point.x, point.y); }
  // The back key, released, then one frame.
  void pressBack();

  stagekit::Scene* runningScene() const { return director->getRunningScene(); }
  // The running scene's first child as T, or null.
  template <class T>
  T* screen() const {
    stagekit::Scene* scene = runningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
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

  stagekit::test::ServicesFixture services;
  stagekit::RecordingHostBridge bridge;
  stagekit::FixedLocalDate date;
  stagekit::ScriptedRandom random;
  stagekit::test::FakeTextureSource textures;
  stagekit::test::LogRecorder log;
  std::unique_ptr<stagekit::Director> director;
};

}  // namespace menus_test
