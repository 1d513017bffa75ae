#include <cmath>

#include "stagekit/Animation.h"
#include "stagekit/Log.h"
#include "stagekit/Sprite.h"

namespace stagekit {

namespace {
constexpr std::size_t kPictureNameRoom = 48;
}  // namespace

Animation* Animation::create() {
  return createAutoreleased<Animation>();
}

Animation* Animation::createWithFileNames(const std::vector<std::string>& names, float delayPerUnit,
                                          unsigned loops) {
  return createAutoreleased<Animation>(names, delayPerUnit, loops);
}

bool Animation::init(const std::vector<std::string>& names, float delayPerUnit, unsigned loops) {
  frames_ = names;
  setDelayPerUnit(delayPerUnit);
  setLoops(loops);
  return true;
}

void Animation::addSpriteFrameWithFile(const std::string& name) {
  frames_.push_back(name);
}

float Animation::getDuration() const {
  return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

Animate* Animate::create(Animation* animation) {
  return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
  if (!animation || animation->getFrames().empty()) {
    SK_LOGE("Action", "a frame animation needs at least one picture");
    return false;
  }
  animation_ = animation;
  // Room for the sprite's picture name taken at each start, so a kept frame action's first
  // start copies it without allocating (the names of the pack are shorter).
  originalPicture_.reserve(kPictureNameRoom);
  return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  lastFrame_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  // Assigned in place (no temporary copy), so a looping animation reuses the string's room.
  if (sprite) {
    originalPicture_ = sprite->getPictureName();
  } else {
    originalPicture_.clear();
  }
  update(0.0f);  // the first picture shows at once
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  const auto& frames = animation_->getFrames();
  const long perLoop = static_cast<long>(frames.size());
  const long total = perLoop * static_cast<long>(animation_->getLoops());
  // Frame k shows from k * delay on; the last one stays at t = 1.
  long index = total - 1;
  if (t < 1.0f) {
    const double at = static_cast<double>(t) * total;
    index = static_cast<long>(std::floor(at + kActionTimeEpsilon));
    if (index >= total) index = total - 1;
    if (index < 0) index = 0;
  }
  // Switch only when a frame boundary is crossed, so a racing animation's picture stays until
  // this one reaches its next frame.
  if (index == lastFrame_) return;
  lastFrame_ = index;
  sprite->setTexture(frames[static_cast<std::size_t>(index % perLoop)]);
}

void Animate::stop() {
  if (animation_->getRestoreOriginalFrame() && !originalPicture_.empty()) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(originalPicture_);
  }
  ActionInterval::stop();
}

Animate* Animate::clone() const {
  return Animate::create(animation_.get());
}

}  // namespace stagekit
