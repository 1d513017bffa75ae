// Each pose's face once its actions have run (+0.3 s): face-plate scale, mouth picture, scale
// and place, ear and nose offsets, eye whites, eyelid pictures, pupil offsets and scale, voice;
// in the design window and in one where SX differs from SY.
#include <string>
#include <vector>

#include "game/rig/RigTestBed.h"
#include "stagekit/Sprite.h"
#include "support/CaseName.h"

using namespace stagekit;
using rigtest::picture;
using rigtest::RigTest;

namespace {

using Op = CharacterRig::Operation;

// An offset of design points: x times SX (or SY where the pose says so), y times SY.
struct Offset {
  float x = 0;
  bool xBySY = false;
  float y = 0;
};
Offset up(float y) {
  return {0, false, y};
}

struct PoseFace {
  const char* name;
  Op pose;
  uint32_t variant;  // the look-around draw (0, 1, 2 give variants 1, 2, 3)
  float facePlate;   // times S
  int lips;
  float mouthScale;  // times SX and SY; 0: untouched (its scale S from the build)
  float mouthUp;     // from entry 17, times SY
  float ears, nose;  // vertical offsets, times SY
  float leftWhiteUp, rightWhiteUp;
  int leftLid, rightLid;
  Offset leftPupil, rightPupil;
  float pupilScale;   // times S
  const char* voice;  // "" for none
};

constexpr const char* kLook = "Looking Left & Right (2).m4a";

// Columns: name, pose, variant draw, face plate, lips, mouth scale, mouth up, ears, nose, white
// ups (left, right), lid pictures (left, right), pupil offsets (left, right), pupil scale, voice.
// clang-format off
const PoseFace kFaces[] = {
    {"Happy", &CharacterRig::HappyExpression, 0, 1.05f, 17, 0.9f, 5, 5, 3, 0, 0, 1, 1, {}, {}, 1, "Happy (3).m4a"},
    {"Sad", &CharacterRig::SadExpression, 0, 1.015f, 5, 1, 0, -5, 0, 0, 0, 6, 6, up(-7), up(-7), 1, "SAD.m4a"},
    {"Tired", &CharacterRig::tiredExpression, 0, 0.995f, 10, 1, 0, -5, 0, 0, 0, 5, 5, up(-7), up(-7), 1, "tired.m4a"},
    {"Hit", &CharacterRig::HitExpression, 0, 0.995f, 13, 1, 0, -10, 0, 0, 0, 15, 15, {}, {}, 1, ""},
    // The confused pupils are halfway from their first walk step to their second at 0.3 s.
    {"Confused", &CharacterRig::ConfusedExpression, 0, 0.995f, 11, 1, 0, 0, 0, 0, 0, 16, 16, {-13, false, -9.5f}, {-13, false, -9.5f}, 1, "Confuse (1).m4a"},
    {"LeftEyeClose", &CharacterRig::LeftEyeCloseExpression, 0, 0.995f, 12, 1, 0, -10, -3, 0, 0, 1, 15, {}, {}, 1, ""},
    {"RightEyeClose", &CharacterRig::RightEyeCloseExpression, 0, 0.995f, 12, 1, 0, -10, -3, 0, 0, 15, 1, {}, {}, 1, ""},
    {"Weired", &CharacterRig::WeiredExpression, 0, 0.995f, 13, 1, 0, -7, 0, 0, 0, 15, 15, up(-10), up(-10), 1, "weird.m4a"},
    {"LeftEye1", &CharacterRig::LeftEyeExpression, 0, 1.05f, 5, 1, -4, 2, -2, -2, -2, 1, 1, {-10, true, 3}, {-10, true, 3}, 1, kLook},
    {"LeftEye2", &CharacterRig::LeftEyeExpression, 1, 1.05f, 17, 0, 0, 2, -2, -2, -2, 5, 5, {-7, true, 7}, {-7, true, 7}, 1, kLook},
    {"LeftEye3", &CharacterRig::LeftEyeExpression, 2, 1.05f, 17, 0, 0, 2, -2, -2, -2, 1, 3, {-7, false, -7}, {-7, false, -7}, 1, kLook},
    {"RightEye1", &CharacterRig::RightEyeExpression, 0, 1.05f, 5, 1, -10, 2, -2, -2, -1, 1, 1, {10, true, 4}, {10, true, 3}, 0.9f, kLook},
    {"RightEye2", &CharacterRig::RightEyeExpression, 1, 1.05f, 17, 0, 0, 2, -2, -2, -1, 5, 5, {12, true, -7}, {12, true, -7}, 0.9f, kLook},
    {"RightEye3", &CharacterRig::RightEyeExpression, 2, 1.05f, 17, 0, 0, 2, -2, -2, -1, 1, 3, {12, false, 0}, {12, false, 0}, 0.9f, kLook},
};
// clang-format on

struct Window {
  const char* name;
  Size size;
  float SX, SY;
};
const Window kWindows[] = {
    {"Design", {768, 1024}, 1, 1}, {"Tall", {768, 2048}, 1, 2}, {"Wide", {2048, 768}, 2, 1}};

class PoseFaceTest : public RigTest,
                     public ::testing::WithParamInterface<std::tuple<PoseFace, Window>> {};

#define EXPECT_AT(node, point)                                                                  \
  EXPECT_TRUE((node)->getPosition().fuzzyEquals((point), 1e-3f))                                \
      << #node << " at " << (node)->getPositionX() << ", " << (node)->getPositionY() << " not " \
      << (point).x << ", " << (point).y

TEST_P(PoseFaceTest, FaceAfterThePoseActionsRan) {
  const auto& [face, window] = GetParam();
  CharacterRig& rig = build(RigOwner::Care, window.size);
  const float SX = window.SX, SY = window.SY, S = (SX + SY) / 2;
  auto at = [&](int entry, const Offset& o) {
    return rig.restPositions[entry] + Vec2(o.x * (o.xBySY ? SY : SX), o.y * SY);
  };
  rig.followTouch({0, 0});  // pupils off rest: the pose must place them
  random().push(face.variant);
  (rig.*face.pose)();
  advance(0.3f);

  EXPECT_NEAR(rig.facePlate->getScaleX(), face.facePlate * S, 1e-4);
  EXPECT_NEAR(rig.facePlate->getScaleY(), face.facePlate * S, 1e-4);
  EXPECT_EQ(picture(rig.mouth), "char1_lips_" + std::to_string(face.lips) + ".png");
  EXPECT_NEAR(rig.mouth->getScaleX(), face.mouthScale ? face.mouthScale * SX : S, 1e-5);
  EXPECT_NEAR(rig.mouth->getScaleY(), face.mouthScale ? face.mouthScale * SY : S, 1e-5);
  EXPECT_AT(rig.mouth, at(17, up(face.mouthUp)));
  EXPECT_AT(rig.leftEar, at(5, up(face.ears)));
  EXPECT_AT(rig.rightEar, at(6, up(face.ears)));
  EXPECT_AT(rig.nose, at(4, up(face.nose)));
  EXPECT_AT(rig.leftEyeWhite, at(9, up(face.leftWhiteUp)));
  EXPECT_AT(rig.rightEyeWhite, at(10, up(face.rightWhiteUp)));
  EXPECT_NEAR(rig.leftEyeWhite->getScaleX(), SX, 1e-5);
  EXPECT_NEAR(rig.leftEyeWhite->getScaleY(), SY, 1e-5);
  EXPECT_AT(rig.leftEyelid, at(11, {}));
  EXPECT_AT(rig.rightEyelid, at(12, {}));
  EXPECT_EQ(picture(rig.leftEyelid), "char1_eye_ani_L_" + std::to_string(face.leftLid) + ".png");
  EXPECT_EQ(picture(rig.rightEyelid), "char1_eye_ani_R_" + std::to_string(face.rightLid) + ".png");
  EXPECT_AT(rig.leftPupil, at(7, face.leftPupil));
  EXPECT_AT(rig.rightPupil, at(8, face.rightPupil));
  EXPECT_NEAR(rig.leftPupil->getScaleX(), face.pupilScale * S, 1e-5);
  EXPECT_NEAR(rig.rightPupil->getScaleY(), face.pupilScale * S, 1e-5);

  std::vector<std::string> voices;
  if (*face.voice) voices.push_back(face.voice);
  EXPECT_EQ(audio_.playedNames(), voices);
  for (const stagekit::AudioCall& call : audio_.calls()) {
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.value, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Poses, PoseFaceTest,
                         ::testing::Combine(::testing::ValuesIn(kFaces),
                                            ::testing::ValuesIn(kWindows)),
                         [](const auto& info) {
                           return stagekit::test::caseName(
                               std::string(std::get<0>(info.param).name) + " " +
                               std::get<1>(info.param).name);
                         });

TEST_F(RigTest, ConfusedWalkIsCutAtItsFifthStepByTheReturnAndThePupilsEndAtRest) {
  CharacterRig& rig = build(RigOwner::Care);
  rig.ConfusedExpression();
  advance(0.9f);  // the fifth step, towards (-14, -1), is half done
  EXPECT_AT(rig.leftPupil, rig.restPositions[7] + Vec2(0.5f * (13 - 14), 0.5f * (-13 - 1)));
  advance(0.15f);
  EXPECT_EQ(rig.leftPupil->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(rig.leftPupil->getPosition(), rig.restPositions[7]);
  EXPECT_EQ(rig.rightPupil->getPosition(), rig.restPositions[8]);
}

struct TakeOverCase {
  const char* name;
  Op second;
  bool walkGoesOn;  // the second pose leaves the confused pupils walking
};

// Every pose stops the parts it changes, except the happy pose, which stops only the eye whites
// and the eyelids.
const TakeOverCase kTakeOvers[] = {
    {"Sad", &CharacterRig::SadExpression, false},
    {"Hit", &CharacterRig::HitExpression, false},
    {"Happy", &CharacterRig::HappyExpression, true},
};

class TakeOverTest : public RigTest, public ::testing::WithParamInterface<TakeOverCase> {};

TEST_P(TakeOverTest, LaterPoseTakesOverThePupilsUnlessItIsTheHappyOne) {
  const TakeOverCase& c = GetParam();
  CharacterRig& rig = build(RigOwner::Care);
  rig.ConfusedExpression();
  advance(0.3f);
  (rig.*c.second)();
  EXPECT_EQ(rig.leftPupil->getNumberOfRunningActions(), c.walkGoesOn ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Poses, TakeOverTest, ::testing::ValuesIn(kTakeOvers),
                         stagekit::test::caseNameOf(&TakeOverCase::name));

TEST_F(RigTest, LookToTheRightLeavesSmallPupilsUntilTheLookBackToTheLeft) {
  CharacterRig& rig = build(RigOwner::Care);
  random().push(1);
  random().push(2);
  rig.RightEyeExpression();
  advance(1.1f);
  EXPECT_NEAR(rig.leftPupil->getScaleX(), 0.9f, 1e-5);
  audio_.finishEffects();  // the first look's voice (0.8 s) has run out
  advance(0.3f);           // LeftEyeExpression at 1.2 s, variant 3
  EXPECT_NEAR(rig.leftPupil->getScaleX(), 1.0f, 1e-5);
  EXPECT_EQ(picture(rig.rightEyelid), "char1_eye_ani_R_3.png");
  EXPECT_EQ(audio_.playCount(kLook), 2);
}

// A pose brought again while its voice still plays (the screens bring one on every move of a
// working tool) keeps to the one voice; another pose's voice starts beside it, and the voice
// starts again once it has run out or been stopped.
TEST_F(RigTest, APoseBroughtAgainWhileItsVoiceStillPlaysDoesNotStartItAgain) {
  CharacterRig& rig = build(RigOwner::Care);
  for (int move = 0; move < 60; ++move) rig.SadExpression();
  EXPECT_EQ(audio_.playCount("SAD.m4a"), 1);
  rig.ConfusedExpression();
  rig.SadExpression();
  rig.ConfusedExpression();
  EXPECT_EQ(audio_.playCount("Confuse (1).m4a"), 1);
  EXPECT_EQ(audio_.playCount("SAD.m4a"), 1);  // the confused voice between changes nothing
  audio_.finishEffects();
  rig.SadExpression();
  rig.SadExpression();
  EXPECT_EQ(audio_.playCount("SAD.m4a"), 2);
  audio_.stopAllEffects();
  rig.SadExpression();
  EXPECT_EQ(audio_.playCount("SAD.m4a"), 3);
}

}  // namespace
