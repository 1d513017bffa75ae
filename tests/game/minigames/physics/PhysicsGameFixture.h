// A headless stage for the two physics games: the menu fixture's director, fixed clock,
// recording audio, host bridge and store, with the real asset pack's pictures (so boxes,
// ledges and the character have their real sizes), the help flags off (a game starts at
// once), coin-earning mode off; the shape loader is emptied and the next ledge row's height put
// back afterwards.
#pragma once

#include <vector>

#include "game/menus/shared/MenuFixture.h"
#include "stagekit/Node.h"
#include "stagekit/TextureCache.h"

namespace physics_test {

class PhysicsGameFixture : public menus_test::MenuFixture {
 protected:
  PhysicsGameFixture();
  ~PhysicsGameFixture() override;

  // Runs a new scene as the first one and lets one frame pass; returns its first child as T.
  template <class T>
  T* open() {
    director->runWithScene(T::scene());
    frames(1);
    return screen<T>();
  }
  // A node's centre in world (design) space.
  static stagekit::Vec2 worldCentre(const stagekit::Node* node);
  // Queues the next 32-bit draws (arc4random) and 48-bit draws (lrand48).
  void draws(const std::vector<uint32_t>& values);
  void draws48(const std::vector<long>& values);

  stagekit::TextureCache pictures{{SK_RESOURCES_DIR}};

 private:
  float savedRowY_;
};

}  // namespace physics_test
