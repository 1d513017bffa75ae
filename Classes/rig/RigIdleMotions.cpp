// The monkey's idle life: the eyelid loop, the blink, the sway, the hop and the eye-follow.
#include <algorithm>

#include "rig/CharacterRig.h"
#include "rig/RigLayout.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Director.h"

using namespace stagekit;
namespace layout = rig::layout;

namespace {

// The idle loop: half-closed lids (5) down to closed (10) and back, 0.1 s a picture, then 3 s
// of rest; one cycle is 4.1 s.
const rig::FrameRun kLidLoopRun{{5, 10}, {9, 5}};
constexpr float kLidLoopDelay = 0.1f;
constexpr float kLidLoopRest = 3.0f;
// The blink: open (1) to closed (10) and back to open, 0.1 s a picture, 1.9 s in all.
const rig::FrameRun kBlinkCloseRun{{1, 10}};
const rig::FrameRun kBlinkOpenRun{{9, 1}};
constexpr float kBlinkDelay = 0.1f;
// The home monkey's mouth hops once in place while it blinks.
constexpr float kMouthHopTime = 0.5f;
constexpr float kMouthHopHeight = 5;
// The sway: 2 s to each side.
constexpr float kSwayHalfTime = 2.0f;

// Runs a kept action on the node again: the first one that is not running (an action runs on
// one node at a time), or a new one from `make` in the first empty place (or in place of the
// first when both run, as when a hop is asked for before the last one has landed).
template <class Make>
void runKept(Node* node, CharacterRig::KeptActions& kept, Make make) {
  for (RefPtr<Action>& action : kept) {
    if (action && !action->getTarget()) {
      node->runAction(action.get());
      return;
    }
  }
  auto empty = std::find_if(kept.begin(), kept.end(), [](const auto& a) { return !a; });
  RefPtr<Action>& place = empty != kept.end() ? *empty : kept.front();
  place = make();
  node->runAction(place.get());
}

// Fills the empty places of a kept pair with actions from `make`.
template <class Make>
void fillKept(CharacterRig::KeptActions& kept, Make make) {
  for (RefPtr<Action>& place : kept) {
    if (!place) place = make();
  }
}

}  // namespace

Action* CharacterRig::makeLidLoop(bool left) const {
  Animation* loop = left ? leftLidLoop.get() : rightLidLoop.get();
  return RepeatForever::create(
      Sequence::create(Animate::create(loop), DelayTime::create(kLidLoopRest), nullptr));
}

Action* CharacterRig::makeBlink(bool left) const {
  Animation* close = left ? blinkCloseL.get() : blinkCloseR.get();
  Animation* open = left ? blinkOpenL.get() : blinkOpenR.get();
  return Sequence::create(Animate::create(close), Animate::create(open), nullptr);
}

Action* CharacterRig::makeHop(Vec2 designRest) const {
  return JumpTo::create(layout::kHopTime, f_.point(designRest.x, designRest.y), layout::kHopHeight,
                        layout::kHopJumps);
}

void CharacterRig::findIdleAnimations() {
  if (kind_ != RigOwner::Home) {  // the home monkey has no eyelid loop
    leftLidLoop = lidAnimation(true, kLidLoopRun, kLidLoopDelay);
    rightLidLoop = lidAnimation(false, kLidLoopRun, kLidLoopDelay);
  }
  blinkCloseL = lidAnimation(true, kBlinkCloseRun, kBlinkDelay);
  blinkOpenL = lidAnimation(true, kBlinkOpenRun, kBlinkDelay);
  blinkCloseR = lidAnimation(false, kBlinkCloseRun, kBlinkDelay);
  blinkOpenR = lidAnimation(false, kBlinkOpenRun, kBlinkDelay);
}

void CharacterRig::prepareIdleActions() {
  findIdleAnimations();
  if (kind_ != RigOwner::Home) {
    fillKept(lidLoopL_, [this] { return makeLidLoop(true); });
    fillKept(lidLoopR_, [this] { return makeLidLoop(false); });
  }
  fillKept(blinkL_, [this] { return makeBlink(true); });
  fillKept(blinkR_, [this] { return makeBlink(false); });
  const bool home = kind_ == RigOwner::Home;
  const Vec2 rests[] = {home ? layout::kHomeRootRest : Vec2::ZERO, layout::kHomeTitleRest,
                        layout::kHomePlayRest};
  for (std::size_t i = 0; i < (home ? hops_.size() : 1); ++i) {
    fillKept(hops_[i], [&] { return makeHop(rests[i]); });
  }
}

void CharacterRig::prepareIdleFrames() {
  const rig::PictureFamilies families = rig::pictureFamilies(kind_);
  for (const char* lid : {families.leftEyelid, families.rightEyelid}) {
    prepare(lid, kBlinkCloseRun, kBlinkDelay);
    prepare(lid, kBlinkOpenRun, kBlinkDelay);
    if (kind_ != RigOwner::Home) prepare(lid, kLidLoopRun, kLidLoopDelay);
  }
}

void CharacterRig::startEyelidLoop() {
  if (!leftEyelid || !rightEyelid) return;
  findIdleAnimations();
  runKept(leftEyelid, lidLoopL_, [this] { return makeLidLoop(true); });
  runKept(rightEyelid, lidLoopR_, [this] { return makeLidLoop(false); });
}

void CharacterRig::fun_eyeResume() {
  if (!leftEyelid || !rightEyelid) return;
  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();
  startEyelidLoop();
}

void CharacterRig::ExpressionEyeBlinking() {
  if (!leftEyelid || !rightEyelid) return;
  findIdleAnimations();
  // Nothing is stopped: the blink races the idle loop and any pose pictures on the same lid.
  runKept(leftEyelid, blinkL_, [this] { return makeBlink(true); });
  runKept(rightEyelid, blinkR_, [this] { return makeBlink(false); });
  if (kind_ == RigOwner::Home && mouth) {
    const Vec2 at = mouth->getPosition();
    if (at != mouthHopAt_) mouthHop_ = {};  // lands where the mouth is now
    mouthHopAt_ = at;
    runKept(mouth, mouthHop_,
            [&] { return JumpTo::create(kMouthHopTime, at, kMouthHopHeight * f_.sy, 1); });
  }
}

void CharacterRig::sway(Sprite* part, float firstAngle, float secondAngle) {
  if (!part) return;
  part->runAction(RepeatForever::create(
      Sequence::create(RotateTo::create(kSwayHalfTime, firstAngle),
                       RotateTo::create(kSwayHalfTime, secondAngle), nullptr)));
}

void CharacterRig::jumpMonkey() {
  if (!rigRoot) return;
  // Nothing is stopped first: the jump lasts the timer's whole period, so hops follow each
  // other without a pause and each lands on the resting place.
  auto hop = [this](Node* node, Vec2 designRest, KeptActions& kept) {
    if (node) {
      runKept(node, kept, [&] { return makeHop(designRest); });
    }
  };
  if (kind_ == RigOwner::Home) {
    hop(rigRoot, layout::kHomeRootRest, hops_[0]);
    hop(homeTitle_.get(), layout::kHomeTitleRest, hops_[1]);
    hop(homePlayButton_.get(), layout::kHomePlayRest, hops_[2]);
  } else {
    hop(rigRoot, Vec2::ZERO, hops_[0]);
  }
}

void CharacterRig::followTouch() {
  if (!leftPupil || !rightPupil) return;
  const Size window = Director::getInstance() ? Director::getInstance()->getWinSize() : Size{};
  const Vec2 gazeCentre{window.width / 2, window.height / 2 + layout::kGazeCentreRaise * f_.sy};
  const Vec2 offset = (touchPoint - gazeCentre) * layout::kFollowShare;
  leftPupil->setPosition(restPositions[7] + offset);
  rightPupil->setPosition(restPositions[8] + offset);
}

void CharacterRig::resetPupils() {
  if (!leftPupil || !rightPupil) return;
  leftPupil->setPosition(restPositions[7]);
  rightPupil->setPosition(restPositions[8]);
}
