#include "stagekit/ParticleBursts.h"

namespace stagekit {

ParticleSystem* ParticleBursts::take() {
  for (const RefPtr<ParticleSystem>& burst : kept_) {
    if (!burst->getEmitter().isFinished()) continue;
    if (burst->getParent()) burst->removeFromParentAndCleanup(true);
    burst->resetSystem();
    return burst.get();
  }
  ParticleSystem* made = ParticleSystem::create(file_);
  if (made) kept_.emplace_back(made);
  return made;
}

}  // namespace stagekit
