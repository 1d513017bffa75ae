/*
 * Resets the stage between cases, writes purchases straight to the persistent keys with no shop
 * involved, and reads back the picture a node shows.
 */
#include "game/activity/doctor/DoctorFixture.h"

#include "core/PersistentKeys.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace doctor_test {

void DoctorFixture::restart() {
  CareFixture::restart();
  services.audio().clearCalls();
}

void DoctorFixture::own(const std::vector<int>& shopToolNumbers) {
  for (int tool : shopToolNumbers) PersistentKeys::Tool(tool).write(true);
}

std::string DoctorFixture::picture(const Node* node) {
  // A null node, or one that is no Sprite, yields an empty name.
  auto* sprite = dynamic_cast<const Sprite*>(node);
  return sprite ? sprite->getPictureName() : std::string();
}

}  // namespace doctor_test
