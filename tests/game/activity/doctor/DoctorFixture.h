// The activity stage (CareFixture: the harness's fixed-step clock, recording audio, host
// bridge and store, the asset pack's real pictures, the activity globals put back afterwards)
// with what the doctor and dress-up tests add: tools bought before a screen opens, and short
// names for touches and for what was played.
#pragma once

#include <string>
#include <vector>

#include "game/activity/care/CareFixture.h"
#include "stagekit/Geometry.h"

namespace doctor_test {

class DoctorFixture : public activity_test::CareFixture {
 protected:
  // A fresh director, with the audio calls forgotten (for tables of cases).
  void restart();
  // Marks shop tools as bought.
  void own(const std::vector<int>& shopToolNumbers);

  // A touch at design points, one frame each.
  void down(stagekit::Vec2 p) { press(p); }
  void down(float x, float y) { press({x, y}); }
  void move(stagekit::Vec2 p) { moveTo(p); }
  void move(float x, float y) { moveTo({x, y}); }
  void up(stagekit::Vec2 p) { release(p); }
  void up(float x, float y) { release({x, y}); }

  // How many times an effect was played since the audio calls were last forgotten.
  int played(const std::string& name) { return services.audio().playCount(name); }
  // The picture a sprite shows.
  static std::string picture(const stagekit::Node* node);
};

}  // namespace doctor_test
