// The monkey at rest: containers, parts, rope, toe nails, drawing order, the home drop-in and
// the sway, for each of the four owners.
#include <string>
#include <vector>

#include "RigTestBed.h"
#include "stagekit/Sprite.h"
#include "support/CaseName.h"

using namespace stagekit;
using rigtest::RigTest;

namespace {

// A window where the two factors differ: SX = 1, SY = 2, S = 1.5.
constexpr Size kTallWindow{768, 2048};
constexpr float SX = 1, SY = 2, S = 1.5f;

struct RestCase {
  RigOwner owner;
  int entry;
  Vec2 design;
};

// restPositions entries (design units) of the care monkey, the doctor's lower right pupil and
// the home monkey's own column.
const RestCase kRestCases[] = {
    {RigOwner::Care, 4, {389, 625}},    {RigOwner::Care, 5, {260, 637}},
    {RigOwner::Care, 6, {505, 684}},    {RigOwner::Care, 7, {321, 619}},
    {RigOwner::Care, 8, {453, 646}},    {RigOwner::Care, 9, {319, 618}},
    {RigOwner::Care, 10, {452, 646}},   {RigOwner::Care, 11, {319, 618}},
    {RigOwner::Care, 12, {451, 641}},   {RigOwner::Care, 17, {393, 593}},
    {RigOwner::Doctor, 8, {453, 643}},  {RigOwner::Doctor, 7, {321, 619}},
    {RigOwner::DressUp, 8, {453, 646}}, {RigOwner::Home, 4, {416, 664}},
    {RigOwner::Home, 5, {314, 673}},    {RigOwner::Home, 6, {508, 712}},
    {RigOwner::Home, 7, {362, 658}},    {RigOwner::Home, 8, {468, 678}},
    {RigOwner::Home, 9, {360, 659}},    {RigOwner::Home, 10, {465, 681}},
    {RigOwner::Home, 11, {360, 658}},   {RigOwner::Home, 12, {467, 678}},
    {RigOwner::Home, 17, {420, 637}},
};

class RestPositionTest : public RigTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestPositionTest, EntryHoldsThePartsDesignPlaceInItsContainer) {
  const RestCase& c = GetParam();
  CharacterRig& rig = build(c.owner, kTallWindow);
  const Vec2 expected{c.design.x * SX, c.design.y * SY};
  EXPECT_EQ(rig.restPositions[c.entry], expected);
  // The rest entries stay as recorded whatever a pose or the eye-follow does.
  rig.followTouch({0, 0});
  if (c.owner != RigOwner::Home) rig.ConfusedExpression();
  advance(0.5f);
  EXPECT_EQ(rig.restPositions[c.entry], expected);
}

INSTANTIATE_TEST_SUITE_P(Owners, RestPositionTest, ::testing::ValuesIn(kRestCases),
                         [](const auto& info) {
                           return std::string(rigtest::ownerName(info.param.owner)) + "_entry" +
                                  std::to_string(info.param.entry);
                         });

struct PartCase {
  RigOwner owner;
  Sprite* CharacterRig::*part;
  const char* picture;
  Vec2 design;
  Vec2 scale;  // in units of the window factors: {1, 1} is (SX, SY) per axis, {S, S} uniform
  float rotation;
};

// Parts whose picture, place or scale tells the variants apart.
const PartCase kPartCases[] = {
    {RigOwner::Care, &CharacterRig::body, "char1_body.png", {439, 432}, {S, S}, 0},
    {RigOwner::Care, &CharacterRig::facePlate, "Face.png", {386, 508}, {S, S}, 0},
    {RigOwner::Care, &CharacterRig::leftLeg, "char_leg_l.png", {415, 331}, {S, S}, 0},
    {RigOwner::Care, &CharacterRig::tail, "Tail.png", {423, 476}, {S, S}, 0},
    {RigOwner::Care, &CharacterRig::rope, "dori.png", {649, 895}, {SX, SY}, -40},
    {RigOwner::Doctor, &CharacterRig::rightPupil, "char1_eyeball_R.png", {453, 643}, {S, S}, 0},
    {RigOwner::Doctor, &CharacterRig::rope, "dori.png", {649, 895}, {SX, SY}, -40},
    {RigOwner::DressUp, &CharacterRig::facePlate, "Face.png", {386, 500}, {S, S}, 0},
    {RigOwner::DressUp, &CharacterRig::body, "char1_body.png", {439, 432}, {SX, SY}, 0},
    {RigOwner::DressUp, &CharacterRig::leftLeg, "char_leg_l.png", {415, 331}, {SX, SY}, 0},
    {RigOwner::DressUp, &CharacterRig::rightLeg, "char_leg_r.png", {521, 368}, {SX, SY}, 0},
    {RigOwner::DressUp, &CharacterRig::rope, "dori.png", {649, 890}, {SX, SY}, -40},
    {RigOwner::Home, &CharacterRig::body, "char2_body.png", {454, 512}, {S, S}, 0},
    {RigOwner::Home, &CharacterRig::facePlate, "Face2.png", {415, 569}, {S, S}, 0},
    {RigOwner::Home, &CharacterRig::tail, "Tail2.png", {444, 548}, {S, S}, 0},
    {RigOwner::Home, &CharacterRig::leftEyelid, "char2_eye_ani_L_1.png", {360, 658}, {S, S}, 0},
    {RigOwner::Home, &CharacterRig::mouth, "char2_lips_17.png", {420, 637}, {S, S}, 0},
};

class PartTest : public RigTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartTest, PartHasItsPicturePlaceAndScale) {
  const PartCase& c = GetParam();
  CharacterRig& rig = build(c.owner, kTallWindow);
  Sprite* part = rig.*c.part;
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(rigtest::picture(part), c.picture);
  EXPECT_EQ(part->getPosition(), Vec2(c.design.x * SX, c.design.y * SY));
  EXPECT_FLOAT_EQ(part->getScaleX(), c.scale.x);
  EXPECT_FLOAT_EQ(part->getScaleY(), c.scale.y);
  EXPECT_FLOAT_EQ(part->getRotation(), c.rotation);
}

INSTANTIATE_TEST_SUITE_P(Owners, PartTest, ::testing::ValuesIn(kPartCases), [](const auto& info) {
  return stagekit::test::caseName(std::string(rigtest::ownerName(info.param.owner)) + " " +
                                  info.param.picture);
});

struct ContainerCase {
  RigOwner owner;
  int rootZ, headZ, faceZ;
  bool rope;
  bool toeNails;
  Vec2 rootAt;  // rigRoot at creation
};

const ContainerCase kContainerCases[] = {
    {RigOwner::Care, 20, 21, 22, true, false, {0, 0}},
    {RigOwner::Doctor, 20, 21, 22, true, true, {0, 0}},
    {RigOwner::DressUp, 20, 21, 22, true, true, {0, 0}},
    {RigOwner::Home, 12, 13, 14, false, false, {-180, 1024}},
};

class ContainerTest : public RigTest, public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(ContainerTest, ContainersAreTransparentWindowsAtTheirZ) {
  const ContainerCase& c = GetParam();
  CharacterRig& rig = build(c.owner);
  struct Expect {
    LayerColor* layer;
    Node* parent;
    int z;
  };
  for (Expect e :
       {Expect{rig.rigRoot, owner(), c.rootZ}, Expect{rig.headLayer, rig.rigRoot, c.headZ},
        Expect{rig.faceLayer, rig.rigRoot, c.faceZ}}) {
    ASSERT_NE(e.layer, nullptr);
    EXPECT_EQ(e.layer->getParent(), e.parent);
    EXPECT_EQ(e.layer->getLocalZOrder(), e.z);
    EXPECT_EQ(e.layer->getFillColor().a, 0);
    EXPECT_EQ(e.layer->getContentSize().width, 768);
    EXPECT_EQ(e.layer->getContentSize().height, 1024);
  }
  EXPECT_EQ(rig.rigRoot->getPosition(), c.rootAt);
  EXPECT_EQ(rig.headLayer->getPosition(), Vec2::ZERO);
  EXPECT_EQ(rig.faceLayer->getPosition(), Vec2::ZERO);
  EXPECT_EQ(rig.rope != nullptr, c.rope);
  EXPECT_EQ(rig.legNailsL[0] != nullptr, c.toeNails);
}

INSTANTIATE_TEST_SUITE_P(Owners, ContainerTest, ::testing::ValuesIn(kContainerCases),
                         [](const auto& info) {
                           return std::string(rigtest::ownerName(info.param.owner));
                         });

// The order in which a container's children draw.
std::vector<Node*> drawOrder(Node* container) {
  return container->getChildrenInDrawOrder();
}

TEST_F(RigTest, FaceDrawsLidsOverPupilsOverWhitesWithCheeksOnTopAndEarsBehindThePlate) {
  CharacterRig& rig = build(RigOwner::Care);
  EXPECT_EQ(drawOrder(rig.faceLayer),
            (std::vector<Node*>{rig.nose, rig.leftEyeWhite, rig.rightEyeWhite, rig.leftPupil,
                                rig.rightPupil, rig.leftEyelid, rig.rightEyelid, rig.leftBrow,
                                rig.rightBrow, rig.mouth, rig.cheeks}));
  EXPECT_EQ(drawOrder(rig.headLayer),
            (std::vector<Node*>{rig.leftEar, rig.rightEar, rig.facePlate}));
  EXPECT_EQ(drawOrder(rig.rigRoot),
            (std::vector<Node*>{rig.rope, rig.leftHand, rig.rightHand, rig.tail, rig.leftLeg,
                                rig.rightLeg, rig.body, rig.headLayer, rig.faceLayer}));
}

TEST_F(RigTest, ToeNailsStandOnOnePointOfEachLegInNumberOrder) {
  CharacterRig& rig = build(RigOwner::Doctor, kTallWindow);
  std::vector<Node*> left(rig.legNailsL.begin(), rig.legNailsL.end());
  std::vector<Node*> right(rig.legNailsR.begin(), rig.legNailsR.end());
  EXPECT_EQ(drawOrder(rig.leftLeg), left);
  EXPECT_EQ(drawOrder(rig.rightLeg), right);
  for (int n = 1; n <= 5; ++n) {
    Sprite* l = rig.legNailsL[n - 1];
    Sprite* r = rig.legNailsR[n - 1];
    EXPECT_EQ(rigtest::picture(l), "char_leg_nali_L_" + std::to_string(n) + ".png");
    EXPECT_EQ(rigtest::picture(r), "char_leg_nali_R_" + std::to_string(n) + ".png");
    // Points of the leg's own unscaled picture, no scale of their own.
    EXPECT_EQ(l->getPosition(), Vec2(45, 20));
    EXPECT_EQ(r->getPosition(), Vec2(77, 20));
    EXPECT_EQ(l->getScaleX(), 1);
    EXPECT_EQ(l->getLocalZOrder(), 0);
  }
}

TEST_F(RigTest, CareScreenMakesTheToeNailsItselfLaterAndOnlyOnce) {
  CharacterRig& rig = build(RigOwner::Care);
  EXPECT_EQ(rig.leftLeg->getChildrenCount(), 0u);
  rig.makeToeNails();
  rig.makeToeNails();
  EXPECT_EQ(rig.leftLeg->getChildrenCount(), 5u);
  EXPECT_EQ(rig.rightLeg->getChildrenCount(), 5u);
  EXPECT_EQ(rig.legNailsR[4]->getParent(), rig.rightLeg);
}

TEST_F(RigTest, HomeMonkeyHasNoToeNails) {
  CharacterRig& rig = build(RigOwner::Home);
  rig.makeToeNails();
  EXPECT_EQ(rig.leftLeg->getChildrenCount(), 0u);
  EXPECT_EQ(rig.legNailsL[0], nullptr);
}

// Every part's layout point in window space, for the drop-in checks.
bool anyPartPointInsideWindow(CharacterRig& rig) {
  for (Node* container : {static_cast<Node*>(rig.rigRoot), static_cast<Node*>(rig.headLayer),
                          static_cast<Node*>(rig.faceLayer)}) {
    for (Node* part : container->getChildren()) {
      if (dynamic_cast<Sprite*>(part) == nullptr) continue;
      Vec2 p = part->getParent()->convertToWorldSpace(part->getPosition());
      if (p.x >= 0 && p.x <= 768 && p.y >= 0 && p.y <= 1024) return true;
    }
  }
  return false;
}

TEST_F(RigTest, HomeMonkeyWaitsAboveTheWindowForOneSecondThenFallsIntoPlace) {
  CharacterRig& rig = build(RigOwner::Home);
  struct Moment {
    float at;
    bool inWindow;
  };
  for (Moment m : {Moment{0.0f, false}, Moment{0.5f, false}, Moment{0.98f, false}}) {
    advance(m.at - now());
    EXPECT_EQ(rig.rigRoot->getPosition(), Vec2(-180, 1024)) << m.at;
    EXPECT_FALSE(anyPartPointInsideWindow(rig)) << m.at;
  }
  advance(1.5f - now());
  EXPECT_LT(rig.rigRoot->getPositionY(), 1024);
  advance(2.0f - now() + rigtest::RigTest::kDt);
  EXPECT_TRUE(rig.rigRoot->getPosition().fuzzyEquals(Vec2(-180, -225), 1e-3f));
  EXPECT_TRUE(rig.body->convertToWorldSpaceAR(Vec2::ZERO).fuzzyEquals(Vec2(274, 287), 1e-3f));
  // Rest entries are places inside rigRoot, unaffected by the drop-in.
  EXPECT_EQ(rig.restPositions[17], Vec2(420, 637));
}

struct SwayCase {
  RigOwner owner;
  const char* partName;
  Sprite* CharacterRig::*part;
  float at2s, at4s, at6s;
};

// The legs swing against each other, the tail with the left leg; the dress-up legs stand.
const SwayCase kSwayCases[] = {
    {RigOwner::Care, "rightLeg", &CharacterRig::rightLeg, -5, 5, -5},
    {RigOwner::Care, "leftLeg", &CharacterRig::leftLeg, 5, -5, 5},
    {RigOwner::Care, "tail", &CharacterRig::tail, 5, -5, 5},
    {RigOwner::Home, "rightLeg", &CharacterRig::rightLeg, -5, 5, -5},
    {RigOwner::Doctor, "leftLeg", &CharacterRig::leftLeg, 5, -5, 5},
    {RigOwner::DressUp, "rightLeg", &CharacterRig::rightLeg, 0, 0, 0},
    {RigOwner::DressUp, "leftLeg", &CharacterRig::leftLeg, 0, 0, 0},
    {RigOwner::DressUp, "tail", &CharacterRig::tail, 5, -5, 5},
};

class SwayTest : public RigTest, public ::testing::WithParamInterface<SwayCase> {};

TEST_P(SwayTest, PartSwingsFiveDegreesEachWayEveryTwoSeconds) {
  const SwayCase& c = GetParam();
  CharacterRig& rig = build(c.owner);
  Sprite* part = rig.*c.part;
  EXPECT_EQ(part->getRotation(), 0);
  advance(2.0f);
  EXPECT_NEAR(part->getRotation(), c.at2s, 1e-3);
  advance(2.0f);
  EXPECT_NEAR(part->getRotation(), c.at4s, 1e-3);
  advance(2.0f);
  EXPECT_NEAR(part->getRotation(), c.at6s, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Owners, SwayTest, ::testing::ValuesIn(kSwayCases), [](const auto& info) {
  return std::string(rigtest::ownerName(info.param.owner)) + "_" + info.param.partName;
});

}  // namespace
