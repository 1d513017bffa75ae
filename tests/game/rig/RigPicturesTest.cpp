// The rig against the real asset pack: every picture it names exists, and each variant at rest
// renders to a PNG (in the build folder's "rig-snapshots") for a look by eye.
#include <filesystem>
#include <string>
#include <vector>

#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/Image.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"
#include "stagekit/Capture.h"
#include "game/rig/RigTestBed.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

// The snapshot tests also start from this path and step up to a sibling folder with "/../".
const std::string kPack = SK_RESOURCES_DIR;

// One hidden GL surface and renderer for every picture of the suite (null without GL).
struct SharedGL {
  // Members are destroyed in reverse order, so the renderer goes while the surface it draws on
  // still exists. Swapping the two would break that.
  std::unique_ptr<GLSurface> surface;
  std::unique_ptr<GLRenderer> renderer;
};
SharedGL* sharedGL() {
  // The lambda runs once, on first use, and a failure is remembered too: without GL every later
  // call returns null and the callers skip, with no second attempt.
  static std::unique_ptr<SharedGL> shared = [] {
    auto gl = std::make_unique<SharedGL>();
    gl->surface = GLSurface::create(768, 1024, "rig pictures", GLSurface::HIDDEN);
    if (!gl->surface) return std::unique_ptr<SharedGL>();
    // The drawable size is asked for because on a high-density display it can differ from the 768
    // by 1024 requested for the window.
    gl->renderer = std::make_unique<GLRenderer>(gl->surface->getDrawableWidth(),
                                                gl->surface->getDrawableHeight());
    return gl;
  }();
  return shared.get();
}

// Both bodies are required because the suite covers the home monkey, drawn from the char2
// pictures, as well as the char1 owners.
bool packHasRig() {
  return std::filesystem::exists(kPack + "/char1_body.png") &&
         std::filesystem::exists(kPack + "/char2_body.png");
}

class RigPackTest : public ::testing::TestWithParam<RigOwner> {
 protected:
  void SetUp() override {
    if (!packHasRig()) GTEST_SKIP() << "no asset pack at " << kPack;
    cache_ = std::make_unique<TextureCache>(std::vector<std::string>{kPack});
    h_.setTextureSource(cache_.get());
  }
  // Builds the owner on a white page and runs it.
  rigtest::RigOwnerLayer* build(RigOwner kind) {
    Scene* scene = Scene::create();
    // The z of -100 keeps the page behind the owner. The snapshot test relies on this white to
    // tell whether the monkey was drawn.
    scene->addChild(LayerColor::create(Color4B{255, 255, 255, 255}), -100);
    auto* owner = rigtest::RigOwnerLayer::create(kind);
    scene->addChild(owner);
    h_.runScene(scene);
    return owner;
  }
  // Every picture that was missing or did not decode, as logged.
  std::string errors() {
    std::string all;
    for (const std::string& line : h_.log().errors()) all += line + "\n";
    return all;
  }

  // The cache outlives the director, which goes first with the harness.
  std::unique_ptr<TextureCache> cache_;
  test::Harness h_;
};

TEST_P(RigPackTest, EveryPictureOfTheRigAndItsPosesIsInThePack) {
  CharacterRig& rig = build(GetParam())->monkey();
  if (GetParam() == RigOwner::Care) rig.makeToeNails();
  // The two look-around poses are missing here because they draw a random variant; the loop
  // further down takes them through each one.
  std::vector<CharacterRig::Operation> all = {
      &CharacterRig::HappyExpression,         &CharacterRig::SadExpression,
      &CharacterRig::tiredExpression,         &CharacterRig::HitExpression,
      &CharacterRig::ConfusedExpression,      &CharacterRig::LeftEyeCloseExpression,
      &CharacterRig::RightEyeCloseExpression, &CharacterRig::WeiredExpression,
      &CharacterRig::EatingExpression,        &CharacterRig::NormalExpression};
  if (GetParam() != RigOwner::Home) {
    for (CharacterRig::Operation pose : all) {
      (rig.*pose)();
      // Time has to pass after each pose, since pictures changed by its timed actions are asked
      // for only when those actions run.
      h_.advanceSeconds(2.0f);
    }
    for (uint32_t v = 0; v < 3; ++v) {
      // Two draws are queued because the look to the right is followed by a look to the left at
      // 1.2 s, which draws its own variant. With v = 0 both sides take variant 1, and the 2.5 s
      // cover both looks.
      h_.random().push(v);
      h_.random().push(v);
      rig.RightEyeExpression();
      h_.advanceSeconds(2.5f);
    }
  }
  h_.advanceSeconds(7.0f);  // blinks and loops
  // Comparing with an empty string rather than testing a flag makes the failure message list the
  // logged errors.
  EXPECT_EQ(errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Owners, RigPackTest,
                         ::testing::Values(RigOwner::Care, RigOwner::Doctor, RigOwner::DressUp,
                                           RigOwner::Home),
                         [](const auto& info) {
                           return std::string(rigtest::ownerName(info.param));
                         });

class RigSnapshotTest : public RigPackTest {};

TEST_P(RigSnapshotTest, RestingMonkeyRendersToAPicture) {
  SharedGL* gl = sharedGL();
  if (!gl) GTEST_SKIP() << "no GLES 2 context (set SDL_VIDEODRIVER=offscreen)";
  h_.setRenderer(gl->renderer.get());
  test::ServicesFixture services;  // a writable folder for the capture
  CharacterRig& rig = build(GetParam())->monkey();
  if (GetParam() == RigOwner::Care) rig.makeToeNails();
  // At rest: the sway stopped at 0 degrees and the home monkey already dropped in.
  for (Node* part : {static_cast<Node*>(rig.leftLeg), static_cast<Node*>(rig.rightLeg),
                     static_cast<Node*>(rig.tail), static_cast<Node*>(rig.rigRoot)}) {
    // Stopping rigRoot's actions also cancels the home drop, which would otherwise leave the
    // monkey waiting above the window. That is why its landed position is set by hand afterwards.
    part->stopAllActions();
  }
  if (GetParam() == RigOwner::Home) rig.rigRoot->setPosition(-180, -225);
  h_.step();

  RefPtr<Image> picture = captureScene();
  ASSERT_TRUE(picture);
  // Indexed by the numeric value of RigOwner, so the order must match the enum. A reordered
  // enumerator would save a picture under another owner's name, and a fifth one would read past
  // the end.
  const char* names[] = {"home", "care", "doctor", "dressup"};
  const std::string folder = kPack + "/../rig-snapshots/";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(picture->saveToFile(folder + names[static_cast<int>(GetParam())] + ".png"));
  // The monkey covers the middle of the page: the body's centre is not the white page.
  const Vec2 body = rig.body->convertToWorldSpaceAR(Vec2::ZERO);
  // Window y counts up from the bottom and image rows down from the top, so the row is flipped: in
  // a picture 1024 high, y = 400 is row 623.
  const uint32_t px = picture->getPixel(static_cast<int>(body.x),
                                        picture->getHeight() - 1 - static_cast<int>(body.y));
  // All four channels are full in opaque white, so the comparison does not depend on the channel
  // order of the pixel value.
  EXPECT_NE(px, 0xFFFFFFFFu);
  h_.setRenderer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Owners, RigSnapshotTest,
                         ::testing::Values(RigOwner::Care, RigOwner::Doctor, RigOwner::DressUp,
                                           RigOwner::Home),
                         [](const auto& info) {
                           return std::string(rigtest::ownerName(info.param));
                         });

}  // namespace

namespace {

struct PoseShot {
  const char* name;
  CharacterRig::Operation pose;
};
const PoseShot kPoseShots[] = {
    {"happy", &CharacterRig::HappyExpression},
    {"sad", &CharacterRig::SadExpression},
    {"tired", &CharacterRig::tiredExpression},
    {"hit", &CharacterRig::HitExpression},
    {"lookleft", &CharacterRig::LeftEyeExpression},
    {"lookright", &CharacterRig::RightEyeExpression},
    {"confused", &CharacterRig::ConfusedExpression},
    {"lefteyeclose", &CharacterRig::LeftEyeCloseExpression},
    {"righteyeclose", &CharacterRig::RightEyeCloseExpression},
    {"weired", &CharacterRig::WeiredExpression},
};

// The fixture inherits a parameter type, but its test is a plain TEST_F and has no parameter.
// GetParam must not be called here, so the owner is named outright.
class RigPoseShotTest : public RigPackTest {};

TEST_F(RigPoseShotTest, EachPoseOfTheCareMonkeyRendersToAPicture) {
  SharedGL* gl = sharedGL();
  if (!gl) GTEST_SKIP() << "no GLES 2 context (set SDL_VIDEODRIVER=offscreen)";
  h_.setRenderer(gl->renderer.get());
  test::ServicesFixture services;
  CharacterRig& rig = build(RigOwner::Care)->monkey();
  const std::string folder = kPack + "/../rig-snapshots/";
  std::filesystem::create_directories(folder);
  for (const PoseShot& shot : kPoseShots) {
    SCOPED_TRACE(shot.name);
    // Returning to the normal face for a second first keeps one pose's changes and unfinished
    // actions out of the next picture.
    rig.NormalExpression();
    h_.advanceSeconds(1.0f);
    (rig.*shot.pose)();
    // The same 0.3 s at which PoseFaceTest checks the faces, so a picture shows the state whose
    // numbers are tested there.
    h_.advanceSeconds(0.3f);
    RefPtr<Image> picture = captureScene();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->saveToFile(folder + "pose-" + shot.name + ".png"));
  }
  h_.setRenderer(nullptr);
}

}  // namespace
