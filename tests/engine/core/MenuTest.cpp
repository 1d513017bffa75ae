#include <gtest/gtest.h>

#include "stagekit/EventDispatcher.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"
#include "stagekit/Scene.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// A 100 x 100 button at (200, 300) in a menu at the origin, on a layer, behind which a plain
// listener records whether a touch got through.
class MenuTest : public ::testing::Test {
 public:
  void SetUp() override {
    layer = Layer::create();
    h.runScene(layer);
    h.textures().setSize("btn.png", Size(100, 100));
    item = MenuItemImage::create("btn.png", "btn_on.png", [this](Ref* sender) {
      taps.push_back(static_cast<Node*>(sender)->getTag());
    });
    item->setTag(42);
    item->setPosition(Vec2(200, 300));
    menu = Menu::create(item, nullptr);
    menu->setPosition(Vec2::ZERO);
    layer->addChild(menu, 1);
    auto* behind = EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [this](Touch*, Event*) {
      ++throughs;
      return false;
    };
    h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(behind, layer);
  }
  Harness h;
  Layer* layer = nullptr;
  Menu* menu = nullptr;
  MenuItemImage* item = nullptr;
  std::vector<int> taps;
  int throughs = 0;
};

TEST_F(MenuTest, TapOnAnItemFiresWithItsTagAndIsSwallowed) {
  h.touchDown(250, 349);  // edge of the box counts
  EXPECT_TRUE(item->isSelected());
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  h.touchUp(250, 349);
  EXPECT_EQ(taps, (std::vector<int>{42}));
  EXPECT_EQ(throughs, 0);
  EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, WhenTheMenuDoesNotClaim) {
  struct Case {
    const char* name;
    std::function<void(MenuTest&)> arrange;
    Vec2 at;
  } cases[] = {
      {"touch on no item", [](MenuTest&) {}, Vec2(10, 10)},
      {"hidden ancestor", [](MenuTest& t) { t.layer->setVisible(false); }, Vec2(200, 300)},
      {"disabled menu", [](MenuTest& t) { t.menu->setEnabled(false); }, Vec2(200, 300)},
      {"disabled item", [](MenuTest& t) { t.item->setEnabled(false); }, Vec2(200, 300)},
      {"hidden item", [](MenuTest& t) { t.item->setVisible(false); }, Vec2(200, 300)},
      {"item at scale 0", [](MenuTest& t) { t.item->setScale(0); }, Vec2(200, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    layer->setVisible(true);
    menu->setEnabled(true);
    item->setEnabled(true);
    item->setVisible(true);
    item->setScale(1);
    throughs = 0;
    c.arrange(*this);
    h.tap(c.at);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(throughs, 1);  // not claimed: the listener behind hears it
  }
}

// A second finger on the item while one holds it is not the menu's: one tap fires once.
TEST_F(MenuTest, TwoFingersOnTheItemFireOnce) {
  h.touchDown(250, 340, 1);
  h.touchDown(250, 340, 2);
  h.touchUp(250, 340, 2);
  h.touchUp(250, 340, 1);
  EXPECT_EQ(taps, (std::vector<int>{42}));
}

// A press whose end the menu never heard (it was paused meanwhile) does not leave the menu
// deaf: the next finger is a fresh press.
TEST_F(MenuTest, APressLostWhilePausedDoesNotBlockTheNextOne) {
  h.touchDown(250, 340, 1);
  menu->pause();
  h.touchUp(250, 340, 1);
  menu->resume();
  h.tap(250, 340, 2);
  EXPECT_EQ(taps, (std::vector<int>{42}));
}

TEST_F(MenuTest, EndingOutsideTheItemFiresNothing) {
  h.touchDown(200, 300);
  h.touchMove(600, 600);
  EXPECT_FALSE(item->isSelected());
  h.touchUp(600, 600);
  EXPECT_TRUE(taps.empty());
}

TEST_F(MenuTest, ItemsAreHitInTheirOwnSpaceThroughParentTransforms) {
  layer->setScale(0.5f);  // about the window's centre (384, 512)
  h.tap(384 + (200 - 384) * 0.5f, 512 + (300 - 512) * 0.5f);
  EXPECT_EQ(taps, (std::vector<int>{42}));
}

TEST_F(MenuTest, ACallbackMayRemoveTheWholeScreen) {
  item->setCallback([this](Ref*) { layer->removeFromParentAndCleanup(true); });
  h.tap(200, 300);
  EXPECT_EQ(h.runningScene()->getChildrenCount(), 0u);
  h.tap(200, 300);
}

TEST_F(MenuTest, OverlappingItemsGoToTheFrontMostOne) {
  // A second button overlapping the first on its right half, added later: drawn in front.
  auto* second = MenuItemImage::create("btn.png", "btn_on.png", [this](Ref* sender) {
    taps.push_back(static_cast<Node*>(sender)->getTag());
  });
  second->setTag(7);
  second->setPosition(Vec2(250, 300));
  menu->addChild(second);
  h.tap(220, 300);  // in both
  EXPECT_EQ(taps, (std::vector<int>{7}));
  h.tap(170, 300);  // in the first only
  EXPECT_EQ(taps, (std::vector<int>{7, 42}));
  // Behind the first now (a lower z): the first takes the shared part.
  menu->reorderChild(second, -1);
  h.tap(220, 300);
  EXPECT_EQ(taps, (std::vector<int>{7, 42, 42}));
}

TEST_F(MenuTest, AlignsItemsInARowAroundItsOrigin) {
  auto* second = MenuItemImage::create("btn.png", "btn.png", nullptr);
  menu->addChild(second);
  menu->alignItemsHorizontallyWithPadding(20);
  EXPECT_EQ(item->getPosition(), Vec2(-60, 0));
  EXPECT_EQ(second->getPosition(), Vec2(60, 0));
}

}  // namespace

namespace {
// An item's opacity is that of the pictures it shows, also of a picture swapped in later.
TEST_F(MenuTest, AnItemsOpacityIsItsPicturesOpacity) {
  item->setOpacity(100);
  EXPECT_EQ(item->getNormalImage()->getOpacity(), 100);
  EXPECT_EQ(item->getSelectedImage()->getOpacity(), 100);
  item->setNormalSpriteFrame("btn_off.png");
  EXPECT_EQ(item->getNormalImage()->getOpacity(), 100);
  item->setOpacity(255);
  EXPECT_EQ(item->getNormalImage()->getOpacity(), 255);
}
}  // namespace
