#include "game/core/CoreFixture.h"

#include "core/Natives.h"

namespace coretest {

CoreTest::CoreTest() {
  textures.setMissing("missing.png", stagekit::Size(40, 30));
  director = std::make_unique<stagekit::Director>();
  director->setTextureSource(&textures);
}

CoreTest::~CoreTest() {
  director.reset();
  // Work a test queued and never stepped to runs now, not in the next test.
  Natives::runQueuedWork();
}

void CoreTest::advanceFrames(int frames) {
  stagekit::test::stepFrames(*director, frames);
}

void CoreTest::advanceSeconds(double seconds) {
  advanceFrames(stagekit::test::framesFor(seconds));
}

bool CoreTest::logged(const std::string& needle) const {
  return log.containsText(needle);
}

}  // namespace coretest
