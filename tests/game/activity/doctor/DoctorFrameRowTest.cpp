// What the doctor's and the dress-up's frame rows give them: the tool shop of a locked tool
// (the doctor's found by its tag 2001, the dress-up's held in shop3), the mini-game list under
// the screen's own tag, and the back key closing the shop, then the list, then leaving for
// the picker.
#include <gtest/gtest.h>

#include <functional>

#include "game/activity/doctor/DoctorFixture.h"
#include "activity/frame/ActivityGlobals.h"
#include "activity/doctor/DoctoreView.h"
#include "activity/dressup/DressUp.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Scene.h"

using namespace stagekit;
using doctor_test::DoctorFixture;

namespace {

constexpr Vec2 kMiniGameButton{500, 145};

class DoctorFrameRowTest : public DoctorFixture {};

TEST_F(DoctorFrameRowTest, TheBackKeyClosesTheShopThenTheListThenLeaves) {
  struct RowCase {
    const char* name;
    std::function<Scene*()> scene;
    Vec2 lockedTap;
    int shopTag;  // 0: held in shop3
    int listTag;
  };
  const RowCase cases[] = {
      {"doctor", [] { return DoctoreView::scene(); }, {112, 595}, 2001, 2002},
      {"dress-up", [] { return DressUp::scene(); }, {93, 616}, 0, 2000},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    isShopScreenOpen = 0;
    shop3.reset();
    Cap_var = 3;  // the dress-up's cap is past its free items
    run(c.scene());
    Layer* host = dynamic_cast<Layer*>(runningScene()->getChildren().front());
    ASSERT_NE(host, nullptr);
    seconds(2.1f);  // the back key listens from 2.0 s on

    tap(c.lockedTap);
    Node* shop = c.shopTag ? host->getChildByTag(c.shopTag) : shop3.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParent(), host);
    EXPECT_EQ(shop->getLocalZOrder(), 1000);
    EXPECT_EQ(isShopScreenOpen, 1);
    pressBack();
    EXPECT_EQ(isShopScreenOpen, 0);
    EXPECT_EQ(c.shopTag ? host->getChildByTag(c.shopTag) : shop3.get(), nullptr);

    tap(kMiniGameButton);
    Node* list = host->getChildByTag(c.listTag);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLocalZOrder(), 5000);
    pressBack();
    EXPECT_EQ(host->getChildByTag(c.listTag), nullptr);
    EXPECT_EQ(screen<LavelScreen>(), nullptr);

    pressBack();
    frames(1);
    EXPECT_NE(screen<LavelScreen>(), nullptr);
  }
}

}  // namespace
