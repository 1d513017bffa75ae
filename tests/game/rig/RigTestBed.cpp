/*
 * Puts one rig on a running layer: build() must come first, since monkey() dereferences the owner
 * it sets and now() counts from the time it records.
 */
#include "game/rig/RigTestBed.h"

#include "stagekit/AudioEngine.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace rigtest {

RigOwnerLayer* RigOwnerLayer::create(RigOwner kind) {
  return createAutoreleased<RigOwnerLayer>(kind);
}

bool RigOwnerLayer::init(RigOwner kind) {
  if (!Layer::init()) return false;
  // Emplaced only once the base init succeeds; until then monkey_ is empty.
  monkey_.emplace(this, kind);
  monkey_->Character_Create();
  monkey_->Character_Position();
  return true;
}

CharacterRig& RigTest::build(RigOwner kind, Size window) {
  h_.setWindow(window);
  owner_ = RigOwnerLayer::create(kind);
  h_.runScene(owner_);
  // Read after runScene, so now() leaves out any clock time spent before this point.
  startedAt_ = h_.elapsed();
  return owner_->monkey();
}

void RigTest::advanceFrames(int frames) {
  h_.advanceFrames(frames);
}

void RigTest::advance(float seconds) {
  h_.advanceSeconds(seconds);
}

std::string picture(const Node* node) {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  // A null node and a node that is not a Sprite both give an empty string.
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
