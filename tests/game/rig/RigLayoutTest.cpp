// The monkey at rest: containers, parts, rope, toe nails, drawing order, the home drop-in and
// the sway, for each of the four owners.
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/rig/RigTestBed.h"
#include "rig/RigLayout.h"
#include "stagekit/TextureCache.h"
#include "stagekit/Sprite.h"
#include "support/CaseName.h"

using namespace stagekit;
using rigtest::RigTest;

namespace {

// A window where the two factors differ: SX = 1, SY = 2, S = 1.5.
constexpr Size kTallWindow{768, 2048};
// These are 768/768 and 2048/1024 against the 768 by 1024 design window, and S is their mean. With
// three different values, a part scaled by the wrong factor gives a different number.
constexpr float SX = 1, SY = 2, S = 1.5f;

const RigOwner kOwners[] = {RigOwner::Care, RigOwner::Doctor, RigOwner::DressUp, RigOwner::Home};

// gtest appends this text to the test name, so it must be unique within the suite and hold only
// letters, digits and underscores.
std::string ownerCaseName(const ::testing::TestParamInfo<RigOwner>& info) {
  return rigtest::ownerName(info.param);
}

// Every part with a name for messages.
struct NamedPart {
  const char* name;
  // A pointer to member rather than a Sprite*, so that one constant table serves every rig a test
  // builds: rig.*part picks the sprite out of the rig at hand.
  Sprite* CharacterRig::*part;
};
// The rope is left out on purpose: the home rig has none, and the loops over this table
// dereference each entry for every owner without a null check.
const NamedPart kParts[] = {
    {"body", &CharacterRig::body},
    {"facePlate", &CharacterRig::facePlate},
    {"leftEyeWhite", &CharacterRig::leftEyeWhite},
    {"rightEyeWhite", &CharacterRig::rightEyeWhite},
    {"leftPupil", &CharacterRig::leftPupil},
    {"rightPupil", &CharacterRig::rightPupil},
    {"leftEyelid", &CharacterRig::leftEyelid},
    {"rightEyelid", &CharacterRig::rightEyelid},
    {"leftBrow", &CharacterRig::leftBrow},
    {"rightBrow", &CharacterRig::rightBrow},
    {"nose", &CharacterRig::nose},
    {"mouth", &CharacterRig::mouth},
    {"cheeks", &CharacterRig::cheeks},
    {"leftEar", &CharacterRig::leftEar},
    {"rightEar", &CharacterRig::rightEar},
    {"leftHand", &CharacterRig::leftHand},
    {"rightHand", &CharacterRig::rightHand},
    {"leftLeg", &CharacterRig::leftLeg},
    {"rightLeg", &CharacterRig::rightLeg},
    {"tail", &CharacterRig::tail},
};

class RigOwnerTest : public RigTest, public ::testing::WithParamInterface<RigOwner> {};

// The rig is laid out in design points and stretched by the window: in a window twice as tall
// every part stands at its place in the design window with y doubled, and each rest entry holds
// its part's place however the monkey moves afterwards.
TEST_P(RigOwnerTest, PartsAndRestEntriesFollowTheWindowFactors) {
  // The places are copied out as values, because the second build makes another rig and the
  // reference to the first ends with the block below.
  std::vector<Vec2> designPlaces;
  {
    CharacterRig& rig = build(GetParam());
    for (const NamedPart& p : kParts) designPlaces.push_back((rig.*p.part)->getPosition());
    h_.restart();
  }
  CharacterRig& rig = build(GetParam(), kTallWindow);
  for (std::size_t i = 0; i < std::size(kParts); ++i) {
    const Vec2 design = designPlaces[i];
    // A part at (100, 300) in the design window must stand at (100, 600) here. Doubling is exact
    // in float, so the places can be compared without a tolerance.
    EXPECT_EQ((rig.*kParts[i].part)->getPosition(), Vec2(design.x * SX, design.y * SY))
        << kParts[i].name;
  }
  std::vector<Vec2> restAtBuild;
  for (const rig::RestEntry& entry : rig::restEntryTable()) {
    Sprite* part = rig.*entry.handle;
    // The table ties each slot of restPositions to the part whose place it records. A slot filled
    // before its part was placed, or from another part, fails here.
    EXPECT_EQ(rig.restPositions[entry.index], part->getPosition()) << "entry " << entry.index;
    restAtBuild.push_back(rig.restPositions[entry.index]);
  }
  // The rest entries stay as recorded whatever a pose or the eye-follow does.
  rig.followTouch({0, 0});
  // A pose and the eye-follow both move the pupils, so a rest entry that tracked its part instead
  // of keeping the recorded value would have changed by the next check.
  if (GetParam() != RigOwner::Home) rig.ConfusedExpression();
  advance(0.5f);
  // Counts in table order, the order in which restAtBuild was filled. entry.index is a slot of
  // restPositions and need not equal it.
  std::size_t n = 0;
  for (const rig::RestEntry& entry : rig::restEntryTable()) {
    EXPECT_EQ(rig.restPositions[entry.index], restAtBuild[n++]) << "entry " << entry.index;
  }
}

INSTANTIATE_TEST_SUITE_P(Owners, RigOwnerTest, ::testing::ValuesIn(kOwners), ownerCaseName);

// The monkey in the pack's own picture sizes: boxes in rigRoot's space (the head and face
// containers sit on it unmoved), at rest (the home monkey after its drop-in).
class RigFitTest : public RigOwnerTest {
 protected:
  // GTEST_SKIP returns from SetUp and the test body is then not run. One body picture stands for
  // the whole pack. The texture source has to be set before a test builds its rig, since the boxes
  // measured later come from the picture sizes.
  void SetUp() override {
    if (!std::filesystem::exists(std::string(SK_RESOURCES_DIR) + "/char1_body.png")) {
      GTEST_SKIP() << "no asset pack at " << SK_RESOURCES_DIR;
    }
    h_.setTextureSource(&packPictures());
  }
  // A function static, so the cases share one cache, it outlives each test's harness, and it is
  // not created at all when every case skips.
  static TextureCache& packPictures() {
    static TextureCache cache{{SK_RESOURCES_DIR}};
    return cache;
  }
  // Rest means that the drop is over, not that the sway has stopped. The home monkey's legs have
  // been swinging while it fell, so their boxes are measured at an angle; the other owners are
  // measured straight after the build, at 0 degrees. The extra 0.1 s makes sure the last step of
  // the fall has run.
  CharacterRig& rest() {
    CharacterRig& rig = build(GetParam());
    if (GetParam() == RigOwner::Home) {
      advance(rig::layout::kHomeDropDelay + rig::layout::kHomeDropTime + 0.1f);
    }
    return rig;
  }
  // The box is in the coordinates of the part's parent. Parts of different containers can be
  // compared only while headLayer and faceLayer stay at (0, 0), which ContainerTest checks.
  static Rect box(Sprite* part) { return part->getBoundingBox(); }
  // Shared edges count as inside: a box from 10 to 20 fits a holder from 10 to 30, while one from
  // 9 to 20 does not.
  static bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
  }
};

TEST_P(RigFitTest, PartsMeetWhereTheyJoin) {
  CharacterRig& rig = rest();
  const Rect face = box(rig.facePlate), body = box(rig.body);
  struct Within {
    const char* name;
    Sprite* part;
    Sprite* holder;
  };
  for (Within w : {Within{"left pupil in its eye", rig.leftPupil, rig.leftEyeWhite},
                   Within{"right pupil in its eye", rig.rightPupil, rig.rightEyeWhite},
                   Within{"left eye on the face", rig.leftEyeWhite, rig.facePlate},
                   Within{"right eye on the face", rig.rightEyeWhite, rig.facePlate},
                   Within{"nose on the face", rig.nose, rig.facePlate},
                   Within{"mouth on the face", rig.mouth, rig.facePlate}}) {
    EXPECT_TRUE(inside(box(w.part), box(w.holder))) << w.name;
  }
  // A lid covers its eye: their centres within a few points.
  for (auto [lid, eye] : {std::pair{rig.leftEyelid, rig.leftEyeWhite},
                          std::pair{rig.rightEyelid, rig.rightEyeWhite}}) {
    // The limit is on the straight distance, not on each axis: an offset of (3, 4) is 5 points and
    // passes, (5, 4) is about 6.4 and fails.
    const Vec2 offset(box(lid).getMidX() - box(eye).getMidX(),
                      box(lid).getMidY() - box(eye).getMidY());
    EXPECT_LT(offset.length(), 6.0f) << rigtest::picture(lid);
  }
  // Brows above their eyes; ears against the face; the head on the body.
  EXPECT_GT(box(rig.leftBrow).getMidY(), box(rig.leftEyeWhite).getMidY());
  EXPECT_GT(box(rig.rightBrow).getMidY(), box(rig.rightEyeWhite).getMidY());
  // Overlap is enough for the ears, since the plate draws over them and hides the joint. These are
  // upright boxes around the pictures, so the check finds a part that has drifted away, not a gap
  // between visible pixels.
  EXPECT_TRUE(box(rig.leftEar).intersectsRect(face));
  EXPECT_TRUE(box(rig.rightEar).intersectsRect(face));
  EXPECT_TRUE(face.intersectsRect(body));
  // Limbs and tail join the body (the right hand, raised, joins the head).
  for (const NamedPart& p :
       {NamedPart{"leftHand", &CharacterRig::leftHand},
        NamedPart{"leftLeg", &CharacterRig::leftLeg},
        NamedPart{"rightLeg", &CharacterRig::rightLeg}, NamedPart{"tail", &CharacterRig::tail}}) {
    EXPECT_TRUE(box(rig.*p.part).intersectsRect(body)) << p.name;
  }
  EXPECT_TRUE(box(rig.rightHand).intersectsRect(face) ||
              box(rig.rightHand).intersectsRect(box(rig.rightEar)));
  // The legs hang below the body's middle, the head sits above it.
  EXPECT_LT(box(rig.leftLeg).getMidY(), body.getMidY());
  EXPECT_LT(box(rig.rightLeg).getMidY(), body.getMidY());
  EXPECT_GT(face.getMidY(), body.getMidY());
  // On the activity screens the raised hand holds the rope.
  if (rig.rope) {
    // The rope is turned by -40 degrees, so its box is the upright rectangle around the slanted
    // picture and covers more than the rope itself. The check is therefore a loose one.
    EXPECT_TRUE(box(rig.rightHand).intersectsRect(box(rig.rope)));
  }
}

TEST_P(RigFitTest, TheMonkeyStandsInsideTheWindow) {
  CharacterRig& rig = rest();
  const Rect window(0, 0, 768, 1024);
  for (const NamedPart& p : kParts) {
    Sprite* part = rig.*p.part;
    const Rect b = box(part);
    // The boxes are in rigRoot's space, so both corners go through rigRoot to reach the window.
    // With rigRoot at (-180, -225), a corner at (300, 400) lands at (120, 175). Two corners are
    // enough as long as the container is not turned.
    const Vec2 low = rig.rigRoot->convertToWorldSpace(Vec2(b.getMinX(), b.getMinY()));
    const Vec2 high = rig.rigRoot->convertToWorldSpace(Vec2(b.getMaxX(), b.getMaxY()));
    EXPECT_TRUE(inside(Rect(low.x, low.y, high.x - low.x, high.y - low.y), window)) << p.name;
    // The home title lands above the monkey's head.
    if (GetParam() == RigOwner::Home) {
      EXPECT_LT(high.y, rig::layout::kHomeTitleRest.y) << p.name;
    }
  }
  // The rope the activity monkey hangs from comes down from above the window.
  if (rig.rope) {
    // Only the height matters here, so x is simply 0.
    EXPECT_GT(rig.rigRoot->convertToWorldSpace(Vec2(0, box(rig.rope).getMaxY())).y, 1024);
  }
}

// Deriving from RigOwnerTest brings in the parameter type but not its tests. gtest registers
// TEST_P bodies by suite name, so this suite needs an instantiation of its own.
INSTANTIATE_TEST_SUITE_P(Owners, RigFitTest, ::testing::ValuesIn(kOwners), ownerCaseName);

struct PartCase {
  RigOwner owner;
  Sprite* CharacterRig::*part;
  const char* picture;
  Vec2 scale;  // in units of the window factors: {1, 1} is (SX, SY) per axis, {S, S} uniform
  float rotation;
};

// Parts whose picture or scale tells the variants apart.
const PartCase kPartCases[] = {
    {RigOwner::Care, &CharacterRig::body, "char1_body.png", {S, S}, 0},
    {RigOwner::Care, &CharacterRig::facePlate, "Face.png", {S, S}, 0},
    {RigOwner::Care, &CharacterRig::leftLeg, "char_leg_l.png", {S, S}, 0},
    {RigOwner::Care, &CharacterRig::tail, "Tail.png", {S, S}, 0},
    {RigOwner::Care, &CharacterRig::rope, "dori.png", {SX, SY}, -40},
    {RigOwner::Doctor, &CharacterRig::rightPupil, "char1_eyeball_R.png", {S, S}, 0},
    {RigOwner::Doctor, &CharacterRig::rope, "dori.png", {SX, SY}, -40},
    {RigOwner::DressUp, &CharacterRig::facePlate, "Face.png", {S, S}, 0},
    {RigOwner::DressUp, &CharacterRig::body, "char1_body.png", {SX, SY}, 0},
    {RigOwner::DressUp, &CharacterRig::leftLeg, "char_leg_l.png", {SX, SY}, 0},
    {RigOwner::DressUp, &CharacterRig::rightLeg, "char_leg_r.png", {SX, SY}, 0},
    {RigOwner::DressUp, &CharacterRig::rope, "dori.png", {SX, SY}, -40},
    {RigOwner::Home, &CharacterRig::body, "char2_body.png", {S, S}, 0},
    {RigOwner::Home, &CharacterRig::facePlate, "Face2.png", {S, S}, 0},
    {RigOwner::Home, &CharacterRig::tail, "Tail2.png", {S, S}, 0},
    {RigOwner::Home, &CharacterRig::leftEyelid, "char2_eye_ani_L_1.png", {S, S}, 0},
    {RigOwner::Home, &CharacterRig::mouth, "char2_lips_17.png", {S, S}, 0},
};

class PartTest : public RigTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartTest, PartHasItsPictureScaleAndTurn) {
  const PartCase& c = GetParam();
  CharacterRig& rig = build(c.owner, kTallWindow);
  Sprite* part = rig.*c.part;
  // Must be an ASSERT: the rope handle can be null, and the lines below dereference it.
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(rigtest::picture(part), c.picture);
  EXPECT_FLOAT_EQ(part->getScaleX(), c.scale.x);
  EXPECT_FLOAT_EQ(part->getScaleY(), c.scale.y);
  EXPECT_FLOAT_EQ(part->getRotation(), c.rotation);
}

// The case name is made of owner and picture, so that pair must stay unique in the table.
// "dori.png" may appear three times because each row has another owner; a second row with the same
// pair would clash.
INSTANTIATE_TEST_SUITE_P(Owners, PartTest, ::testing::ValuesIn(kPartCases), [](const auto& info) {
  return stagekit::test::caseName(std::string(rigtest::ownerName(info.param.owner)) + " " +
                                  info.param.picture);
});

struct ContainerCase {
  RigOwner owner;
  // Local z orders siblings only. rootZ ranks rigRoot among the owner's children, while headZ and
  // faceZ rank the two inner containers among rigRoot's children, so rootZ is never weighed
  // against the other two.
  int rootZ, headZ, faceZ;
  bool rope;
  bool toeNails;
  Vec2 rootAt;  // rigRoot at creation
};

// Care has no toe nails here although it can have them: its nails appear only when makeToeNails is
// called later. The home monkey never gets any.
const ContainerCase kContainerCases[] = {
    {RigOwner::Care, 20, 21, 22, true, false, {0, 0}},
    {RigOwner::Doctor, 20, 21, 22, true, true, {0, 0}},
    {RigOwner::DressUp, 20, 21, 22, true, true, {0, 0}},
    {RigOwner::Home, 12, 13, 14, false, false, rig::layout::kHomeDropStart},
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
    // Alpha 0 keeps the full-window colour layer from painting over what lies behind it.
    EXPECT_EQ(e.layer->getFillColor().a, 0);
    EXPECT_EQ(e.layer->getContentSize().width, 768);
    EXPECT_EQ(e.layer->getContentSize().height, 1024);
  }
  EXPECT_EQ(rig.rigRoot->getPosition(), c.rootAt);
  EXPECT_EQ(rig.headLayer->getPosition(), Vec2::ZERO);
  EXPECT_EQ(rig.faceLayer->getPosition(), Vec2::ZERO);
  EXPECT_EQ(rig.rope != nullptr, c.rope);
  // The first left nail stands for the whole set; the toe nail tests below look at the others.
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

// The three lists are complete, so a child added to one of these containers fails the test until
// it is given its place here. In rigRoot the hands draw over the rope, the body over the limbs,
// and the head and face containers over everything else.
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
  // The tall window shows whether nail positions are wrongly stretched. A nail is a child of the
  // leg and takes on the leg's scale, so applying a window factor to its position as well would
  // count the stretch twice.
  CharacterRig& rig = build(RigOwner::Doctor, kTallWindow);
  std::vector<Node*> left(rig.legNailsL.begin(), rig.legNailsL.end());
  std::vector<Node*> right(rig.legNailsR.begin(), rig.legNailsR.end());
  // Comparing whole lists also proves that each leg has exactly these five children. The left
  // nails share z 0, so z alone does not settle their order.
  EXPECT_EQ(drawOrder(rig.leftLeg), left);
  EXPECT_EQ(drawOrder(rig.rightLeg), right);
  for (int n = 1; n <= 5; ++n) {
    // Picture numbers start at 1 and array slots at 0: nail 3 is legNailsL[2] and shows
    // "char_leg_nali_L_3.png".
    Sprite* l = rig.legNailsL[n - 1];
    Sprite* r = rig.legNailsR[n - 1];
    EXPECT_EQ(rigtest::picture(l), "char_leg_nali_L_" + std::to_string(n) + ".png");
    EXPECT_EQ(rigtest::picture(r), "char_leg_nali_R_" + std::to_string(n) + ".png");
    // Points of the leg's own unscaled picture, no scale of their own.
    EXPECT_EQ(l->getPosition(), rig::layout::kLeftNailAt);
    EXPECT_EQ(r->getPosition(), rig::layout::kRightNailAt);
    EXPECT_EQ(l->getScaleX(), 1);
    EXPECT_EQ(l->getLocalZOrder(), 0);
  }
}

TEST_F(RigTest, CareScreenMakesTheToeNailsItselfLaterAndOnlyOnce) {
  CharacterRig& rig = build(RigOwner::Care);
  EXPECT_EQ(rig.leftLeg->getChildrenCount(), 0u);
  rig.makeToeNails();
  // The second call must add nothing; without that guard each leg would carry ten nails.
  rig.makeToeNails();
  EXPECT_EQ(rig.leftLeg->getChildrenCount(), 5u);
  EXPECT_EQ(rig.rightLeg->getChildrenCount(), 5u);
  EXPECT_EQ(rig.legNailsR[4]->getParent(), rig.rightLeg);
}

TEST_F(RigTest, HomeMonkeyHasNoToeNails) {
  CharacterRig& rig = build(RigOwner::Home);
  // The call is harmless for this owner: it adds no children and leaves the handles null, so a
  // caller need not check the owner first.
  rig.makeToeNails();
  EXPECT_EQ(rig.leftLeg->getChildrenCount(), 0u);
  EXPECT_EQ(rig.legNailsL[0], nullptr);
}

// Every part's layout point in window space, for the drop-in checks.
bool anyPartPointInsideWindow(CharacterRig& rig) {
  // The casts give the braced list a single element type; the container handles are layers, and
  // the walk needs only Node.
  for (Node* container : {static_cast<Node*>(rig.rigRoot), static_cast<Node*>(rig.headLayer),
                          static_cast<Node*>(rig.faceLayer)}) {
    for (Node* part : container->getChildren()) {
      // rigRoot's children include headLayer and faceLayer themselves. They are containers, not
      // parts, and their own sprites are visited in their turn.
      if (dynamic_cast<Sprite*>(part) == nullptr) continue;
      // Only the layout point is tested, not the picture's box, so a picture may reach past the
      // edge while its point is still outside.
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
  // The times count from the build and are turned into steps by subtracting now(). The last one,
  // 0.98 s, stops just short of the one-second wait, so that a step cannot already have begun the
  // fall.
  for (Moment m : {Moment{0.0f, false}, Moment{0.5f, false}, Moment{0.98f, false}}) {
    advance(m.at - now());
    EXPECT_EQ(rig.rigRoot->getPosition(), rig::layout::kHomeDropStart) << m.at;
    EXPECT_FALSE(anyPartPointInsideWindow(rig)) << m.at;
  }
  advance(1.5f - now());
  EXPECT_LT(rig.rigRoot->getPositionY(), 1024);
  // One step beyond 2 s, so that rounding in the summed steps cannot leave the fall a fraction
  // short of its end.
  advance(2.0f - now() + rigtest::RigTest::kDt);
  EXPECT_NEAR(rig.rigRoot->getPositionX(), rig::layout::kHomeRootRest.x, 1e-3f);
  EXPECT_NEAR(rig.rigRoot->getPositionY(), rig::layout::kHomeRootRest.y, 1e-3f);
  // Rest entries are places inside rigRoot, unaffected by the drop-in.
  EXPECT_EQ(rig.restPositions[17], rig.mouth->getPosition());
}

struct SwayCase {
  RigOwner owner;
  // Kept beside the pointer because a pointer to member has no printable name for the test title.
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

// The first swing covers 5 degrees and each later one 10, all in 2 s. The care left leg reads 0,
// 5, -5, 5 at 0, 2, 4 and 6 s. The samples fall on the turning points, so a wrong duration or
// direction shows as a wrong angle.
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
