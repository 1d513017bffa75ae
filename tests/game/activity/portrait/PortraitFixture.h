// The portrait screen on the activity stage: the asset pack's pictures, the writable folder of
// the per-test services (where the capture "Image_Save.png" lives), and helpers to open the
// screen, put a capture in place and reach its buttons.
#pragma once

#include <string>

#include "game/activity/care/CareFixture.h"
#include "activity/portrait/Design_Portrait.h"

namespace activity_test {

class PortraitFixture : public CareFixture {
 protected:
  // Runs a new portrait screen as the first scene and lets one frame pass.
  Design_Portrait* openPortrait();
  Design_Portrait* portrait() const { return screen<Design_Portrait>(); }

  // Writes a w x h picture of one opaque colour as the capture.
  void writeCapture(int w, int h, uint8_t r, uint8_t g, uint8_t b);
  // Writes bytes that are no picture as the capture.
  void writeBrokenCapture();
  std::string capturePath() const;

  // A tap on a button where it shows, and the frames after it.
  void tapNode(const stagekit::Node* node);
};

}  // namespace activity_test
