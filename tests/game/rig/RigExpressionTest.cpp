// When the face comes back to neutral: the random pose, the return timers under the scheduler's
// rule, the doctor's shut eye, the face plate after the neutral face, and the chewing mouth.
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

// Watches for neutral faces: each NormalExpression (re)arms the eyelid resume, which nothing
// else does, so a rising edge of that timer marks one.
class NeutralWatch {
 public:
  explicit NeutralWatch(CharacterRig& rig) : rig_(rig) {}
  void sample(float at) {
    const bool pending = rig_.isScheduled(&CharacterRig::fun_eyeResume);
    if (pending && !wasPending_) times.push_back(at);
    wasPending_ = pending;
  }
  std::vector<float> times;

 private:
  CharacterRig& rig_;
  bool wasPending_ = false;
};

class NeutralTest : public RigTest {
 protected:
  // Runs `start` now, then records the neutral faces over `seconds`.
  template <class Start>
  std::vector<float> neutralTimes(Start start, float seconds) {
    NeutralWatch watch(monkey());
    start();
    watch.sample(0);
    while (now() < seconds) {
      advanceFrames(1);
      watch.sample(now());
    }
    return watch.times;
  }
};

void expectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // A timer fires in the first frame at or after its time.
    EXPECT_NEAR(actual[i], expected[i], 1.5f / 60.0f) << "neutral face " << i;
  }
}

struct DrawCase {
  RigOwner owner;
  int n;
  std::vector<float> neutral;
};

// The pose that a draw plays arms its own return before the random picker's 0.6 s one, and the
// first one set wins; the look to the right chains into the look to the left at 1.2 s.
const DrawCase kDrawCases[] = {
    {RigOwner::Care, 1, {0.6f}},         {RigOwner::Care, 2, {1.0f}},
    {RigOwner::Care, 3, {1.0f}},         {RigOwner::Care, 4, {1.0f}},
    {RigOwner::Care, 5, {0.6f, 2.2f}},   {RigOwner::Care, 6, {1.0f}},
    {RigOwner::Care, 7, {0.6f}},         {RigOwner::Care, 8, {1.0f}},
    {RigOwner::Care, 9, {0.6f}},         {RigOwner::Care, 10, {0.6f}},
    {RigOwner::Care, 11, {0.6f}},        {RigOwner::Doctor, 10, {0.6f}},
    {RigOwner::Doctor, 5, {0.6f, 2.2f}}, {RigOwner::DressUp, 9, {1.0f}},
    {RigOwner::DressUp, 10, {1.0f}},     {RigOwner::DressUp, 7, {0.6f}},
};

class DrawTest : public NeutralTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTest, DrawBringsTheNeutralFaceBackAtItsTime) {
  const DrawCase& c = GetParam();
  build(c.owner);
  random().push(static_cast<uint32_t>(c.n - 1) + 11 * 7);  // % 11 + 1 gives n
  random().push(0);                                        // look-around variant 1
  random().push(0);
  h_.log().clear();
  expectTimes(neutralTimes([&] { monkey().RandomExpression(); }, 3.0f), c.neutral);
  // The draw goes to the log as a bare number.
  std::vector<std::string> logged;
  for (const auto& line : h_.log().lines()) {
    if (line.tag == "CharacterRig") logged.push_back(line.message);
  }
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.front(), std::to_string(c.n));
}

INSTANTIATE_TEST_SUITE_P(Draws, DrawTest, ::testing::ValuesIn(kDrawCases), [](const auto& info) {
  return std::string(rigtest::ownerName(info.param.owner)) + "_" + std::to_string(info.param.n);
});

TEST_F(NeutralTest, DrawWithoutAPoseStillStopsTheLidsAndRestartsTheirLoopAfterTheNeutralFace) {
  CharacterRig& rig = build(RigOwner::Care);
  advance(0.35f);
  random().push(6);  // n = 7: no pose
  rig.RandomExpression();
  EXPECT_EQ(rig.leftEyelid->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(rig.rightEyelid->getNumberOfRunningActions(), 0u);
  const std::string held = picture(rig.leftEyelid);
  advance(0.5f);
  EXPECT_EQ(picture(rig.leftEyelid), held);
  advance(0.2f);  // the neutral face at 0.6 s: lids 2 ... 5
  EXPECT_EQ(picture(rig.leftEyelid), "char1_eye_ani_L_5.png");
  EXPECT_EQ(rig.leftEyelid->getNumberOfRunningActions(), 0u);
  advance(0.8f);  // fun_eyeResume 0.8 s later: the loop runs again
  EXPECT_EQ(rig.leftEyelid->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(rig.rightEyelid->getNumberOfRunningActions(), 1u);
}

struct OverlapCase {
  const char* name;
  Op first;
  bool firstIsRandom;  // drawn as n = 1 (sad)
  float secondAt;
  Op second;
  std::vector<float> neutral;
};

const OverlapCase kOverlapCases[] = {
    // Two happy faces 0.5 s apart: one neutral face, 1.0 s after the first.
    {"HappyTwice",
     &CharacterRig::HappyExpression,
     false,
     0.5f,
     &CharacterRig::HappyExpression,
     {1.0f}},
    // A success 0.3 s after a random sad face is cut short by the random picker's return.
    {"HappyAfterRandomSad",
     &CharacterRig::RandomExpression,
     true,
     0.3f,
     &CharacterRig::HappyExpression,
     {0.6f}},
    // A face without a return of its own stays until another caller's neutral face.
    {"SadThenConfused",
     &CharacterRig::SadExpression,
     false,
     1.5f,
     &CharacterRig::ConfusedExpression,
     {2.5f}},
};

class OverlapTest : public NeutralTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, PendingReturnKeepsItsFirstTime) {
  const OverlapCase& c = GetParam();
  CharacterRig& rig = build(RigOwner::Care);
  if (c.firstIsRandom) random().push(0);
  NeutralWatch watch(rig);
  (rig.*c.first)();
  bool secondDone = false;
  while (now() < 3.5f) {
    advanceFrames(1);
    if (!secondDone && now() >= c.secondAt - 1e-4f) {
      (rig.*c.second)();
      secondDone = true;
    }
    watch.sample(now());
  }
  expectTimes(watch.times, c.neutral);
}

INSTANTIATE_TEST_SUITE_P(Poses, OverlapTest, ::testing::ValuesIn(kOverlapCases),
                         stagekit::test::caseNameOf(&OverlapCase::name));

TEST_F(NeutralTest, DoctorsShutLeftEyeStaysAndItsDelayedSadFaceFollows) {
  CharacterRig& rig = build(RigOwner::Doctor);
  auto times = neutralTimes(
      [&] {
        rig.LeftEyeCloseExpression();
        rig.scheduleOnce(&CharacterRig::SadExpression, 0.5f);
      },
      3.0f);
  EXPECT_TRUE(times.empty());
  EXPECT_EQ(audio_.playedNames(), std::vector<std::string>{"SAD.m4a"});
  EXPECT_EQ(picture(rig.mouth), "char1_lips_5.png");
  EXPECT_FALSE(rig.isScheduled(&CharacterRig::NormalExpression));
  EXPECT_NEAR(rig.facePlate->getScaleX(), 1.015f, 1e-4);
  // The screen's own neutral face (the stethoscope, the finished x-ray) resets the plate.
  rig.NormalExpression();
  EXPECT_FLOAT_EQ(rig.facePlate->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(rig.facePlate->getScaleY(), 1.0f);
}

TEST_F(NeutralTest, CareShutLeftEyeReturnsAfterOneSecond) {
  build(RigOwner::Care);
  expectTimes(neutralTimes([&] { monkey().LeftEyeCloseExpression(); }, 2.0f), {1.0f});
}

struct PlateCase {
  RigOwner owner;
  float scaleAfterNeutral;  // times S
};

// Only the doctor's neutral face puts the face plate back; elsewhere it keeps the last pose's.
const PlateCase kPlateCases[] = {
    {RigOwner::Care, 1.05f}, {RigOwner::DressUp, 1.05f}, {RigOwner::Doctor, 1.0f}};

class PlateTest : public RigTest, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(PlateTest, NeutralFaceResetsTheFacePlateOnlyOnTheDoctorScreen) {
  const PlateCase& c = GetParam();
  CharacterRig& rig = build(c.owner, {768, 2048});
  const float S = 1.5f;
  rig.HappyExpression();
  advance(1.3f);  // the return timer played the neutral face at 1.0 s
  EXPECT_NEAR(rig.facePlate->getScaleX(), c.scaleAfterNeutral * S, 1e-4);
  EXPECT_NEAR(rig.facePlate->getScaleY(), c.scaleAfterNeutral * S, 1e-4);
  EXPECT_EQ(picture(rig.mouth), "char1_lips_17.png");
  EXPECT_NEAR(rig.mouth->getScaleX(), 1, 1e-6);
  EXPECT_NEAR(rig.mouth->getScaleY(), 2, 1e-6);
  EXPECT_EQ(rig.mouth->getPosition(), rig.restPositions[17]);
  EXPECT_TRUE(rig.leftEar->getPosition().fuzzyEquals(rig.restPositions[5], 1e-3f));
  EXPECT_TRUE(rig.nose->getPosition().fuzzyEquals(rig.restPositions[4], 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Owners, PlateTest, ::testing::ValuesIn(kPlateCases), [](const auto& info) {
  return std::string(rigtest::ownerName(info.param.owner));
});

TEST_F(RigTest, PoseInTheGapBeforeTheLidsResumeLosesItsEyelidPictures) {
  CharacterRig& rig = build(RigOwner::Care);
  rig.NormalExpression();
  advance(0.3f);
  rig.HitExpression();
  advance(0.2f);
  EXPECT_EQ(picture(rig.leftEyelid), "char1_eye_ani_L_15.png");
  advance(0.35f);  // fun_eyeResume at 0.8 s stops the hit lids and restarts the loop
  EXPECT_EQ(picture(rig.leftEyelid), "char1_eye_ani_L_5.png");
  EXPECT_EQ(rig.leftEyelid->getNumberOfRunningActions(), 1u);
}

TEST_F(RigTest, ChewingRunsElevenToSeventeenAndEndsOnTheRestingMouthWithoutAReturn) {
  CharacterRig& rig = build(RigOwner::Care);
  struct Moment {
    float at;
    int lips;
  };
  rig.EatingExpression();
  advance(0.5f);
  rig.EatingExpression();  // a second run beside the first
  EXPECT_EQ(rig.mouth->getNumberOfRunningActions(), 2u);
  for (Moment m : {Moment{0.55f, 11}, Moment{0.75f, 12}, Moment{1.35f, 15}, Moment{2.2f, 17}}) {
    advance(m.at - now());
    EXPECT_EQ(picture(rig.mouth), "char1_lips_" + std::to_string(m.lips) + ".png") << m.at;
  }
  EXPECT_FALSE(rig.isScheduled(&CharacterRig::NormalExpression));
  EXPECT_TRUE(audio_.playedNames().empty());
}

TEST_F(RigTest, HomeMonkeyHasNoPoses) {
  CharacterRig& rig = build(RigOwner::Home);
  rig.HappyExpression();
  rig.RandomExpression();
  rig.NormalExpression();
  EXPECT_TRUE(audio_.playedNames().empty());
  EXPECT_FALSE(rig.isScheduled(&CharacterRig::NormalExpression));
  EXPECT_EQ(picture(rig.mouth), "char2_lips_17.png");
}

}  // namespace
