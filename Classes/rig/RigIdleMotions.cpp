// The monkey's idle life: the eyelid loop, the blink, the sway, the hop and the eye-follow.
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

}  // namespace

void CharacterRig::startEyelidLoop() {
  if (!leftEyelid || !rightEyelid) return;
  leftLidLoop =
      rig::makeFrameAnimation(rig::pictureFamilies(kind_).leftEyelid, kLidLoopRun, kLidLoopDelay);
  leftEyelid->runAction(RepeatForever::create(Sequence::create(
      Animate::create(leftLidLoop.get()), DelayTime::create(kLidLoopRest), nullptr)));
  rightLidLoop =
      rig::makeFrameAnimation(rig::pictureFamilies(kind_).rightEyelid, kLidLoopRun, kLidLoopDelay);
  rightEyelid->runAction(RepeatForever::create(Sequence::create(
      Animate::create(rightLidLoop.get()), DelayTime::create(kLidLoopRest), nullptr)));
}

void CharacterRig::fun_eyeResume() {
  if (!leftEyelid || !rightEyelid) return;
  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();
  startEyelidLoop();
}

void CharacterRig::ExpressionEyeBlinking() {
  if (!leftEyelid || !rightEyelid) return;
  blinkCloseL = lidAnimation(true, kBlinkCloseRun, kBlinkDelay);
  blinkOpenL = lidAnimation(true, kBlinkOpenRun, kBlinkDelay);
  blinkCloseR = lidAnimation(false, kBlinkCloseRun, kBlinkDelay);
  blinkOpenR = lidAnimation(false, kBlinkOpenRun, kBlinkDelay);
  // Nothing is stopped: the blink races the idle loop and any pose pictures on the same lid.
  leftEyelid->runAction(Sequence::create(Animate::create(blinkCloseL.get()),
                                         Animate::create(blinkOpenL.get()), nullptr));
  rightEyelid->runAction(Sequence::create(Animate::create(blinkCloseR.get()),
                                          Animate::create(blinkOpenR.get()), nullptr));
  if (kind_ == RigOwner::Home && mouth) {
    mouth->runAction(
        JumpTo::create(kMouthHopTime, mouth->getPosition(), kMouthHopHeight * f_.sy, 1));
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
  auto hop = [this](Node* node, Vec2 designRest) {
    if (node) {
      node->runAction(JumpTo::create(layout::kHopTime, f_.point(designRest.x, designRest.y),
                                     layout::kHopHeight, layout::kHopJumps));
    }
  };
  if (kind_ == RigOwner::Home) {
    hop(rigRoot, layout::kHomeRootRest);
    hop(homeTitle_.get(), layout::kHomeTitleRest);
    hop(homePlayButton_.get(), layout::kHomePlayRest);
  } else {
    hop(rigRoot, Vec2::ZERO);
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
