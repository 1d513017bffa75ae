// A headless stage for the doctor and dress-up screens: the menu fixture's director on the
// fixed 1/60 s clock, recording audio, host bridge and store, but the asset pack's real
// pictures (decoded without GL), so every hit box has the size the player meets. The
// activity globals start at their launch values and are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menus/MenuFixture.h"
#include "stagekit/Geometry.h"
#include "stagekit/TextureCache.h"

namespace stagekit {
class Node;
class Sprite;
}  // namespace stagekit

namespace doctor_test {

class DoctorFixture : public menus_test::MenuFixture {
 protected:
  DoctorFixture();
  ~DoctorFixture() override;

  // A fresh director on the asset pack's pictures (for tables of cases).
  void restart();
  // Marks shop tools as bought.
  void own(const std::vector<int>& shopToolNumbers);

  // A touch at design points, one frame each.
  void down(float x, float y);
  void down(stagekit::Vec2 p) { down(p.x, p.y); }
  void move(float x, float y);
  void move(stagekit::Vec2 p) { move(p.x, p.y); }
  void up(float x, float y);
  void up(stagekit::Vec2 p) { up(p.x, p.y); }

  // Effects played since the audio calls were last cleared, by name.
  int played(const std::string& name);
  // The picture a sprite shows.
  static std::string picture(const stagekit::Node* node);

  stagekit::TextureCache pictures{{SK_RESOURCES_DIR}};
};

}  // namespace doctor_test
