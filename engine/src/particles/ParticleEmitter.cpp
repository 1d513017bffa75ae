/*
 * Simulates the particles of one effect without drawing them. Each update first ages and moves the
 * live particles and drops the expired ones, then emits new ones from the time saved up since the
 * last emission. Positions are offsets from the origin given at emission, which is stored in the
 * particle. All randomness comes from one seeded generator, so the same config, seed and sequence
 * of steps repeat the same effect. Stopping ends emission only; live particles play out their
 * time.
 */
#include "stagekit/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace stagekit {

namespace {
float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// A negative maxParticles is raised to 0 before the cast, as it would otherwise become a huge
// size. reset runs last because it reads config_ and seed_.
ParticleEmitter::ParticleEmitter(const ParticleConfig& config, uint32_t seed)
    : config_(config), seed_(seed) {
  particles_.reserve(static_cast<std::size_t>(std::max(0, config_.maxParticles)));
  reset();
}

// Also rewinds the generator to the seed, so a restarted effect draws the same random numbers
// again. With no particles allowed the emitter does not become active, so update never divides by
// a zero emission rate.
void ParticleEmitter::reset() {
  particles_.clear();
  active_ = config_.maxParticles > 0;
  elapsed_ = 0;
  emitCounter_ = 0;
  state_ = 0x9E3779B97F4A7C15ull ^ seed_;
}

void ParticleEmitter::stop() {
  active_ = false;
  emitCounter_ = 0;
}

float ParticleEmitter::randomMinus1To1() {
  // splitmix64: small, fast and the same on every platform.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits give 0 to 16777215. Dividing by 16777215 maps them to 0..1 with both ends
  // included, and the rest stretches that to -1..1.
  return static_cast<float>((z >> 40) * (1.0 / 16777215.0)) * 2.0f - 1.0f;
}

// The order of the random draws is part of the result: adding, removing or moving one changes
// every later value for a given seed. Braced lists evaluate left to right, so the order inside
// them is fixed as well.
void ParticleEmitter::emit(Vec2 origin) {
  const ParticleConfig& c = config_;
  Particle p;
  p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * randomMinus1To1());
  p.position = {c.sourcePositionVariance.x * randomMinus1To1(),
                c.sourcePositionVariance.y * randomMinus1To1()};
  p.origin = origin;

  auto vary = [&](const Color4F& base, const Color4F& variance) {
    return Color4F{clamp01(base.r + variance.r * randomMinus1To1()),
                   clamp01(base.g + variance.g * randomMinus1To1()),
                   clamp01(base.b + variance.b * randomMinus1To1()),
                   clamp01(base.a + variance.a * randomMinus1To1())};
  };
  Color4F start = vary(c.startColor, c.startColorVariance);
  Color4F end = vary(c.finishColor, c.finishColorVariance);
  // A particle with no lifetime would divide by zero in the rates below. It gets 1 instead, which
  // does not show for long, as the next update removes the particle.
  float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
  p.color = start;
  p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                  (end.a - start.a) / life};

  float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * randomMinus1To1());
  p.size = startSize;
  // With a negative finish size deltaSize keeps its default, and no random number is drawn.
  if (c.finishSize >= 0) {
    float endSize = std::max(0.0f, c.finishSize + c.finishSizeVariance * randomMinus1To1());
    p.deltaSize = (endSize - startSize) / life;
  }
  float startAngle = c.rotationStart + c.rotationStartVariance * randomMinus1To1();
  float endAngle = c.rotationEnd + c.rotationEndVariance * randomMinus1To1();
  p.rotation = startAngle;
  p.deltaRotation = (endAngle - startAngle) / life;

  float direction = degreesToRadians(c.angle + c.angleVariance * randomMinus1To1());
  if (c.mode == ParticleConfig::Mode::GRAVITY) {
    float speed = c.speed + c.speedVariance * randomMinus1To1();
    p.direction = Vec2(std::cos(direction), std::sin(direction)) * speed;
    p.radialAcceleration = c.radialAcceleration + c.radialAccelVariance * randomMinus1To1();
    p.tangentialAcceleration =
        c.tangentialAcceleration + c.tangentialAccelVariance * randomMinus1To1();
  } else {
    float startRadius = c.maxRadius + c.maxRadiusVariance * randomMinus1To1();
    float endRadius = c.minRadius + c.minRadiusVariance * randomMinus1To1();
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / life;
    p.angle = direction;
    // Despite its name this field holds radians per second, because update adds it to `angle`,
    // which is in radians.
    p.degreesPerSecond =
        degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVariance * randomMinus1To1());
    // Replaces the offset drawn from sourcePositionVariance above: in this mode the position
    // follows from angle and radius alone.
    p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  particles_.push_back(p);
}

void ParticleEmitter::update(float dt, Vec2 origin) {
  if (dt < 0) dt = 0;
  // Age and move what lives; a particle whose time runs out is swapped with the last one.
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // The last particle moves into this slot and has not been aged yet, so `i` stays put for the
      // next round. This makes removal cheap but does not keep the particles in order.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    if (config_.mode == ParticleConfig::Mode::GRAVITY) {
      // The radial direction points away from the emission origin, and the tangential one is the
      // same vector turned by 90 degrees.
      Vec2 radial = p.position.getNormalized();
      Vec2 tangential(-radial.y, radial.x);
      Vec2 acceleration =
          radial * p.radialAcceleration + tangential * p.tangentialAcceleration + config_.gravity;
      // Velocity changes first and the new velocity then moves the particle; swapping the two
      // lines would alter every path.
      p.direction += acceleration * dt;
      p.position += p.direction * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }

  // Emission follows the ageing loop, so slots freed in this step can be refilled and new
  // particles are not aged by a step they were not there for.
  if (active_) {
    const auto limit = static_cast<std::size_t>(config_.maxParticles);
    float interval = 1.0f / config_.emissionRate();
    if (particles_.size() < limit) emitCounter_ += dt;
    // With 100 particles and a lifespan of 2 the interval is 0.02. A step of 0.05 emits two
    // particles and carries about 0.01 over to the next update.
    while (particles_.size() < limit && emitCounter_ > interval) {
      emit(origin);
      emitCounter_ -= interval;
    }
    // While the emitter is full, at most one interval is kept, so freed slots are not filled by a
    // burst from hoarded time.
    if (particles_.size() >= limit) emitCounter_ = std::min(emitCounter_, interval);
    elapsed_ += dt;
    // Tested after emission, so the step that reaches the duration still emits. A negative
    // duration never gets here.
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stop();
  }
}

}  // namespace stagekit
