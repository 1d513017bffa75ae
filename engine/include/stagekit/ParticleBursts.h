// Bursts of one particle description started again and again (a shot, a hit, a pop). A burst
// that has finished (emission over, its last particle gone) is taken back, out of its parent,
// and reset, which starts it exactly as a new one from the same description (the same seed, no
// particles); only when every kept burst is still going is a new one made. A screen that
// bursts at every shot then neither reads the description again nor grows its scene by a
// finished burst each time.
//
//   ParticleBursts hits{"burst.plist"};
//   ParticleSystem* burst = hits.take();   // place it and add it, as a new one
#pragma once

#include <string>
#include <vector>

#include "stagekit/ParticleSystem.h"
#include "stagekit/Ref.h"

namespace stagekit {

class ParticleBursts {
 public:
  explicit ParticleBursts(std::string plistFile) : file_(std::move(plistFile)) {}

  // A burst ready to be placed and added (in no parent).
  ParticleSystem* take();
  // Makes bursts until `count` are kept, each kept as a finished one, so that the first time as
  // many run at once as ever do (a late flurry of hits) builds nothing either. A description
  // that cannot be read is kept once (its one error line), not `count` times.
  void fill(std::size_t count);
  // Bursts kept so far.
  std::size_t size() const { return kept_.size(); }

 private:
  std::string file_;
  std::vector<RefPtr<ParticleSystem>> kept_;
};

}  // namespace stagekit
