// What a particle description (an XML property list with the usual particle-designer keys)
// says, checked: the emitter's settings as numbers, ready for ParticleSystem.
#pragma once

#include <string>

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"
#include "stagekit/Value.h"

namespace stagekit {

struct ParticleConfig {
  enum class Mode { GRAVITY = 0, RADIUS = 1 };

  int maxParticles = 0;
  float duration = -1;  // seconds of emission; -1 emits for ever
  Mode mode = Mode::GRAVITY;
  float angle = 0, angleVariance = 0;  // degrees, counter-clockwise from +x
  float lifespan = 0, lifespanVariance = 0;
  float startSize = 0, startSizeVariance = 0;
  float finishSize = -1, finishSizeVariance = 0;  // -1: keep the start size
  Color4F startColor{}, startColorVariance{0, 0, 0, 0};
  Color4F finishColor{}, finishColorVariance{0, 0, 0, 0};
  float rotationStart = 0, rotationStartVariance = 0;  // degrees, clockwise on screen
  float rotationEnd = 0, rotationEndVariance = 0;
  Vec2 sourcePosition, sourcePositionVariance;
  BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
  std::string textureFileName;

  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVariance = 0;
  float radialAcceleration = 0, radialAccelVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelVariance = 0;

  // Radius mode.
  float maxRadius = 0, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;

  // Particles started per second: maxParticles / lifespan (all of them at once when the
  // lifespan is 0).
  float emissionRate() const;
};

// The largest maxParticles a description may ask for.
inline constexpr int kMaxParticlesPerSystem = 10000;

// Reads a description's dictionary. Rejects (false, with a one-line reason in `error`) a
// description without maxParticles or particleLifespan, a value that is not a finite number, a
// maxParticles outside 1..kMaxParticlesPerSystem, a negative lifespan, an emitterType other than
// 0 or 1, or a blend factor that is not a GL blend factor. Missing optional keys read as 0.
bool parseParticleConfig(const ValueMap& description, ParticleConfig& out, std::string& error);

}  // namespace stagekit
