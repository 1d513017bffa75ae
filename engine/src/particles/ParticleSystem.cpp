/*
 * Connects a particle emitter to the scene graph. Both ways of creating a system end in
 * initWithConfig(), which sets up the emitter, texture, blend and start position and marks the
 * system valid. While the node is on stage, update() advances the emitter with the node's world
 * position, and draw() turns the live particles into one batch of quads. An invalid system skips
 * updates and resets.
 */
#include "stagekit/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "../render/QuadBuilder.h"
#include "../render/ResourcePath.h"
#include "stagekit/Director.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Log.h"
#include "stagekit/ParticleDescriptions.h"

namespace stagekit {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = createAutoreleased<ParticleSystem>();
  // The outcome is not passed on: the caller gets a system even when its description could not be
  // read, and has to ask isValid().
  if (system) system->initWithFile(plistFile);
  return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
  auto* system = createAutoreleased<ParticleSystem>();
  if (system) system->initWithConfig(config, texture);
  return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  // Read once a run: the director keeps what was parsed (a run without one reads every time).
  Director* director = Director::getInstance();
  // Declared at this level because find() returns a pointer into it, which is used until the end
  // of the method.
  ParticleDescriptions once;
  ParticleDescriptions& descriptions = director ? director->getParticleDescriptions() : once;
  const ParticleDescriptions::Description* description = descriptions.find(plistFile);
  if (!description) return false;
  RefPtr<Texture> texture;
  TextureSource* source = director ? director->getTextureSource() : nullptr;
  if (source && !description->texturePath.empty()) {
    texture = source->getTexture(description->texturePath);
  }
  return initWithConfig(description->config, texture.get());
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture* texture) {
  emitter_ = ParticleEmitter(config, 1);
  texture_ = texture;
  blend_ = config.blend;
  // Premultiplied pictures under the straight-alpha blend would draw dark fringes.
  if (texture && texture->hasPremultipliedAlpha() && blend_ == BlendFunc::ALPHA_NON_PREMULTIPLIED) {
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  }
  // The description's source position is where the system starts (game code usually moves it).
  setPosition(config.sourcePosition);
  quads_.reserve(static_cast<std::size_t>(config.maxParticles));
  valid_ = true;
  return true;
}

// Replaces the emitter, so the effect starts over with the new seed. On an invalid system the new
// emitter is stopped at once, so that it does not count as running.
void ParticleSystem::setRandomSeed(uint32_t seed) {
  emitter_ = ParticleEmitter(emitter_.getConfig(), seed);
  if (!valid_) emitter_.stop();
}

void ParticleSystem::stopSystem() {
  emitter_.stop();
}

void ParticleSystem::resetSystem() {
  if (valid_) emitter_.reset();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void ParticleSystem::update(float dt) {
  if (!valid_) return;
  // Compared with the state after the update, so removal happens only in the step where the effect
  // ends.
  bool wasFinished = emitter_.isFinished();
  emitter_.update(dt, getNodeToWorldTransform().apply(Vec2::ZERO));
  if (!wasFinished && emitter_.isFinished() && autoRemoveOnFinish_ && getParent()) {
    // Removal may release the last reference to this system, so nothing may touch its members
    // afterwards.
    removeFromParentAndCleanup(true);
  }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const std::vector<Particle>& particles = emitter_.getParticles();
  if (particles.empty()) return;
  quads_.clear();
  Vec2 origin = nodeToWorld.apply(Vec2::ZERO);
  float opacity = getOpacity() / 255.0f;
  for (const Particle& p : particles) {
    // Free movement: the particle stays where it was emitted in the world, whatever the system
    // did since; the system's scale and rotation still shape its offsets.
    AffineTransform t = nodeToWorld;
    // For a particle emitted at world x 100 and a system now at 130, this adds -30 and brings the
    // translation back to 100.
    t.tx += p.origin.x - origin.x;
    t.ty += p.origin.y - origin.y;
    float half = p.size / 2;
    float r = -degreesToRadians(p.rotation);
    // Half the size is folded into the sine and cosine, so the corner factors of -1 and 1 give a
    // turned square. Size 10 without rotation makes corner (1, -1) the offset (5, -5).
    float c = std::cos(r) * half, s = std::sin(r) * half;
    // Colours are clamped before the cast, because converting a float outside the range of uint8_t
    // is undefined.
    Color4B color =
        detail::premultipliedColor({static_cast<uint8_t>(std::clamp(p.color.r, 0.0f, 1.0f) * 255),
                                    static_cast<uint8_t>(std::clamp(p.color.g, 0.0f, 1.0f) * 255),
                                    static_cast<uint8_t>(std::clamp(p.color.b, 0.0f, 1.0f) * 255)},
                                   p.color.a * opacity);
    auto corner = [&](float dx, float dy, float u, float v) {
      Vec2 local = p.position + Vec2(dx * c - dy * s, dx * s + dy * c);
      return QuadVertex{t.apply(local), {u, v}, color};
    };
    quads_.push_back(
        {corner(-1, -1, 0, 1), corner(1, -1, 1, 1), corner(-1, 1, 0, 0), corner(1, 1, 1, 0)});
  }
  renderer.drawQuads(texture_.get(), quads_.data(), quads_.size(), blend_);
}

}  // namespace stagekit
