// The dress-up wardrobe: a press on a category button walks its worn item 1, 2, 3, then (with
// the category bought) on to 15 and back to 1; past 3 without it the lock shows and the shop
// opens instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/activity/doctor/DoctorFixture.h"
#include "game/activity/frame/PicturePixels.h"
#include "activity/frame/ActivityGlobals.h"
#include "activity/portrait/Design_Portrait.h"
#include "activity/dressup/DressUp.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
using doctor_test::DoctorFixture;

namespace {

// Category buttons stand at x 93, 137 design units apart from the top.
Vec2 buttonOf(WardrobeCategory c) {
  return {93, 753 - 137.0f * (static_cast<int>(c) - 1)};
}

class DressUpWardrobeTest : public DoctorFixture {
 protected:
  DressUp* open() {
    run(DressUp::scene());
    services.audio().clearCalls();
    return screen<DressUp>();
  }
  static int particlesOn(Node* screen) {
    int count = 0;
    for (Node* child : screen->getChildren()) count += dynamic_cast<ParticleSystem*>(child) ? 1 : 0;
    return count;
  }
};

// The monkey's eyes follow a finger and come back to rest when it lifts, and also when the
// system cancels its touch.
TEST_F(DressUpWardrobeTest, TheEyesComeBackToRestWhenAFingerLiftsOrItsTouchIsCancelled) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "lifted");
    restart();
    DressUp* d = open();
    ASSERT_NE(d, nullptr);
    cancelsTouches = cancel;
    const Vec2 rest = d->monkey.leftPupil->getPosition();
    press({500, 300});
    moveTo({700, 100});
    EXPECT_NE(d->monkey.leftPupil->getPosition(), rest);
    release({700, 100});
    EXPECT_EQ(d->monkey.leftPupil->getPosition(), rest);
  }
}

TEST_F(DressUpWardrobeTest, APressMovesTheWornItemOnOrOpensTheShop) {
  struct PressCase {
    const char* name;
    WardrobeCategory category;
    bool bought;
    int before;
    int after;
    std::vector<std::string> sounds;
    bool burst;
    bool shop;
  };
  const PressCase cases[] = {
      {"first ribbon",
       WardrobeCategory::Ribbon,
       false,
       0,
       1,
       {"Bow_applying.mp3", "hair bow_Applying.mp3"},
       true,
       false},
      {"second cap", WardrobeCategory::Cap, false, 1, 2, {"Hat_Applying.mp3"}, true, false},
      {"third dress, free",
       WardrobeCategory::Dress,
       false,
       2,
       3,
       {"Dress_Applying.mp3"},
       true,
       false},
      {"goggles past the free three",
       WardrobeCategory::Goggles,
       false,
       3,
       3,
       {"Glares_Applying.mp3"},
       false,
       true},
      {"shoes past three, bought",
       WardrobeCategory::Shoes,
       true,
       3,
       4,
       {"Shoes_Applying.mp3"},
       true,
       false},
      {"the fifteenth comes without a burst",
       WardrobeCategory::Ribbon,
       true,
       14,
       15,
       {"hair bow_Applying.mp3"},
       false,
       false},
      {"after the fifteenth the first again",
       WardrobeCategory::Cap,
       true,
       15,
       1,
       {"Hat_Applying.mp3"},
       true,
       false},
      // The wrap comes before the purchase test: a locked category wraps to item 1 too.
      {"wraps before the lock",
       WardrobeCategory::Dress,
       false,
       15,
       1,
       {"Dress_Applying.mp3"},
       true,
       false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    isShopScreenOpen = 0;
    shop3 = nullptr;
    const DressUpLayout::Category& row = DressUpLayout::category(c.category);
    if (c.bought) own({row.shopToolNumber});
    wornIndex(c.category) = c.before;
    DressUp* dressUp = open();
    ASSERT_NE(dressUp, nullptr);
    const int particlesBefore = particlesOn(dressUp);
    tap(buttonOf(c.category));

    EXPECT_EQ(wornIndex(c.category), c.after);
    EXPECT_EQ(services.audio().playedNames(), c.sounds);
    EXPECT_EQ(particlesOn(dressUp) - particlesBefore, c.burst ? 1 : 0);
    Sprite* worn = dressUp->wardrobe.wornItems[static_cast<std::size_t>(c.category)];
    EXPECT_TRUE(worn->isVisible());
    char item[32];
    std::snprintf(item, sizeof item, row.itemFormat, c.after);
    EXPECT_EQ(picture(worn), item);
    EXPECT_EQ(isShopScreenOpen, c.shop ? 1 : 0);
    EXPECT_EQ(shop3 != nullptr && shop3->getParent() == dressUp, c.shop);
    if (c.shop) {
      EXPECT_EQ(shop3->getLocalZOrder(), 1000);
      EXPECT_TRUE(
          dressUp->wardrobe.wardrobeLocks[static_cast<std::size_t>(c.category)]->isVisible());
    }
  }
}

// Every press's burst plays out and then leaves the scene, however many presses came.
TEST_F(DressUpWardrobeTest, EachBurstLeavesTheSceneWhenDone) {
  DressUp* dressUp = open();
  ASSERT_NE(dressUp, nullptr);
  for (int press = 0; press < 3; ++press) {
    for (int c = 1; c <= 5; ++c) {
      tap(buttonOf(static_cast<WardrobeCategory>(c)));
      seconds(0.2f);
    }
  }
  EXPECT_GT(particlesOn(dressUp), 0);
  seconds(5.0f);
  EXPECT_EQ(particlesOn(dressUp), 0);
}

// Coming back shows what is worn, without a sound or a burst; a lock shows on an unbought
// category worn past item 2 and is parked on a bought one.
TEST_F(DressUpWardrobeTest, ReEnteringPutsOnWhatIsWorn) {
  Reben_var = 0;
  Cap_var = 3;
  Dress_var = 15;
  Gogals_var = 1;
  Shoes_var = 7;
  own({12, 11});
  DressUp* dressUp = open();
  ASSERT_NE(dressUp, nullptr);
  const auto& w = dressUp->wardrobe;
  auto at = [&](WardrobeCategory c) { return static_cast<std::size_t>(c); };
  EXPECT_FALSE(w.wornItems[at(WardrobeCategory::Ribbon)]->isVisible());
  EXPECT_EQ(picture(w.wornItems[at(WardrobeCategory::Cap)]), "Cap3.png");
  EXPECT_EQ(picture(w.wornItems[at(WardrobeCategory::Dress)]), "Dress15.png");
  EXPECT_EQ(picture(w.wornItems[at(WardrobeCategory::Goggles)]), "Goggles1.png");
  EXPECT_EQ(picture(w.wornItems[at(WardrobeCategory::Shoes)]), "Shoes7.png");
  EXPECT_TRUE(w.wardrobeLocks[at(WardrobeCategory::Cap)]->isVisible());
  EXPECT_FALSE(w.wardrobeLocks[at(WardrobeCategory::Goggles)]->isVisible());
  EXPECT_EQ(w.wardrobeLocks[at(WardrobeCategory::Dress)]->getPosition(), Vec2(45454544, 55555));
  EXPECT_EQ(w.wardrobeLocks[at(WardrobeCategory::Shoes)]->getPosition(), Vec2(45454544, 55555));
  EXPECT_NE(w.wardrobeLocks[at(WardrobeCategory::Cap)]->getPosition(), Vec2(45454544, 55555));
  frames(2);
  EXPECT_TRUE(services.audio().playedNames().empty());
  EXPECT_EQ(particlesOn(dressUp), 0);
}

// A purchase made in the shop over the screen parks the lock on the next frame, and the next
// press goes on to item 4.
TEST_F(DressUpWardrobeTest, BuyingTheCategoryLetsTheNextPressGoOn) {
  Cap_var = 3;
  DressUp* dressUp = open();
  ASSERT_NE(dressUp, nullptr);
  tap(buttonOf(WardrobeCategory::Cap));
  EXPECT_EQ(Cap_var, 3);
  own({8});
  frames(1);
  EXPECT_EQ(dressUp->wardrobe.wardrobeLocks[2]->getPosition(), Vec2(45454544, 55555));
  shop3->removeFromParent();
  tap(buttonOf(WardrobeCategory::Cap));
  EXPECT_EQ(Cap_var, 4);
  EXPECT_EQ(picture(dressUp->wardrobe.wornItems[2]), "Cap4.png");
}

// A free item 3 hides its lock until the next press, a new screen or a capture; after Next's
// capture exactly the locks of the categories worn past item 2 show, and the panel and the
// buttons are back.
TEST_F(DressUpWardrobeTest, AfterTheCaptureOnlyTheLocksOfItemsPastTheFreeOnesShow) {
  Cap_var = 3;
  DressUp* dressUp = open();
  ASSERT_NE(dressUp, nullptr);
  const auto& locks = dressUp->wardrobe.wardrobeLocks;
  for (int press = 0; press < 3; ++press) tap(buttonOf(WardrobeCategory::Goggles));
  tap(buttonOf(WardrobeCategory::Ribbon));
  EXPECT_EQ(Gogals_var, 3);
  EXPECT_FALSE(locks[4]->isVisible());
  EXPECT_TRUE(locks[2]->isVisible());

  tap(670, 835);  // Next: the capture, then the portrait from the next frame on
  EXPECT_TRUE(locks[4]->isVisible());
  EXPECT_TRUE(locks[2]->isVisible());
  EXPECT_FALSE(locks[1]->isVisible());
  EXPECT_FALSE(locks[3]->isVisible());
  EXPECT_TRUE(dressUp->wardrobe.wardrobePanel->isVisible());
  EXPECT_TRUE(dressUp->wardrobe.categoryButtons[1]->isVisible());
  EXPECT_TRUE(dressUp->coinBoard.coinBoardSprite->isVisible());
  frames(1);
  EXPECT_NE(screen<Design_Portrait>(), nullptr);
}

// A child taps Next right after a press: the bursts still playing (an older one of the same
// category too) stay out of the picture the portrait paints over, and play on afterwards.
TEST_F(DressUpWardrobeTest, TheNextCaptureLeavesPlayingBurstsOut) {
  DressUp* dressUp = open();
  ASSERT_NE(dressUp, nullptr);
  tap(buttonOf(WardrobeCategory::Ribbon));
  seconds(0.2f);
  tap(buttonOf(WardrobeCategory::Ribbon));
  tap(buttonOf(WardrobeCategory::Dress));
  seconds(0.2f);
  ASSERT_EQ(particlesOn(dressUp), 3);

  const std::vector<Node*> hidden = dressUp->frame.capture.captureHideList();
  for (Node* child : dressUp->getChildren()) {
    if (!dynamic_cast<ParticleSystem*>(child)) continue;
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), child), hidden.end())
        << "a playing burst is in the picture";
  }
  tap(670, 835);  // Next: the capture, then the portrait from the next frame on
  for (Node* child : dressUp->getChildren()) {
    if (!dynamic_cast<ParticleSystem*>(child)) continue;
    EXPECT_TRUE(child->isVisible());
  }
}

// The worn items hang on the monkey and follow it.
TEST_F(DressUpWardrobeTest, WornItemsHangOnTheMonkey) {
  DressUp* dressUp = open();
  ASSERT_NE(dressUp, nullptr);
  const auto& w = dressUp->wardrobe;
  const CharacterRig& m = dressUp->monkey;
  EXPECT_EQ(w.wornItems[1]->getParent(), m.facePlate);
  EXPECT_EQ(w.wornItems[2]->getParent(), m.facePlate);
  EXPECT_EQ(w.wornItems[3]->getParent(), m.rigRoot);
  EXPECT_EQ(w.wornItems[4]->getParent(), m.faceLayer);
  EXPECT_EQ(w.wornItems[5]->getParent(), m.rigRoot);
  EXPECT_EQ(w.wornItems[4]->getLocalZOrder(), 100);
  EXPECT_EQ(w.wornItems[5]->getPosition(), Vec2(485, 262));
}

// The cap is drawn over the ribbon on the face plate: each keeps to its side, so whichever cap
// is worn, every ribbon still shows (at most a twentieth of its picture under the cap).
TEST_F(DressUpWardrobeTest, EveryRibbonShowsBesideEveryCap) {
  Reben_var = 1;
  Cap_var = 1;
  DressUp* d = open();
  Sprite* ribbon = d->wardrobe.wornItems[static_cast<std::size_t>(WardrobeCategory::Ribbon)];
  Sprite* cap = d->wardrobe.wornItems[static_cast<std::size_t>(WardrobeCategory::Cap)];
  ASSERT_TRUE(ribbon->isVisible() && cap->isVisible());
  activity_test::PicturePixels pixels;
  const Size size = ribbon->getContentSize();
  for (int i = 1; i <= 15; ++i) {
    const std::string ribbonFile = "Ribbon" + std::to_string(i) + ".png";
    for (int j = 1; j <= 15; ++j) {
      const std::string capFile = "Cap" + std::to_string(j) + ".png";
      int drawn = 0, covered = 0;
      for (float y = 0.5f; y < size.height; y += 2) {
        for (float x = 0.5f; x < size.width; x += 2) {
          const Vec2 world = ribbon->convertToWorldSpace({x, y});
          if (pixels.at(ribbon, world, ribbonFile).a < 128) continue;
          ++drawn;
          if (pixels.at(cap, world, capFile).a >= 128) ++covered;
        }
      }
      ASSERT_GT(drawn, 0) << ribbonFile;
      EXPECT_LE(covered * 20, drawn) << ribbonFile << " under " << capFile << ": " << covered
                                     << " of " << drawn << " points covered";
    }
  }
}

}  // namespace
