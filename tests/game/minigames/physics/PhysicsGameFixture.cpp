/*
 * Lends the stage real pictures and scripted random draws, and carries the global row height
 * across each test so one run cannot shift the next.
 */
#include "game/minigames/physics/PhysicsGameFixture.h"

#include "core/PersistentKeys.h"
#include "menus/shared/MenuGlobals.h"
#include "minigames/falling/FallDown.h"
#include "minigames/physics/GB2ShapeCache-x.h"

namespace physics_test {

PhysicsGameFixture::PhysicsGameFixture() : savedRowY_(HurdlePosInterval) {
  // The menu fixture's globals guard puts the mode back afterwards.
  isComeFromToolsShopScreen = false;
  PersistentKeys::SumOnHelp.write(false);
  PersistentKeys::FallDownHelp.write(false);
  h.setTextureSource(&pictures);
}

PhysicsGameFixture::~PhysicsGameFixture() {
  // `pictures` is destroyed before the base fixture, so the stage must let go of it here.
  h.setTextureSource(nullptr);
  gbox2d::GB2ShapeCache::getInstance()->removeAllShapes();
  HurdlePosInterval = savedRowY_;
}

stagekit::Vec2 PhysicsGameFixture::worldCentre(const stagekit::Node* node) {
  const stagekit::Size size = node->getContentSize();
  // Starting from the node's own space keeps its anchor point out of the result.
  return node->convertToWorldSpace(stagekit::Vec2(size.width / 2, size.height / 2));
}

// Later calls append: a board queues its layout, then each box's number.
void PhysicsGameFixture::draws(const std::vector<uint32_t>& values) {
  for (uint32_t v : values) random.push(v);
}

void PhysicsGameFixture::draws48(const std::vector<long>& values) {
  for (long v : values) random.push48(v);
}

}  // namespace physics_test
