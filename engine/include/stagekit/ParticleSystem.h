// A particle system node made from a particle description (an XML property list of the usual
// particle-designer keys, its texture a file beside it). Particles move freely in the world
// once emitted: moving the system later moves only where new particles start.
//
// A description that is missing or malformed gives an empty, inactive system (and one error
// line), never null, so code that places and adds the system keeps working; isValid() tells.
#pragma once

#include <string>
#include <vector>

#include "stagekit/Node.h"
#include "stagekit/ParticleEmitter.h"
#include "stagekit/Renderer.h"
#include "stagekit/Texture.h"

namespace stagekit {

class ParticleSystem : public Node {
 public:
  static ParticleSystem* create(const std::string& plistFile);
  // A system from settings already read (tests, generated effects); texture may be null.
  static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);

  // False when the description could not be read.
  bool isValid() const { return valid_; }
  // True while emitting.
  bool isActive() const { return emitter_.isActive(); }
  // Number of live particles.
  int getParticleCount() const { return static_cast<int>(emitter_.getParticles().size()); }
  // Stops emitting; live particles finish.
  void stopSystem();
  // Starts emitting again from the beginning, with no particles.
  void resetSystem();
  // When true, the system removes itself from its parent once emission has ended and its last
  // particle has died (a finite burst).
  void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  Texture* getTexture() const { return texture_.get(); }
  const ParticleEmitter& getEmitter() const { return emitter_; }
  // Restarts the system's random source with a seed (each system starts from seed 1).
  void setRandomSeed(uint32_t seed);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  bool initWithFile(const std::string& plistFile);
  bool initWithConfig(const ParticleConfig& config, Texture* texture);

 private:
  ParticleEmitter emitter_;
  RefPtr<Texture> texture_;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  bool valid_ = false;
  bool autoRemoveOnFinish_ = false;
  std::vector<Quad> quads_;  // reused every frame
};

// The name game code uses for the quad-drawn system.
using ParticleSystemQuad = ParticleSystem;

}  // namespace stagekit
