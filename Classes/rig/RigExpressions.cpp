// The neutral face, the random pose and the chewing mouth of the activity monkeys.
#include "rig/CharacterRig.h"
#include "rig/RigLayout.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Log.h"
#include "stagekit/Random.h"

using namespace stagekit;

namespace {

constexpr const char* kTag = "CharacterRig";

// The neutral face.
constexpr float kEyelidResumeDelay = 0.8f;
const rig::FrameRun kNeutralMouthRun{{16, 17}};
constexpr float kNeutralMouthDelay = 0.1f;
constexpr float kNeutralEarTime = 0.2f;
constexpr float kNeutralNoseTime = 0.1f;
constexpr float kNeutralWhiteTime = 0.1f;
const rig::FrameRun kNeutralLidRun{{2, 5}};
constexpr float kNeutralLidDelay = 0.01f;

// The random pose: the neutral face follows 0.6 s after the draw, unless a return is pending.
constexpr float kRandomReturnDelay = 0.6f;
constexpr uint32_t kRandomCases = 11;

// The chewing mouth: 11 to 17 and 17 once more, 0.2 s a picture.
const rig::FrameRun kEatingRun{{11, 17}, {17, 17}};
constexpr float kEatingDelay = 0.2f;

using Op = CharacterRig::Operation;
// Pose of each draw 1 to 11 (null: no pose); the dress-up monkey shuts an eye on 9 and 10.
constexpr Op kCarePoses[kRandomCases] = {
    &CharacterRig::SadExpression,
    &CharacterRig::HappyExpression,
    &CharacterRig::tiredExpression,
    &CharacterRig::HitExpression,
    &CharacterRig::RightEyeExpression,
    &CharacterRig::LeftEyeExpression,
    nullptr,
    &CharacterRig::ConfusedExpression,
    nullptr,
    nullptr,
    &CharacterRig::WeiredExpression,
};
constexpr Op kDressUpPoses[kRandomCases] = {
    &CharacterRig::SadExpression,
    &CharacterRig::HappyExpression,
    &CharacterRig::tiredExpression,
    &CharacterRig::HitExpression,
    &CharacterRig::RightEyeExpression,
    &CharacterRig::LeftEyeExpression,
    nullptr,
    &CharacterRig::ConfusedExpression,
    &CharacterRig::RightEyeCloseExpression,
    &CharacterRig::LeftEyeCloseExpression,
    &CharacterRig::WeiredExpression,
};

}  // namespace

void CharacterRig::NormalExpression() {
  if (!hasFace("NormalExpression")) return;
  unschedule(&CharacterRig::fun_eyeResume);
  scheduleOnce(&CharacterRig::fun_eyeResume, kEyelidResumeDelay);

  mouth->stopAllActions();
  mouth->setScale(f_.sx, f_.sy);
  mouth->setPosition(rest(17));
  mouth->runAction(lipFrames(kNeutralMouthRun, kNeutralMouthDelay));

  // Only the doctor's monkey gets its face plate back; its running actions go on.
  if (kind_ == RigOwner::Doctor) facePlate->setScale(f_.s);

  leftEar->stopAllActions();
  leftEar->runAction(EaseBackInOut::create(MoveTo::create(kNeutralEarTime, rest(5))));
  rightEar->stopAllActions();
  rightEar->runAction(EaseBackInOut::create(MoveTo::create(kNeutralEarTime, rest(6))));

  nose->stopAllActions();
  nose->runAction(MoveTo::create(kNeutralNoseTime, rest(4)));

  leftEyeWhite->stopAllActions();
  rightEyeWhite->stopAllActions();
  leftEyeWhite->runAction(ScaleTo::create(kNeutralWhiteTime, f_.sx, f_.sy));
  rightEyeWhite->runAction(ScaleTo::create(kNeutralWhiteTime, f_.sx, f_.sy));
  leftEyeWhite->setPosition(rest(9));
  rightEyeWhite->setPosition(rest(10));

  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();
  leftEyelid->setPosition(rest(11));
  rightEyelid->setPosition(rest(12));
  leftEyelid->runAction(lidFrames(true, kNeutralLidRun, kNeutralLidDelay));
  rightEyelid->runAction(lidFrames(false, kNeutralLidRun, kNeutralLidDelay));

  leftPupil->stopAllActions();
  rightPupil->stopAllActions();
  leftPupil->setScale(f_.s);
  rightPupil->setScale(f_.s);
  leftPupil->setPosition(rest(7));
  rightPupil->setPosition(rest(8));
}

void CharacterRig::RandomExpression() {
  if (!hasFace("RandomExpression")) return;
  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();

  const int n = static_cast<int>(random32() % kRandomCases) + 1;
  SK_LOGD(kTag, "%d", n);
  const Op* poses = kind_ == RigOwner::DressUp ? kDressUpPoses : kCarePoses;
  if (Op pose = poses[n - 1]) (this->*pose)();

  scheduleOnce(&CharacterRig::NormalExpression, kRandomReturnDelay);
}

void CharacterRig::EatingExpression() {
  if (!hasFace("EatingExpression")) return;
  // Nothing is stopped: a chewing run already on the mouth goes on beside the new one.
  eatingAnimation =
      rig::makeFrameAnimation(rig::pictureFamilies(kind_).lips, kEatingRun, kEatingDelay);
  mouth->runAction(Animate::create(eatingAnimation.get()));
}
