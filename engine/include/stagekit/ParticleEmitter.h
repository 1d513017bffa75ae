// The simulation behind a particle system: emits, moves, ages and retires particles as a
// particle description says, with its own seeded random source so runs repeat exactly (and the
// game's random draws are never consumed by effects).
#pragma once

#include <cstdint>
#include <vector>

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"
#include "stagekit/ParticleConfig.h"

namespace stagekit {

struct Particle {
  Vec2 position;  // from the emitter's origin at emission, in the system's own units
  Vec2 origin;    // the emitter's world origin when the particle was emitted
  Color4F color, deltaColor;
  float size = 0, deltaSize = 0;
  float rotation = 0, deltaRotation = 0;  // degrees, clockwise on screen
  float timeToLive = 0;
  // Gravity mode.
  Vec2 direction;
  float radialAcceleration = 0, tangentialAcceleration = 0;
  // Radius mode.
  float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleEmitter {
 public:
  ParticleEmitter() = default;
  explicit ParticleEmitter(const ParticleConfig& config, uint32_t seed = 1);

  // Advances by dt seconds: ages and moves live particles, then emits at the emission rate
  // while active and below maxParticles; emission stops after the duration (unless -1).
  // `origin` is the emitter's world origin now (particles emitted now remember it).
  void update(float dt, Vec2 origin);
  // Stops emitting; live particles finish their lives.
  void stop();
  // Starts over: no particles, emitting again from elapsed time 0.
  void reset();

  bool isActive() const { return active_; }
  // True once emission has stopped and the last particle has died.
  bool isFinished() const { return !active_ && particles_.empty(); }
  const std::vector<Particle>& getParticles() const { return particles_; }
  const ParticleConfig& getConfig() const { return config_; }
  float getElapsed() const { return elapsed_; }

 private:
  // A uniform draw in [-1, 1].
  float randomMinus1To1();
  void emit(Vec2 origin);

  ParticleConfig config_;
  std::vector<Particle> particles_;
  bool active_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  uint32_t seed_ = 1;
  uint64_t state_ = 1;
};

}  // namespace stagekit
