// The idle life: the eyelid loop racing the blink, the home blink with its mouth hop, the hop of
// the whole monkey and the pupils that follow the finger.
#include <cstdio>
#include <string>

#include "game/rig/RigTestBed.h"
#include "stagekit/Sprite.h"
#include "support/CaseName.h"

using namespace stagekit;
using rigtest::picture;
using rigtest::RigTest;

namespace {

std::string lid(char side, int n) {
  return std::string("char") + "1" + "_eye_ani_" + side + "_" + std::to_string(n) + ".png";
}

struct LidMoment {
  float at;
  int picture;  // both eyelids
};

// The loop (5 ... 10 ... 5 at 0.1 s, then 3 s of rest; a cycle is 4.1 s) and the first blink
// at 5 s (1 ... 10 ... 1 at 0.1 s, 1.9 s) switch the picture in turn; the last switch shows.
const LidMoment kActivityLids[] = {
    {0.05f, 5},  // the loop's first picture shows at once
    {0.35f, 8}, {0.55f, 10}, {1.05f, 5}, {3.0f, 5}, {4.45f, 8},  // the second cycle began at 4.1 s
    {5.15f, 2},  // both switched at 5.1 s, the blink after the loop
    {5.55f, 6},  // the loop has ended; the blink goes on
    {7.5f, 1},   // the blink switched last
    {8.25f, 5},  // the third cycle
};

TEST_F(RigTest, ActivityEyelidShowsWhicheverOfLoopAndBlinkSwitchedLast) {
  CharacterRig& rig = build(RigOwner::Care);
  for (const LidMoment& m : kActivityLids) {
    advance(m.at - now());
    EXPECT_EQ(picture(rig.leftEyelid), lid('L', m.picture)) << "at " << m.at;
    EXPECT_EQ(picture(rig.rightEyelid), lid('R', m.picture)) << "at " << m.at;
  }
}

TEST_F(RigTest, HomeEyelidsShowTheOpenEyeBetweenBlinksAndTheMouthHopsAsTheyBlink) {
  CharacterRig& rig = build(RigOwner::Home);
  const Vec2 mouthRest = rig.mouth->getPosition();
  struct Moment {
    float at;
    int picture;
    bool mouthUp;
  };
  for (Moment m : {Moment{1.0f, 1, false}, Moment{4.9f, 1, false}, Moment{5.25f, 3, true},
                   Moment{5.55f, 6, false}, Moment{7.5f, 1, false}, Moment{10.25f, 3, true}}) {
    advance(m.at - now());
    EXPECT_EQ(picture(rig.leftEyelid), "char2_eye_ani_L_" + std::to_string(m.picture) + ".png")
        << m.at;
    EXPECT_EQ(picture(rig.rightEyelid), "char2_eye_ani_R_" + std::to_string(m.picture) + ".png")
        << m.at;
    EXPECT_EQ(rig.mouth->getPositionY() > mouthRest.y + 1, m.mouthUp) << m.at;
    EXPECT_NEAR(rig.mouth->getPositionX(), mouthRest.x, 1e-4) << m.at;
  }
  advance(0.35f);  // the hop has landed where it started
  EXPECT_NEAR(rig.mouth->getPositionY(), mouthRest.y, 1e-3);
}

TEST_F(RigTest, FunEyeResumeStopsWhateverRunsOnTheLidsAndRestartsTheLoop) {
  CharacterRig& rig = build(RigOwner::DressUp);
  advance(5.5f);  // blink and loop both on the lids
  rig.fun_eyeResume();
  EXPECT_EQ(rig.leftEyelid->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(picture(rig.leftEyelid), lid('L', 5));
  advance(0.55f);
  EXPECT_EQ(picture(rig.leftEyelid), lid('L', 10));
  EXPECT_EQ(picture(rig.rightEyelid), lid('R', 10));
}

struct FollowCase {
  Size window;
  Vec2 touch;
  Vec2 offset;  // of each pupil from its rest
};

// The gaze centre is (W / 2, H / 2 + 50 SY); pupils move by 0.02 of the finger's offset, unclamped.
const FollowCase kFollowCases[] = {
    {{768, 1024}, {384, 562}, {0, 0}},
    {{768, 1024}, {0, 0}, {-7.68f, -11.24f}},
    {{768, 1024}, {768, 562}, {7.68f, 0}},
    {{768, 1024}, {384, 1024}, {0, 9.24f}},
    {{768, 1024}, {5000, 562}, {92.32f, 0}},
    {{768, 2048}, {0, 0}, {-7.68f, -22.48f}},  // SY = 2: centre (384, 1124)
};

class FollowTest : public RigTest,
                   public ::testing::WithParamInterface<std::tuple<RigOwner, FollowCase>> {};

TEST_P(FollowTest, PupilsFollowTheFingerFromTheGazeCentreAndComeBackOnRelease) {
  const auto& [owner, c] = GetParam();
  CharacterRig& rig = build(owner, c.window);
  const Vec2 leftRest = rig.restPositions[7], rightRest = rig.restPositions[8];
  rig.touchPoint = c.touch;
  rig.followTouch();
  EXPECT_TRUE(rig.leftPupil->getPosition().fuzzyEquals(leftRest + c.offset, 1e-3f));
  EXPECT_TRUE(rig.rightPupil->getPosition().fuzzyEquals(rightRest + c.offset, 1e-3f));
  advance(0.5f);  // nothing animates them back while the finger is held
  EXPECT_TRUE(rig.leftPupil->getPosition().fuzzyEquals(leftRest + c.offset, 1e-3f));
  rig.resetPupils();
  EXPECT_EQ(rig.leftPupil->getPosition(), leftRest);
  EXPECT_EQ(rig.rightPupil->getPosition(), rightRest);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, FollowTest,
    ::testing::Combine(::testing::Values(RigOwner::Care, RigOwner::Doctor, RigOwner::Home),
                       ::testing::ValuesIn(kFollowCases)),
    [](const auto& info) {
      const FollowCase& c = std::get<1>(info.param);
      char place[96];
      std::snprintf(place, sizeof place, " %gx%g touch %g %g", static_cast<double>(c.window.width),
                    static_cast<double>(c.window.height), static_cast<double>(c.touch.x),
                    static_cast<double>(c.touch.y));
      return stagekit::test::caseName(rigtest::ownerName(std::get<0>(info.param)) +
                                      std::string(place));
    });

TEST_F(RigTest, ADragAcrossTheWindowMovesEachPupilFifteenPointsSideways) {
  CharacterRig& rig = build(RigOwner::Care);
  rig.followTouch({0, 300});
  const float from = rig.leftPupil->getPositionX();
  rig.followTouch({768, 300});
  EXPECT_NEAR(rig.leftPupil->getPositionX() - from, 15.36f, 1e-3);
}

TEST_F(RigTest, ActivityHopsTwiceInPlaceEveryFiveSecondsAndLandsExactlyAtRest) {
  // SY = 2 here: the hop's height of 10 is not scaled.
  CharacterRig& rig = build(RigOwner::Care, {768, 2048});
  rig.schedule(&CharacterRig::jumpMonkey, 5.0f);
  advance(5.0f + 1.25f);  // a quarter into the first hop: the top of its first jump
  EXPECT_NEAR(rig.rigRoot->getPositionY(), 10, 0.05);
  EXPECT_NEAR(rig.rigRoot->getPositionX(), 0, 1e-4);
  advance(1.25f);
  EXPECT_NEAR(rig.rigRoot->getPositionY(), 0, 0.05);
  advance(10.0f);  // hops follow each other without a pause
  rig.unschedule(&CharacterRig::jumpMonkey);
  advance(5.1f);
  EXPECT_EQ(rig.rigRoot->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(rig.rigRoot->getPosition(), Vec2::ZERO)
      << rig.rigRoot->getPositionX() << ", " << rig.rigRoot->getPositionY();
}

TEST_F(RigTest, HomeHopCarriesTheTitleAndThePlayButtonBackToTheirRest) {
  CharacterRig& rig = build(RigOwner::Home);
  Node* title = Node::create();
  Node* play = Node::create();
  title->setPosition(299, 775);
  play->setPosition(282, 267);
  owner()->addChild(title);
  owner()->addChild(play);
  rig.setHomeJumpers(title, play);
  rig.schedule(&CharacterRig::jumpMonkey, 5.0f);
  advance(5.0f + 1.25f);
  EXPECT_GT(title->getPositionY(), 775 + 9);
  EXPECT_GT(play->getPositionY(), 267 + 9);
  EXPECT_GT(rig.rigRoot->getPositionY(), -225 + 9);
  rig.unschedule(&CharacterRig::jumpMonkey);
  advance(5.0f);
  EXPECT_TRUE(title->getPosition().fuzzyEquals(Vec2(299, 775), 1e-3f));
  EXPECT_TRUE(play->getPosition().fuzzyEquals(Vec2(282, 267), 1e-3f));
  EXPECT_TRUE(rig.rigRoot->getPosition().fuzzyEquals(Vec2(-180, -225), 1e-3f));
}

}  // namespace
