/*
 * Reuses particle systems made from one file: take() restarts the first finished one or creates
 * another when none is free, and fill() makes stopped ones ahead of time.
 */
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

void ParticleBursts::fill(std::size_t count) {
  kept_.reserve(count);
  while (kept_.size() < count) {
    ParticleSystem* made = ParticleSystem::create(file_);
    if (!made) return;
    made->stopSystem();  // finished before it began: take() starts it as a new one
    kept_.emplace_back(made);
    // Further systems would come from the same file, so filling ends here.
    if (!made->isValid()) return;
  }
}

}  // namespace stagekit
