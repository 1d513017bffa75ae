// The face script that the neutral face and the ten poses share: one step per face part, run
// in the same order within one call so that every action starts in the same frame.
#include <cstring>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "rig/CharacterRig.h"
#include "rig/RigFaceScript.h"
#include "rig/RigLayout.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Random.h"

using namespace stagekit;

namespace {

constexpr float kPoseFaceTime = 0.1f;
constexpr float kEarTime = 0.2f;
constexpr float kNoseTime = 0.1f;
constexpr float kWhiteTime = 0.1f;
// Counted from the pose call. A request made while a return is already pending keeps the first due
// time, so a second pose 0.7 s after the first is followed by the neutral face 0.3 s later.
constexpr float kReturnDelay = 1.0f;
constexpr float kLookBackDelay = 1.2f;

// The confused walk: six steps of 0.2 s from rest, (x times SX, y times SY).
constexpr float kWalkStepTime = 0.2f;
// Each pair is measured from the rest place, not from the step before: the second step only lifts
// the pupil by 5, from -12 to -7. The closing {0, 0} brings it back to rest after 1.2 s.
constexpr Vec2 kConfusedWalk[] = {{-13, -12}, {-13, -7}, {-10, -15}, {13, -13}, {-14, -1}, {0, 0}};

// The look-around poses.
constexpr const char* kLookVoice = "Looking Left & Right (2).m4a";
constexpr float kLookFacePlate = 1.05f;
constexpr float kLookEarRaise = 2;
// Given as a positive drop and negated at the call, since noseTo counts upwards.
constexpr float kLookNoseDrop = 2;
const rig::FrameRun kLookMouthRun{{5, 5}};
constexpr float kLookMouthDelay = 0.1f;
constexpr float kLookLidDelay = 0.05f;
constexpr float kLookPupilTime = 0.1f;

}  // namespace

// --- One step per part ---------------------------------------------------------------------------

void CharacterRig::playVoice(const char* voice) {
  if (!voice) return;
  AudioEngine* audio = AudioEngine::getInstance();
  // The search goes on after a free slot is noted, because the same voice may stand in a later
  // one. A voice still playing is not started again; a finished one takes its own slot back.
  PlayedVoice* slot = nullptr;
  for (PlayedVoice& played : voices_) {
    if (played.name && std::strcmp(played.name, voice) == 0) {
      if (audio->isEffectPlaying(played.id)) return;
      slot = &played;
      break;
    }
    if (!slot && (!played.name || !audio->isEffectPlaying(played.id))) slot = &played;
  }
  const unsigned id = audio->playEffect(voice, false, 1.0f, 0.0f, 1.0f);
  // The slot keeps the pointer, not a copy of the text, so voice names must outlive the rig, as
  // string literals do.
  if (slot) *slot = {voice, id};
}

// The factory's values are placeholders; init sets the real time and target before each run. The
// plate scales evenly by S, unlike the mouth and eye whites, which use SX and SY.
void CharacterRig::facePlateTo(float factor, float time, bool stop) {
  if (stop) facePlate->stopAllActions();
  ScaleTo* scale = plateScales_.take([] { return ScaleTo::create(0, 1); });
  scale->init(time, factor * f_.s, factor * f_.s);
  facePlate->runAction(scale);
}

// Scale and place change at once and only the pictures take time. The raise is counted from entry
// 17, not from the present place, so repeated poses do not add up.
void CharacterRig::mouthTo(float scale, float raise, const rig::FrameRun& run, float delay,
                           bool stop) {
  if (stop) mouth->stopAllActions();
  mouth->setScale(scale * f_.sx, scale * f_.sy);
  mouth->setPosition(rest(17) + Vec2(0, raise * f_.sy));
  mouth->runAction(lipFrames(run, delay));
}

void CharacterRig::earsTo(float raise, float time, bool stop) {
  for (int side = 0; side < 2; ++side) {
    Sprite* ear = side == 0 ? leftEar : rightEar;
    if (stop) ear->stopAllActions();
    EaseBackInOut* move = earMoves_[static_cast<std::size_t>(side)].take(
        [] { return EaseBackInOut::create(MoveTo::create(0, Vec2::ZERO)); });
    // The move inside the ease is aimed first and then handed back through init, so the ease is
    // set up from a move that already has its new time and target.
    auto* inner = static_cast<MoveTo*>(move->getInnerAction());
    inner->init(time, rest(5 + side) + Vec2(0, raise * f_.sy));
    move->init(inner);
    ear->runAction(move);
  }
}

void CharacterRig::noseTo(float raise, float time, bool stop) {
  if (stop) nose->stopAllActions();
  MoveTo* move = noseMoves_.take([] { return MoveTo::create(0, Vec2::ZERO); });
  move->init(time, rest(4) + Vec2(0, raise * f_.sy));
  nose->runAction(move);
}

// There is no stop flag here: the whites are stopped for every pose. The drops are positive
// downwards, hence the subtraction; the place is set at once while the scale takes 0.1 s.
void CharacterRig::whitesToRest(float leftDrop, float rightDrop) {
  leftEyeWhite->stopAllActions();
  rightEyeWhite->stopAllActions();
  for (int side = 0; side < 2; ++side) {
    ScaleTo* scale =
        whiteScales_[static_cast<std::size_t>(side)].take([] { return ScaleTo::create(0, 1); });
    scale->init(kWhiteTime, f_.sx, f_.sy);
    (side == 0 ? leftEyeWhite : rightEyeWhite)->runAction(scale);
  }
  leftEyeWhite->setPosition(rest(9) - Vec2(0, leftDrop * f_.sy));
  rightEyeWhite->setPosition(rest(10) - Vec2(0, rightDrop * f_.sy));
}

// Must come before runEyelids, which stops nothing itself. This also ends the idle eyelid loop,
// which NormalExpression brings back through fun_eyeResume.
void CharacterRig::eyelidsToRest() {
  leftEyelid->stopAllActions();
  rightEyelid->stopAllActions();
  leftEyelid->setPosition(rest(11));
  rightEyelid->setPosition(rest(12));
}

void CharacterRig::runEyelids(const rig::FrameRun& left, const rig::FrameRun& right, float delay) {
  leftEyelid->runAction(lidFrames(true, left, delay));
  rightEyelid->runAction(lidFrames(false, right, delay));
}

// --- Built ahead -------------------------------------------------------------------------------

void CharacterRig::prepareFrames(const rig::PoseValues& pose) {
  // These must be the same runs and delays that playPose passes on, or the pictures prepared here
  // are not the ones the pose asks for.
  const rig::PictureFamilies families = rig::pictureFamilies(kind_);
  prepare(families.lips, pose.mouthRun, pose.mouthDelay);
  prepare(families.leftEyelid, pose.leftLids, pose.lidDelay);
  prepare(families.rightEyelid, pose.rightLids, pose.lidDelay);
}

void CharacterRig::prepareFrames(const rig::LookAroundValues& look) {
  const rig::PictureFamilies families = rig::pictureFamilies(kind_);
  prepare(families.lips, kLookMouthRun, kLookMouthDelay);
  // The variant is drawn only when the pose plays, so the lids of all three are prepared.
  for (const rig::LookAroundValues::Variant& variant : look.variants) {
    prepare(families.leftEyelid, variant.leftLids, kLookLidDelay);
    prepare(families.rightEyelid, variant.rightLids, kLookLidDelay);
  }
}

void CharacterRig::prepareFaceActions() {
  // Two of each: a pose that stops nothing (the happy face) runs beside the last one's steps.
  constexpr std::size_t kEach = 2;
  auto scale = [] { return ScaleTo::create(0, 1); };
  auto move = [] { return MoveTo::create(0, Vec2::ZERO); };
  plateScales_.fill(kEach, scale);
  for (auto& pool : whiteScales_) pool.fill(kEach, scale);
  noseMoves_.fill(kEach, move);
  for (auto& pool : pupilMoves_) pool.fill(kEach, move);
  for (auto& pool : earMoves_) pool.fill(kEach, [&] { return EaseBackInOut::create(move()); });
  // An Animate needs some animation when it is created, so this one-picture lip run fills the lid
  // pools as well. The run that counts is chosen when a pose plays.
  Animation* anyFrames =
      frameAnimation(rig::pictureFamilies(kind_).lips, kLookMouthRun, kLookMouthDelay);
  for (auto* pool : {&mouthFrames_, &leftLidFrames_, &rightLidFrames_}) {
    pool->fill(kEach, [anyFrames] { return Animate::create(anyFrames); });
  }
  for (auto& pool : pupilWalks_) pool.fill(kEach, makeWalk);
}

// Builds the walk with its times but no real targets. confusedWalk relies on there being one
// MoveTo per entry of kConfusedWalk, in the same order.
Sequence* CharacterRig::makeWalk() {
  std::vector<FiniteTimeAction*> steps;
  for (std::size_t i = 0; i < std::size(kConfusedWalk); ++i) {
    steps.push_back(MoveTo::create(kWalkStepTime, Vec2::ZERO));
  }
  return Sequence::createWithVector(steps);
}

Sequence* CharacterRig::confusedWalk(int side) {
  // The rest places are only known once the monkey is placed, after its pools are filled: a
  // kept walk's steps are aimed again each time (their times stay).
  Sequence* walk = pupilWalks_[static_cast<std::size_t>(side)].take(makeWalk);
  if (!walk) return nullptr;
  // Side 0 uses entry 7 and side 1 entry 8. The first step then ends 13 SX left of and 12 SY below
  // that place.
  const Vec2 at = rest(7 + side);
  for (std::size_t i = 0; i < std::size(kConfusedWalk); ++i) {
    const Vec2 step = kConfusedWalk[i];
    static_cast<MoveTo*>(walk->getStep(i))
        ->init(kWalkStepTime, at + Vec2(step.x * f_.sx, step.y * f_.sy));
  }
  return walk;
}

// --- The common script -------------------------------------------------------------------------

void CharacterRig::playPose(const rig::PoseValues& pose, bool armReturn) {
  if (!hasFace(pose.name)) return;
  const bool stop = pose.stopsEveryPart;
  playVoice(pose.voice);

  // With DoctorBack the pose's facePlate value is not read.
  if (pose.plate == rig::PlateStep::ScaleTo) {
    facePlateTo(pose.facePlate, kPoseFaceTime, stop);
  } else if (kind_ == RigOwner::Doctor) {
    facePlate->setScale(f_.s);  // at once; its running actions go on
  }
  mouthTo(pose.mouthScale, pose.mouthRaise, pose.mouthRun, pose.mouthDelay, stop);
  earsTo(pose.ears, kEarTime, stop);
  noseTo(pose.nose, kNoseTime, stop);
  // Whites and eyelids are stopped whatever the pose's stop flag says; the lids must be at rest
  // before their new run starts.
  whitesToRest(0, 0);
  eyelidsToRest();
  runEyelids(pose.leftLids, pose.rightLids, pose.lidDelay);

  for (int side = 0; side < 2; ++side) {
    Sprite* pupil = side == 0 ? leftPupil : rightPupil;
    const int entry = 7 + side;
    if (stop) pupil->stopAllActions();
    pupil->setScale(f_.s);
    // A walking pose ignores the pupils value, since every target comes from kConfusedWalk.
    if (pose.confusedWalk) {
      pupil->runAction(confusedWalk(side));
    } else {
      pupil->setPosition(rest(entry) + Vec2(0, pose.pupils * f_.sy));
    }
  }

  // The neutral face has returns false, so it does not schedule itself again. In a random draw
  // this timer is armed before RandomExpression asks for its 0.6 s, so the 1.0 s return stands.
  if (pose.returns && armReturn) scheduleOnce(&CharacterRig::NormalExpression, kReturnDelay);
}

void CharacterRig::playLookAround(const rig::LookAroundValues& look) {
  if (!hasFace(look.name)) return;
  playVoice(kLookVoice);
  facePlateTo(kLookFacePlate, look.facePlateTime, true);
  earsTo(kLookEarRaise, look.earTime, true);
  noseTo(-kLookNoseDrop, look.noseTime, true);
  whitesToRest(look.leftWhiteDrop, look.rightWhiteDrop);
  eyelidsToRest();

  // The variant: only the first one touches the mouth; the others leave it as it is.
  const int v = static_cast<int>(random32() % 3) + 1;
  // A remainder of 0 gives v = 1 and variants[0], the one with the mouth; 2 gives v = 3 and
  // variants[2].
  const rig::LookAroundValues::Variant& variant = look.variants[v - 1];
  if (v == 1) mouthTo(1, -look.mouthDrop, kLookMouthRun, kLookMouthDelay, true);
  runEyelids(variant.leftLids, variant.rightLids, kLookLidDelay);

  // An offset of x = 10 becomes 10 SX or 10 SY depending on xBySX; y is always taken times SY.
  auto offset = [this](const rig::PupilOffset& o) {
    return Vec2(o.x * (o.xBySX ? f_.sx : f_.sy), o.y * f_.sy);
  };
  for (int side = 0; side < 2; ++side) {
    Sprite* pupil = side == 0 ? leftPupil : rightPupil;
    const rig::PupilOffset& o = side == 0 ? variant.leftPupil : variant.rightPupil;
    pupil->stopAllActions();
    pupil->setScale(look.pupilScale * f_.s);
    MoveTo* move = pupilMoves_[static_cast<std::size_t>(side)].take(
        [] { return MoveTo::create(0, Vec2::ZERO); });
    // Here the pupils glide to their place in 0.1 s, while playPose sets them there at once; only
    // their scale jumps.
    move->init(kLookPupilTime, rest(7 + side) + offset(o));
    pupil->runAction(move);
  }

  // Just one of the two follow-ups is armed, so a pose that looks back does not ask for the
  // neutral face itself.
  if (look.looksBack) {
    scheduleOnce(&CharacterRig::LeftEyeExpression, kLookBackDelay);
  } else {
    scheduleOnce(&CharacterRig::NormalExpression, kReturnDelay);
  }
}
