// The end of the activity chain as a player walks it, drawn on the off-screen GL renderer with
// the real asset pack: the picker's dress-up card, Next to the portrait, a red pencil stroke,
// Next to the finished picture (which shows the stroke), replay back to the picker with the
// run's progress cleared; then a second round without the stroke, whose finished picture
// shows the new capture and not the first.
#include <gtest/gtest.h>

#include <memory>

#include "activity/portrait/Design_Portrait.h"
#include "activity/finished/GameCompliteScreen.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Capture.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/Image.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

constexpr Vec2 kDressUpCard{414, 305};
constexpr Vec2 kRibbon{93, 753};
constexpr Vec2 kDressUpNext{670, 835};
constexpr Vec2 kPaint{184, 150}, kPencil{135, 840}, kDarkRed{430, 671};
constexpr Vec2 kPortraitNext{360, 960};
constexpr Vec2 kReplay{633, 900};
constexpr Vec2 kStroke{380, 620};

bool isDarkRed(const Image& picture, Vec2 p) {
  const uint32_t v = picture.getPixel(static_cast<int>(p.x), 1023 - static_cast<int>(p.y));
  const int r = static_cast<int>(v >> 24), g = static_cast<int>((v >> 16) & 0xFF),
            b = static_cast<int>((v >> 8) & 0xFF);
  return r > 190 && r < 220 && g < 15 && b < 15;
}

class PortraitRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "pictures are not drawn in sanitizer builds";
#endif
    surface_ = GLSurface::create(768, 1024, "portrait road", GLSurface::HIDDEN);
    if (!surface_) GTEST_SKIP() << "no GL context here";
    renderer_ = std::make_unique<GLRenderer>(768, 1024);
    test::GameGlobalsGuard::setLaunchValues();
    resetActivityProgress();
    h.setTextureSource(&pictures);
    h.setRenderer(renderer_.get());
  }
  void TearDown() override {
    h.setRenderer(nullptr);
  }
  void choose(Vec2 p, float settle) {
    h.tap(p);
    h.advanceSeconds(settle);
  }
  // From the picker to the finished picture; a red stroke on the portrait when `paint`.
  GameCompliteScreen* walk(bool paint) {
    h.advanceSeconds(1.6f);
    choose(kDressUpCard, 1.2f);
    choose(kRibbon, 0.3f);
    EXPECT_EQ(Reben_var, 1);
    choose(kDressUpNext, 0.2f);
    EXPECT_NE(h.screen<Design_Portrait>(), nullptr);
    if (paint) {
      choose(kPaint, 1.2f);
      choose(kPencil, 0.5f);
      choose(kDarkRed, 1.2f);
      h.drag({kStroke - Vec2(80, 0), kStroke + Vec2(80, 0)}, 0.3f);
    }
    choose(kPortraitNext, 0.2f);
    return h.screen<GameCompliteScreen>();
  }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  std::unique_ptr<GLSurface> surface_;
  std::unique_ptr<GLRenderer> renderer_;
  test::Harness h;
};

TEST_F(PortraitRoadTest, DressUpToTheFinishedPictureTwiceEachShowingItsOwnPortrait) {
  h.runScene(LavelScreen::scene());
  ASSERT_NE(walk(true), nullptr);
  RefPtr<Image> first = captureScene();
  ASSERT_TRUE(first);
  EXPECT_TRUE(isDarkRed(*first, kStroke));

  choose(kReplay, 0.2f);
  ASSERT_NE(h.screen<LavelScreen>(), nullptr);
  EXPECT_EQ(Reben_var, 0);
  EXPECT_EQ(Dress_var + Cap_var + Gogals_var + Shoes_var + mud_var + dust_var + thron_var +
                teeth_var + xRay_var,
            0);

  ASSERT_NE(walk(false), nullptr);
  RefPtr<Image> second = captureScene();
  ASSERT_TRUE(second);
  EXPECT_FALSE(isDarkRed(*second, kStroke));
}

}  // namespace
