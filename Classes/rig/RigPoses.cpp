// The ten facial poses of the activity monkeys: each gives the face parts new pictures, scales
// and places, plays its voice and arms its return timer. Every number of a pose stands in the
// tables below; the steps they drive are the face script.
#include "rig/CharacterRig.h"
#include "rig/RigFaceScript.h"

using rig::LookAroundValues;
using rig::PlateStep;
using rig::PoseValues;

namespace {

constexpr PlateStep kScale = PlateStep::ScaleTo;

// clang-format off
// Columns: name, voice, stops every part, face plate (times S), mouth frames, delay, scale,
// raise; ears, nose; left and right eyelid frames, delay; pupils; confused walk; returns.
const PoseValues kHappy{"HappyExpression", "Happy (3).m4a", false, kScale, 1.05f, {{15, 17}}, 0.05f, 0.9f, 5, 5, 3, {{5, 1}}, {{5, 1}}, 0.01f, 0, false, true};
const PoseValues kSad{"SadExpression", "SAD.m4a", true, kScale, 1.015f, {{5, 5}}, 0.1f, 1, 0, -5, 0, {{1, 6}}, {{1, 6}}, 0.01f, -7, false, false};
const PoseValues kTired{"tiredExpression", "tired.m4a", true, kScale, 0.995f, {{7, 10}}, 0.05f, 1, 0, -5, 0, {{6, 10}, {10, 5}}, {{6, 10}, {10, 5}}, 0.03f, -7, false, true};
const PoseValues kHit{"HitExpression", nullptr, true, kScale, 0.995f, {{12, 13}}, 0.1f, 1, 0, -10, 0, {{13, 15}}, {{13, 15}}, 0.01f, 0, false, true};
const PoseValues kConfused{"ConfusedExpression", "Confuse (1).m4a", true, kScale, 0.995f, {{11, 11}}, 0.1f, 1, 0, 0, 0, {{16, 16}}, {{16, 16}}, 0.01f, 0, true, true};
// The left eye shut: the left lid opens fully while the right-hand lid picture closes.
const PoseValues kLeftEyeClose{"LeftEyeCloseExpression", nullptr, true, kScale, 0.995f, {{12, 12}}, 0.1f, 1, 0, -10, -3, {{5, 1}}, {{13, 15}}, 0.01f, 0, false, true};
const PoseValues kRightEyeClose{"RightEyeCloseExpression", nullptr, true, kScale, 0.995f, {{12, 12}}, 0.1f, 1, 0, -10, -3, {{13, 15}}, {{5, 1}}, 0.01f, 0, false, true};
const PoseValues kWeired{"WeiredExpression", "weird.m4a", true, kScale, 0.995f, {{11, 13}}, 0.1f, 1, 0, -7, 0, {{15, 15}}, {{15, 15}}, 0.01f, -10, false, false};

// Columns: name, face-plate time, ear time, nose time, eye-white drops (left, right), pupil
// scale, variant 1's mouth drop; per variant: left and right lid frames, left and right pupil
// offsets (x, x by SX, y); looks back.
const LookAroundValues kLeftEye{"LeftEyeExpression", 0.2f, 0.25f, 0.2f, 2, 2, 1.0f, 4,
    {{{{1, 1}}, {{1, 1}}, {-10, false, 3}, {-10, false, 3}},
     {{{10, 5}}, {{10, 5}}, {-7, false, 7}, {-7, false, 7}},
     {{{5, 1}}, {{5, 3}}, {-7, true, -7}, {-7, true, -7}}},
    false};
const LookAroundValues kRightEye{"RightEyeExpression", 0.25f, 0.2f, 0.1f, 2, 1, 0.9f, 10,
    {{{{1, 1}}, {{1, 1}}, {10, false, 4}, {10, false, 3}},
     {{{10, 5}}, {{10, 5}}, {12, false, -7}, {12, false, -7}},
     {{{5, 1}}, {{5, 3}}, {12, true, 0}, {12, true, 0}}},
    true};
// clang-format on

}  // namespace

void CharacterRig::preparePoseFrames() {
  for (const PoseValues* pose :
       {&kHappy, &kSad, &kTired, &kHit, &kConfused, &kLeftEyeClose, &kRightEyeClose, &kWeired}) {
    prepareFrames(*pose);
  }
  prepareFrames(kLeftEye);
  prepareFrames(kRightEye);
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
