// The neutral face, the random pose and the chewing mouth of the activity monkeys.
#include "rig/CharacterRig.h"
#include "rig/RigFaceScript.h"
#include "rig/RigLayout.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Log.h"
#include "stagekit/Random.h"

using namespace stagekit;

namespace {

constexpr const char* kTag = "CharacterRig";

// The neutral face: the face script with every part back at rest, the resting mouth (16, 17)
// and the eyelids closing down to the idle loop's resting picture (2 to 5). The face plate
// goes back only on the doctor's monkey.
// clang-format off
const rig::PoseValues kNeutral{"NormalExpression", nullptr, true, rig::PlateStep::DoctorBack, 1, {{16, 17}}, 0.1f, 1, 0, 0, 0, {{2, 5}}, {{2, 5}}, 0.01f, 0, false, false};
// clang-format on
// The idle eyelid loop comes back this long after the neutral face.
constexpr float kEyelidResumeDelay = 0.8f;

// The random pose: the neutral face follows 0.6 s after the draw, unless a return is pending.
constexpr float kRandomReturnDelay = 0.6f;
constexpr uint32_t kRandomCases = 11;

// The pose of each draw 1 to 11 (null: no pose), on the care and doctor screens and on the
// dress-up screen, which shuts an eye on 9 and 10.
using Op = CharacterRig::Operation;
struct DrawnPose {
  Op careAndDoctor;
  Op dressUp;
};
constexpr DrawnPose kDrawnPoses[kRandomCases] = {
    {&CharacterRig::SadExpression, &CharacterRig::SadExpression},
    {&CharacterRig::HappyExpression, &CharacterRig::HappyExpression},
    {&CharacterRig::tiredExpression, &CharacterRig::tiredExpression},
    {&CharacterRig::HitExpression, &CharacterRig::HitExpression},
    {&CharacterRig::RightEyeExpression, &CharacterRig::RightEyeExpression},
    {&CharacterRig::LeftEyeExpression, &CharacterRig::LeftEyeExpression},
    {nullptr, nullptr},
    {&CharacterRig::ConfusedExpression, &CharacterRig::ConfusedExpression},
    {nullptr, &CharacterRig::RightEyeCloseExpression},
    {nullptr, &CharacterRig::LeftEyeCloseExpression},
    {&CharacterRig::WeiredExpression, &CharacterRig::WeiredExpression},
};

// The chewing mouth: 11 to 17 and 17 once more, 0.2 s a picture.
const rig::FrameRun kEatingRun{{11, 17}, {17, 17}};
constexpr float kEatingDelay = 0.2f;

}  // namespace

void CharacterRig::prepareFrames() {
  animations_.reserve(64);
  prepareIdleFrames();
  prepareIdleActions();
  if (kind_ == RigOwner::Home) return;
  prepareFrames(kNeutral);
  prepare(rig::pictureFamilies(kind_).lips, kEatingRun, kEatingDelay);
  preparePoseFrames();
  prepareFaceActions();
}

void CharacterRig::NormalExpression() {
  if (!hasFace("NormalExpression")) return;
  // A fresh countdown: a pending resume would otherwise keep its first due time.
  unschedule(&CharacterRig::fun_eyeResume);
  scheduleOnce(&CharacterRig::fun_eyeResume, kEyelidResumeDelay);
  playPose(kNeutral);
}

void CharacterRig::RandomExpression() {
  if (!hasFace("RandomExpression")) return;
  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();

  const int n = static_cast<int>(random32() % kRandomCases) + 1;
  SK_LOGD(kTag, "%d", n);
  const DrawnPose& drawn = kDrawnPoses[n - 1];
  if (Op pose = kind_ == RigOwner::DressUp ? drawn.dressUp : drawn.careAndDoctor) (this->*pose)();

  scheduleOnce(&CharacterRig::NormalExpression, kRandomReturnDelay);
}

void CharacterRig::EatingExpression() {
  if (!hasFace("EatingExpression")) return;
  // Nothing is stopped: a chewing run already on the mouth goes on beside the new one.
  eatingAnimation = frameAnimation(rig::pictureFamilies(kind_).lips, kEatingRun, kEatingDelay);
  mouth->runAction(keptFrames(mouthFrames_, eatingAnimation.get()));
}
