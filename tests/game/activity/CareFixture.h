// A headless stage for the activity screens: the menu fixture's director, clock, recording
// audio, host bridge and store, with the real asset pack's pictures (so hit areas have their
// real sizes) and the activity globals at their launch values, restored afterwards.
#pragma once

#include <memory>
#include <string>

#include "../menus/MenuFixture.h"
#include "activity/CareView.h"
#include "stagekit/TextureCache.h"

namespace activity_test {

class CareFixture : public menus_test::MenuFixture {
 protected:
  CareFixture();
  ~CareFixture() override;

  // A fresh director with the asset pack's pictures.
  void restart();
  // Runs a new care screen as the first scene and lets one frame pass.
  CareView* openCare();
  // The running care screen, or null.
  CareView* care() const { return screen<CareView>(); }

  // The harness's touch calls for finger 1 (each heard in its own frame), at design points.
  void press(stagekit::Vec2 at);
  void moveTo(stagekit::Vec2 at);
  void release(stagekit::Vec2 at);
  // A node's centre in world (design) space.
  static stagekit::Vec2 worldCentre(const stagekit::Node* node);

  int playCount(const char* sound) { return services.audio().playCount(sound); }
  // The effect id still plays.
  bool playing(unsigned id);
  // The picture a sprite shows (its file name), "" for a node without one.
  static std::string pictureOf(const stagekit::Node* node);

  stagekit::TextureCache pictures{{SK_RESOURCES_DIR}};
};

}  // namespace activity_test
