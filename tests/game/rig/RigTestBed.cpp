#include "RigTestBed.h"

#include "stagekit/AudioEngine.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace rigtest {

RigOwnerLayer* RigOwnerLayer::create(RigOwner kind) {
  return createAutoreleased<RigOwnerLayer>(kind);
}

bool RigOwnerLayer::init(RigOwner kind) {
  if (!Layer::init()) return false;
  monkey_.emplace(this, kind);
  monkey_->Character_Create();
  monkey_->Character_Position();
  return true;
}

RigTest::RigTest() : previousAudio_(AudioEngine::getInstance()) {
  AudioEngine::setInstance(&audio_);
}

RigTest::~RigTest() {
  AudioEngine::setInstance(previousAudio_);
}

CharacterRig& RigTest::build(RigOwner kind, Size window) {
  h_.director().setFrameSize(window.width, window.height);
  h_.director().setDesignResolutionSize(window.width, window.height, ResolutionPolicy::EXACT_FIT);
  owner_ = RigOwnerLayer::create(kind);
  h_.runScene(owner_);
  frames_ = 0;
  return owner_->monkey();
}

void RigTest::advanceFrames(int frames) {
  h_.advanceFrames(frames);
  frames_ += frames;
}

void RigTest::advance(float seconds) {
  advanceFrames(static_cast<int>(seconds * 60.0f + 0.5f));
}

std::string picture(const Node* node) {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  return sprite ? sprite->getPictureName() : std::string();
}

const char* ownerName(RigOwner owner) {
  switch (owner) {
    case RigOwner::Home:
      return "Home";
    case RigOwner::Care:
      return "Care";
    case RigOwner::Doctor:
      return "Doctor";
    case RigOwner::DressUp:
      return "DressUp";
  }
  return "UnknownOwner";
}

}  // namespace rigtest
