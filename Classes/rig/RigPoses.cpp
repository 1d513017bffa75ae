// The ten facial poses of the activity monkeys: each gives the face parts new pictures, scales
// and places, plays its voice and arms its return timer. The numbers of every pose stand in the
// two tables below.
#include "rig/CharacterRig.h"
#include "rig/RigLayout.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Random.h"

using namespace stagekit;

namespace rig {

// A pose that follows the common script. Offsets are design points times SY, upwards positive.
struct PoseValues {
  const char* name;
  const char* voice;  // null: silent
  // The happy pose stops only the eye whites and the eyelids; the others stop every part they
  // change.
  bool stopsEveryPart;
  float facePlate;  // times S
  FrameRun mouthRun;
  float mouthDelay;
  float mouthScale;  // times SX and SY
  float mouthRaise;  // above entry 17
  float ears;
  float nose;
  FrameRun leftLids, rightLids;
  float lidDelay;
  float pupils;       // vertical offset from rest
  bool confusedWalk;  // the pupils walk instead of being placed
  bool returns;       // NormalExpression after 1.0 s
};

// A pupil offset of the look-around poses: x times SX or SY (as listed), y times SY.
struct PupilOffset {
  float x;
  bool xBySX;
  float y;
};

struct LookAroundValues {
  const char* name;
  float facePlateTime;
  float earTime;
  float noseTime;
  float leftWhiteDrop, rightWhiteDrop;  // below entries 9 and 10, times SY
  float pupilScale;                     // times S
  float mouthDrop;                      // variant 1: below entry 17, times SY
  struct Variant {
    FrameRun leftLids, rightLids;
    PupilOffset leftPupil, rightPupil;
  };
  Variant variants[3];
  bool looksBack;  // LeftEyeExpression after 1.2 s instead of NormalExpression after 1.0 s
};

}  // namespace rig

namespace {

using rig::FrameRun;
using rig::LookAroundValues;
using rig::PoseValues;

constexpr float kPoseFaceTime = 0.1f;
constexpr float kEarTime = 0.2f;
constexpr float kNoseTime = 0.1f;
constexpr float kWhiteTime = 0.1f;
constexpr float kReturnDelay = 1.0f;
constexpr float kLookBackDelay = 1.2f;

// The confused walk: six steps of 0.2 s from rest, (x times SX, y times SY).
constexpr float kWalkStepTime = 0.2f;
constexpr Vec2 kConfusedWalk[] = {{-13, -12}, {-13, -7}, {-10, -15}, {13, -13}, {-14, -1}, {0, 0}};

// The look-around poses.
constexpr const char* kLookVoice = "Looking Left & Right (2).m4a";
constexpr float kLookFacePlate = 1.05f;
constexpr float kLookEarRaise = 2;
constexpr float kLookNoseDrop = 2;
const FrameRun kLookMouthRun{{5, 5}};
constexpr float kLookMouthDelay = 0.1f;
constexpr float kLookLidDelay = 0.05f;
constexpr float kLookPupilTime = 0.1f;

const PoseValues kHappy{
    "HappyExpression", "Happy (3).m4a", false, 1.05f, {{15, 17}}, 0.05f, 0.9f, 5, 5, 3,
    {{5, 1}},          {{5, 1}},        0.01f, 0,     false,      true};
const PoseValues kSad{"SadExpression", "SAD.m4a", true,  1.015f, {{5, 5}}, 0.1f, 1, 0, -5, 0,
                      {{1, 6}},        {{1, 6}},  0.01f, -7,     false,    false};
const PoseValues kTired{
    "tiredExpression",  "tired.m4a",        true,  0.995f, {{7, 10}}, 0.05f, 1, 0, -5, 0,
    {{6, 10}, {10, 5}}, {{6, 10}, {10, 5}}, 0.03f, -7,     false,     true};
const PoseValues kHit{"HitExpression", nullptr,    true,  0.995f, {{12, 13}}, 0.1f, 1, 0, -10, 0,
                      {{13, 15}},      {{13, 15}}, 0.01f, 0,      false,      true};
const PoseValues kConfused{
    "ConfusedExpression", "Confuse (1).m4a", true,  0.995f, {{11, 11}}, 0.1f, 1, 0, 0, 0,
    {{16, 16}},           {{16, 16}},        0.01f, 0,      true,       true};
const PoseValues kLeftEyeClose{"LeftEyeCloseExpression",
                               nullptr,
                               true,
                               0.995f,
                               {{12, 12}},
                               0.1f,
                               1,
                               0,
                               -10,
                               -3,
                               {{5, 1}},
                               {{13, 15}},
                               0.01f,
                               0,
                               false,
                               true};
const PoseValues kRightEyeClose{"RightEyeCloseExpression",
                                nullptr,
                                true,
                                0.995f,
                                {{12, 12}},
                                0.1f,
                                1,
                                0,
                                -10,
                                -3,
                                {{13, 15}},
                                {{5, 1}},
                                0.01f,
                                0,
                                false,
                                true};
const PoseValues kWeired{
    "WeiredExpression", "weird.m4a", true,  0.995f, {{11, 13}}, 0.1f, 1, 0, -7, 0,
    {{15, 15}},         {{15, 15}},  0.01f, -10,    false,      false};

const LookAroundValues kLeftEye{"LeftEyeExpression",
                                0.2f,
                                0.25f,
                                0.2f,
                                2,
                                2,
                                1.0f,
                                4,
                                {{{{1, 1}}, {{1, 1}}, {-10, false, 3}, {-10, false, 3}},
                                 {{{10, 5}}, {{10, 5}}, {-7, false, 7}, {-7, false, 7}},
                                 {{{5, 1}}, {{5, 3}}, {-7, true, -7}, {-7, true, -7}}},
                                false};
const LookAroundValues kRightEye{"RightEyeExpression",
                                 0.25f,
                                 0.2f,
                                 0.1f,
                                 2,
                                 1,
                                 0.9f,
                                 10,
                                 {{{{1, 1}}, {{1, 1}}, {10, false, 4}, {10, false, 3}},
                                  {{{10, 5}}, {{10, 5}}, {12, false, -7}, {12, false, -7}},
                                  {{{5, 1}}, {{5, 3}}, {12, true, 0}, {12, true, 0}}},
                                 true};

}  // namespace

void CharacterRig::playVoice(const char* voice) {
  if (voice) AudioEngine::getInstance()->playEffect(voice, false, 1.0f, 0.0f, 1.0f);
}

void CharacterRig::playPose(const PoseValues& pose, bool armReturn) {
  if (!hasFace(pose.name)) return;
  const float SX = f_.sx, SY = f_.sy, S = f_.s;
  playVoice(pose.voice);

  if (pose.stopsEveryPart) facePlate->stopAllActions();
  facePlate->runAction(ScaleTo::create(kPoseFaceTime, pose.facePlate * S));

  if (pose.stopsEveryPart) mouth->stopAllActions();
  mouth->setScale(pose.mouthScale * SX, pose.mouthScale * SY);
  mouth->setPosition(rest(17) + Vec2(0, pose.mouthRaise * SY));
  mouth->runAction(lipFrames(pose.mouthRun, pose.mouthDelay));

  struct EarRest {
    Sprite* ear;
    int entry;
  };
  for (EarRest e : {EarRest{leftEar, 5}, EarRest{rightEar, 6}}) {
    if (pose.stopsEveryPart) e.ear->stopAllActions();
    e.ear->runAction(
        EaseBackInOut::create(MoveTo::create(kEarTime, rest(e.entry) + Vec2(0, pose.ears * SY))));
  }

  if (pose.stopsEveryPart) nose->stopAllActions();
  nose->runAction(MoveTo::create(kNoseTime, rest(4) + Vec2(0, pose.nose * SY)));

  leftEyeWhite->stopAllActions();
  rightEyeWhite->stopAllActions();
  leftEyeWhite->runAction(ScaleTo::create(kWhiteTime, SX, SY));
  rightEyeWhite->runAction(ScaleTo::create(kWhiteTime, SX, SY));
  leftEyeWhite->setPosition(rest(9));
  rightEyeWhite->setPosition(rest(10));

  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();
  leftEyelid->setPosition(rest(11));
  rightEyelid->setPosition(rest(12));
  leftEyelid->runAction(lidFrames(true, pose.leftLids, pose.lidDelay));
  rightEyelid->runAction(lidFrames(false, pose.rightLids, pose.lidDelay));

  struct PupilRest {
    Sprite* pupil;
    int entry;
  };
  for (PupilRest p : {PupilRest{leftPupil, 7}, PupilRest{rightPupil, 8}}) {
    if (pose.stopsEveryPart) p.pupil->stopAllActions();
    p.pupil->setScale(S);
    if (pose.confusedWalk) {
      std::vector<FiniteTimeAction*> walk;
      for (Vec2 step : kConfusedWalk) {
        walk.push_back(
            MoveTo::create(kWalkStepTime, rest(p.entry) + Vec2(step.x * SX, step.y * SY)));
      }
      p.pupil->runAction(Sequence::createWithVector(walk));
    } else {
      p.pupil->setPosition(rest(p.entry) + Vec2(0, pose.pupils * SY));
    }
  }

  if (pose.returns && armReturn) scheduleOnce(&CharacterRig::NormalExpression, kReturnDelay);
}

void CharacterRig::playLookAround(const LookAroundValues& look) {
  if (!hasFace(look.name)) return;
  const float SX = f_.sx, SY = f_.sy, S = f_.s;
  playVoice(kLookVoice);

  facePlate->stopAllActions();
  facePlate->runAction(ScaleTo::create(look.facePlateTime, kLookFacePlate * S));

  leftEar->stopAllActions();
  leftEar->runAction(
      EaseBackInOut::create(MoveTo::create(look.earTime, rest(5) + Vec2(0, kLookEarRaise * SY))));
  rightEar->stopAllActions();
  rightEar->runAction(
      EaseBackInOut::create(MoveTo::create(look.earTime, rest(6) + Vec2(0, kLookEarRaise * SY))));

  nose->stopAllActions();
  nose->runAction(MoveTo::create(look.noseTime, rest(4) - Vec2(0, kLookNoseDrop * SY)));

  leftEyeWhite->stopAllActions();
  rightEyeWhite->stopAllActions();
  leftEyeWhite->runAction(ScaleTo::create(kWhiteTime, SX, SY));
  rightEyeWhite->runAction(ScaleTo::create(kWhiteTime, SX, SY));
  leftEyeWhite->setPosition(rest(9) - Vec2(0, look.leftWhiteDrop * SY));
  rightEyeWhite->setPosition(rest(10) - Vec2(0, look.rightWhiteDrop * SY));

  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();
  leftEyelid->setPosition(rest(11));
  rightEyelid->setPosition(rest(12));

  const int v = static_cast<int>(random32() % 3) + 1;
  const LookAroundValues::Variant& variant = look.variants[v - 1];
  if (v == 1) {
    mouth->stopAllActions();
    mouth->setScale(SX, SY);
    mouth->setPosition(rest(17) - Vec2(0, look.mouthDrop * SY));
    mouth->runAction(lipFrames(kLookMouthRun, kLookMouthDelay));
  }
  leftEyelid->runAction(lidFrames(true, variant.leftLids, kLookLidDelay));
  rightEyelid->runAction(lidFrames(false, variant.rightLids, kLookLidDelay));

  auto offset = [&](const rig::PupilOffset& o) {
    return Vec2(o.x * (o.xBySX ? SX : SY), o.y * SY);
  };
  leftPupil->stopAllActions();
  rightPupil->stopAllActions();
  leftPupil->setScale(look.pupilScale * S);
  rightPupil->setScale(look.pupilScale * S);
  leftPupil->runAction(MoveTo::create(kLookPupilTime, rest(7) + offset(variant.leftPupil)));
  rightPupil->runAction(MoveTo::create(kLookPupilTime, rest(8) + offset(variant.rightPupil)));

  if (look.looksBack) {
    scheduleOnce(&CharacterRig::LeftEyeExpression, kLookBackDelay);
  } else {
    scheduleOnce(&CharacterRig::NormalExpression, kReturnDelay);
  }
}

void CharacterRig::HappyExpression() {
  playPose(kHappy);
}
void CharacterRig::SadExpression() {
  playPose(kSad);
}
void CharacterRig::tiredExpression() {
  playPose(kTired);
}
void CharacterRig::HitExpression() {
  playPose(kHit);
}
void CharacterRig::ConfusedExpression() {
  playPose(kConfused);
}
void CharacterRig::LeftEyeCloseExpression() {
  // The doctor's monkey keeps its eye shut: its screen brings the sad face 0.5 s later itself.
  playPose(kLeftEyeClose, kind_ != RigOwner::Doctor);
}
void CharacterRig::RightEyeCloseExpression() {
  playPose(kRightEyeClose);
}
void CharacterRig::WeiredExpression() {
  playPose(kWeired);
}
void CharacterRig::LeftEyeExpression() {
  playLookAround(kLeftEye);
}
void CharacterRig::RightEyeExpression() {
  playLookAround(kRightEye);
}
