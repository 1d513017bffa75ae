// The care activity as a player goes through it, on the real asset pack: the picker's care
// card, three locked tools bought in the shop their slots open, every phase done by hand in
// the order the wash cycle allows, the nail paint, the headphones and a meal, then Next.
#include <gtest/gtest.h>

#include "game/activity/care/CareFixture.h"
#include "activity/frame/ActivityGlobals.h"
#include "core/Globals.h"
#include "menus/shared/CoinWallet.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shop/ShopScreenLayout.h"
#include "stagekit/Layer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

class CareRoadTest : public CareFixture {};

TEST_F(CareRoadTest, FromThePickerThroughEveryPhaseToNext) {
  totalGameCoin = 300;
  director->runWithScene(LavelScreen::scene());
  seconds(1.6f);
  tap(255, 620);
  seconds(1.2f);
  CareView* c = care();
  ASSERT_NE(c, nullptr);

  // The brush's slot is locked: its shop sells the three locked tools of the column.
  tap(showSlot(3));
  ASSERT_NE(c->frame.liveToolShop(), nullptr);
  for (int tool = 1; tool <= 3; ++tool)
    tap(ShopLayout::kToolPositions[static_cast<std::size_t>(tool)]);
  tap(ShopLayout::kClosePosition);
  frames(1);
  EXPECT_EQ(totalGameCoin, 0);
  EXPECT_EQ(c->toolLocks[3]->getPosition(), Vec2(100000, 100000));

  struct Step {
    const char* name;
    void (CareFixture::*play)();
    int CareView::*done;
  };
  const Step steps[] = {
      {"vacuum", &CareFixture::vacuumAll, &CareView::mudDone},
      {"dust", &CareFixture::dustAll, &CareView::dustDone},
      {"brush", &CareFixture::brushAll, &CareView::brushDone},
      {"shampoo", &CareFixture::shampooAll, &CareView::shampooDone},
      {"rinse of the lather", &CareFixture::rinseAll, &CareView::rinseDone},
      {"sponge", &CareFixture::spongeAll, &CareView::spongeDone},
      {"rinse of the bubbles", &CareFixture::rinseAll, &CareView::rinseDone},
      {"towel", &CareFixture::towelAll, &CareView::towelDone},
      {"dryer", &CareFixture::dryerAll, &CareView::dryerDone},
      {"comb", &CareFixture::combAll, &CareView::combDone},
      {"cutter", &CareFixture::cutterAll, &CareView::cutterDone},
      {"plucker", &CareFixture::pluckerAll, &CareView::pluckerDone},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    (this->*step.play)();
    EXPECT_EQ(c->*step.done, 1);
    EXPECT_EQ(c->toolBusy, 0);
    EXPECT_EQ(c->toolState, kNoTool);
  }
  // The wash state goes with the next washing tool; the phases the run remembers stay.
  EXPECT_EQ(mud_var + dust_var + teeth_var + thron_var, 4);

  // A painted nail, the headphones and a banana.
  tap(showSlot(11));
  seconds(0.6f);
  tap(c->paintBrushes[1]->getPosition());
  tap(c->paintTargets[1]->getPosition());
  EXPECT_EQ(c->monkey.legNailsL[0]->getColor(), (Color3B{255, 0, 0}));
  tap(c->colourCloseButton->getPosition());
  seconds(0.6f);
  tap(showSlot(12));
  seconds(5.2f);
  EXPECT_EQ(c->toolBusy, 0);
  tap(116, 114);
  seconds(0.5f);
  press(c->foodButtons[2]->getPosition());
  moveTo({600, 300});
  moveTo(c->mouthTarget->getPosition());
  release(c->mouthTarget->getPosition());
  seconds(1.2f);
  EXPECT_EQ(c->toolBusy, 1);
  tap(c->foodCloseButton->getPosition());
  seconds(0.5f);
  EXPECT_EQ(c->toolBusy, 0);

  tap(670, 835);
  frames(2);
  if (isScreenBuilt(Screen::DoctoreView)) {
    EXPECT_EQ(care(), nullptr);
  } else {
    EXPECT_EQ(logged("DoctoreView is not built yet"), 1u);
  }
}

}  // namespace
}  // namespace activity_test
