// The activity chain as a player walks it on the real asset pack: the picker's care card, then
// Next to the doctor screen, Next to the dress-up screen, a few clothes put on, and Next, which
// saves the dressed monkey and opens the portrait; the portrait's
// Previous back to the dress-up screen and its Previous back to the doctor screen. Then the
// double taps a quick child makes on the buttons that leave a screen at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "activity/care/CareView.h"
#include "activity/portrait/Design_Portrait.h"
#include "activity/doctor/DoctoreView.h"
#include "activity/dressup/DressUp.h"
#include "activity/finished/GameCompliteScreen.h"
#include "activity/finished/GameCompliteScreenLayout.h"
#include "activity/frame/ActivityFrame.h"
#include "activity/frame/ScreenCapture.h"
#include "core/SceneSwitchAdditions.h"
#include "menus/picker/LavelScreen.h"
#include "menus/picker/LavelScreenLayout.h"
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

// The second tap of a double tap on Next, Home or the finished picture's replay lands while the
// next screen settles and presses nothing there (it skipped the doctor, or opened the picker's
// language popup); a tap once the screen has settled is heard as ever.
TEST_F(ActivityChainTest, TheSecondTapOfADoubleTapPressesNothingOnTheNextScreen) {
  installSceneSwitchAdditions(h.director());
  auto onPicker = [this] { return screen<LavelScreen>() != nullptr; };
  auto languagePopupOpen = [this] {
    return screen<LavelScreen>()->getChildByTag(PickerLayout::kLanguagePopupTag) != nullptr;
  };
  auto careScreen = [this] {
    h.runScene(CareView::scene());
    h.advanceSeconds(2.0f);
  };
  const struct Case {
    const char* name;
    std::function<void()> open;
    Vec2 button;
    std::function<bool()> landed;
    // What a tap on the same place does once the new screen has settled.
    std::function<bool()> laterTapHeard;
  } cases[] = {
      {"care's Next", careScreen, kNext, [this] { return screen<DoctoreView>() != nullptr; },
       [this] { return screen<DressUp>() != nullptr; }},
      {"care's Home",
       [&] {
         careScreen();
         choose(ActivityFrame::kSettingsAt);
         h.advanceSeconds(1.5f);
       },
       ActivityFrame::kHomeAt, onPicker, languagePopupOpen},
      {"the finished picture's replay",
       [this] {
         h.runScene(GameCompliteScreen::scene());
         h.advanceSeconds(2.0f);
       },
       GameCompliteLayout::kReplayAt, onPicker, languagePopupOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    h.tap(c.button);
    h.advanceSeconds(0.1f);
    choose(c.button);
    h.advanceSeconds(0.5f);
    EXPECT_TRUE(c.landed());
    if (!c.landed()) continue;
    if (onPicker()) {
      EXPECT_FALSE(languagePopupOpen());
    }
    choose(c.button);
    EXPECT_TRUE(c.laterTapHeard());
  }
}

}  // namespace
