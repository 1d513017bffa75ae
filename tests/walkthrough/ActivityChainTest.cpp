// The activity chain as a player walks it on the real asset pack: the picker's care card, then
// Next to the doctor screen, Next to the dress-up screen, a few clothes put on, and Next, which
// saves the dressed monkey and opens the portrait; the portrait's
// Previous back to the dress-up screen and its Previous back to the doctor screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "activity/care/CareView.h"
#include "activity/portrait/Design_Portrait.h"
#include "activity/doctor/DoctoreView.h"
#include "activity/dressup/DressUp.h"
#include "activity/frame/ScreenCapture.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Director.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

constexpr Vec2 kCareCard{255, 620};
// Next and Previous stand below the settings button while its drop-down is closed.
constexpr Vec2 kNext{670, 835};
constexpr Vec2 kPrev{670, 710};
// The portrait's Previous stands in the top row.
constexpr Vec2 kPortraitPrev{220, 960};
constexpr Vec2 kRibbon{93, 753}, kDress{93, 479}, kShoes{93, 205};

class ActivityChainTest : public ::testing::Test {
 protected:
  ActivityChainTest() {
    test::GameGlobalsGuard::setLaunchValues();
    resetActivityProgress();
    h.setTextureSource(&pictures);
  }
  // A tap and the frame after it, so the screen it asks for is running.
  void choose(Vec2 p) {
    h.tap(p);
    h.step();
  }
  template <class T>
  T* screen() const {
    return h.screen<T>();
  }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
};

TEST_F(ActivityChainTest, CareDoctorAndDressUpByNext) {
  h.runScene(LavelScreen::scene());
  h.advanceSeconds(1.6f);
  choose(kCareCard);
  h.advanceSeconds(1.1f);
  ASSERT_NE(screen<CareView>(), nullptr);

  h.advanceSeconds(2.0f);
  choose(kNext);
  ASSERT_NE(screen<DoctoreView>(), nullptr);
  h.advanceSeconds(2.0f);
  choose(kNext);
  DressUp* dressUp = screen<DressUp>();
  ASSERT_NE(dressUp, nullptr);

  for (Vec2 button : {kRibbon, kDress, kDress, kShoes}) choose(button);
  EXPECT_EQ(Reben_var, 1);
  EXPECT_EQ(Dress_var, 2);
  EXPECT_EQ(Shoes_var, 1);

  const std::string capture = ScreenCapture::filePath();
  EXPECT_FALSE(std::filesystem::exists(capture));
  h.tap(kNext);
  EXPECT_TRUE(std::filesystem::exists(capture));
  EXPECT_GT(std::filesystem::file_size(capture), 0u);
  // After the capture the buttons are back.
  EXPECT_TRUE(dressUp->wardrobe.wardrobePanel->isVisible());
  EXPECT_TRUE(dressUp->frame.chainNextButton->isVisible());
  h.step();
  ASSERT_NE(screen<Design_Portrait>(), nullptr);

  // The portrait's Previous leads back to the dress-up screen.
  choose(kPortraitPrev);
  ASSERT_NE(screen<DressUp>(), nullptr);
  choose(kPrev);
  ASSERT_NE(screen<DoctoreView>(), nullptr);
  // What is worn stays on for the rest of the run.
  choose(kNext);
  ASSERT_NE(screen<DressUp>(), nullptr);
  EXPECT_EQ(screen<DressUp>()->wardrobe.wornItems[3]->isVisible(), true);
}

}  // namespace
