/*
 * Sets the activity globals to a known state, starts a director on the picture cache, and drives
 * it with single-finger touches. Each touch is queued and then one frame is run, so a test can
 * check its effect straight after the call.
 */
#include "DoctorFixture.h"

#include "activity/ActivityGlobals.h"
#include "core/PersistentKeys.h"
#include "menus/MenuGlobals.h"
#include "stagekit/Director.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace doctor_test {

namespace {
void resetActivityGlobals() {
  resetActivityProgress();
  isShopScreenOpen = 0;
  shop1 = nullptr;
  shop3 = nullptr;
}
}  // namespace

DoctorFixture::DoctorFixture() {
  resetActivityGlobals();
  restart();
}

DoctorFixture::~DoctorFixture() {
  // The director goes first, while the picture cache it points to and the globals are still as its
  // screens left them.
  director.reset();
  resetActivityGlobals();
}

void DoctorFixture::restart() {
  restartDirector();
  director->setTextureSource(&pictures);
  // Counts from played() therefore start at zero after each restart.
  services.audio().clearCalls();
}

void DoctorFixture::own(const std::vector<int>& shopToolNumbers) {
  for (int tool : shopToolNumbers) PersistentKeys::Tool(tool).write(true);
}

void DoctorFixture::down(float x, float y) {
  director->queueTouchBegan(1, director->convertToUI(Vec2(x, y)));
  frames(1);
}

void DoctorFixture::move(float x, float y) {
  director->queueTouchMoved(1, director->convertToUI(Vec2(x, y)));
  frames(1);
}

void DoctorFixture::up(float x, float y) {
  director->queueTouchEnded(1, director->convertToUI(Vec2(x, y)));
  frames(1);
}

int DoctorFixture::played(const std::string& name) {
  return services.audio().playCount(name);
}

std::string DoctorFixture::picture(const Node* node) {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  return sprite ? sprite->getPictureName() : std::string();
}

}  // namespace doctor_test
