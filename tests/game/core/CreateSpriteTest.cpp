/*
 * Builds sprites with createSprite under different parents and checks their place, anchor and
 * scale, then checks the scale factors themselves through ScreenScale::forWindow. The parent cases
 * run on the fixture's live director, whose frame size, and in some cases design resolution, is
 * set before the sprite is made. The window cases hand the size over as an argument and need no
 * director.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/core/CoreFixture.h"
#include "core/ScreenScale.h"
#include "core/createSprite.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "support/CaseName.h"

namespace {

using stagekit::Size;

class CreateSpriteTest : public coretest::CoreTest {};

struct ParentCase {
  const char* kind;
  float frameWidth;
  float frameHeight;
  // When set, the factors come from the 768 x 1024 design size and not from the frame, so a 1536 x
  // 2048 frame still gives 1 and 1.
  bool designResolution;
  float scaleX;
  float scaleY;
};

class ParentKindTest : public CreateSpriteTest, public testing::WithParamInterface<ParentCase> {
 protected:
  // Any kind not named here, such as "node", falls through to a plain node.
  stagekit::Node* makeParent(const std::string& kind) {
    if (kind == "layer") return stagekit::Layer::create();
    if (kind == "color layer") return stagekit::LayerColor::create();
    if (kind == "sprite") return stagekit::Sprite::create("board.png");
    return stagekit::Node::create();
  }
};

// Layers (and every class derived from the engine's layer) give the window's per-axis factors;
// any other parent leaves the scale at 1. The position is used as given.
TEST_P(ParentKindTest, ScalesByParentKind) {
  const ParentCase& c = GetParam();
  director->setFrameSize(c.frameWidth, c.frameHeight);
  if (c.designResolution) {
    director->setDesignResolutionSize(768, 1024, stagekit::ResolutionPolicy::EXACT_FIT);
  }
  stagekit::RefPtr<stagekit::Node> parent = makeParent(c.kind);
  stagekit::Sprite* sprite = createSprite(parent.get(), "box.png", 120.5f, 300.0f);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getParent(), parent.get());
  EXPECT_EQ(sprite->getLocalZOrder(), 0);
  EXPECT_EQ(sprite->getPosition(), stagekit::Vec2(120.5f, 300.0f));
  EXPECT_EQ(sprite->getAnchorPoint(), stagekit::Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scaleY);
}

// A portrait window is measured against 768 x 1024: 384 / 768 = 0.5 and 2048 / 1024 = 2. A
// landscape one is measured against 1024 x 768, and a square one against 1024 on both axes, so 512
// x 512 gives 0.5 twice. The sprite and node cases reuse the 384 x 2048 window, where a layer
// would be scaled.
INSTANTIATE_TEST_SUITE_P(
    Parents, ParentKindTest,
    testing::Values(ParentCase{"layer", 1536, 2048, true, 1, 1},  // after launch: 768 x 1024
                    ParentCase{"color layer", 1536, 2048, true, 1, 1},
                    ParentCase{"layer", 384, 2048, false, 0.5f, 2},    // portrait window
                    ParentCase{"layer", 2048, 1536, false, 2, 2},      // landscape window
                    ParentCase{"layer", 512, 512, false, 0.5f, 0.5f},  // square window
                    ParentCase{"sprite", 384, 2048, false, 1, 1},
                    ParentCase{"node", 384, 2048, false, 1, 1}),
    [](const auto& info) {
      const ParentCase& c = info.param;
      char window[48];
      std::snprintf(window, sizeof window, " %gx%g", static_cast<double>(c.frameWidth),
                    static_cast<double>(c.frameHeight));
      // The window is part of the name because "layer" occurs in several cases and test names
      // within a suite must differ.
      return stagekit::test::caseName(c.kind + std::string(window) +
                                      (c.designResolution ? " design" : ""));
    });

TEST_F(CreateSpriteTest, AMissingPictureGivesThePlaceholderAndALogLine) {
  stagekit::RefPtr<stagekit::Node> parent = stagekit::Layer::create();
  // A missing picture still yields a sprite that is added to the parent, so callers get a usable
  // pointer; the log line is the trace of the failure.
  stagekit::Sprite* sprite = createSprite(parent.get(), "missing.png", 10, 20);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getParent(), parent.get());
  EXPECT_TRUE(logged("createSprite: picture missing.png is missing"));
}

struct WindowCase {
  Size window;
  float sx;
  float sy;
};

class ScreenScaleTest : public testing::TestWithParam<WindowCase> {};

TEST_P(ScreenScaleTest, FollowsTheOrientation) {
  const ScreenScale scale = ScreenScale::forWindow(GetParam().window);
  EXPECT_FLOAT_EQ(scale.sx, GetParam().sx);
  EXPECT_FLOAT_EQ(scale.sy, GetParam().sy);
  // The single factor is the mean of the two axes: 384 x 1024 gives (0.5 + 1) / 2 = 0.75.
  EXPECT_FLOAT_EQ(scale.s, (GetParam().sx + GetParam().sy) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenScaleTest,
    testing::Values(WindowCase{{768, 1024}, 1, 1}, WindowCase{{384, 1024}, 0.5f, 1},
                    WindowCase{{2048, 768}, 2, 1}, WindowCase{{1024, 1024}, 1, 1},
                    WindowCase{{512, 512}, 0.5f, 0.5f}),
    [](const auto& info) {
      char window[48];
      std::snprintf(window, sizeof window, "%gx%g", static_cast<double>(info.param.window.width),
                    static_cast<double>(info.param.window.height));
      return stagekit::test::caseName(window);
    });

}  // namespace
