// The portrait screen's panels beside the frame: the drop-down's home, sound and share stand
// over the panels' close button, the rainbow pen and the grids' last column, so a panel and
// the drop-down are never out together, whichever is opened first; and the back key sends a
// panel up before it leaves the screen and its painting.
#include <gtest/gtest.h>

#include "game/activity/portrait/PortraitFixture.h"
#include "menus/picker/LavelScreen.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "stagekit/Menu.h"

using namespace stagekit;
namespace L = PortraitLayout;

namespace activity_test {
namespace {

constexpr Vec2 kSettings{670, 964};
// The edge of the panels' close button that shows beside the drop-down's home button.
constexpr Vec2 kCloseEdge{712, 826};

struct PanelCase {
  const char* what;
  bool sticker;
};
const PanelCase kPanels[] = {{"the paint panel", false}, {"the sticker panel", true}};

class PortraitPanelsBesideFrameTest : public PortraitFixture {
 protected:
  Design_Portrait* p() const { return portrait(); }
  Layer* panel(const PanelCase& c) const { return c.sticker ? p()->stickerPanel : p()->paintPanel; }
  MenuItemImage* opener(const PanelCase& c) const {
    return c.sticker ? p()->stickerItem : p()->paintItem;
  }
  bool parked(const Layer* panel) const {
    return !panel->isVisible() && panel->getPositionY() == 1024;
  }
  // Steps `span` seconds frame by frame and fails on any frame where home, sound or share
  // take taps while a panel is out.
  void expectNeverTogether(float span) {
    for (int i = 0; i < static_cast<int>(span / kFrame); ++i) {
      frames(1);
      if (!p()->frame.homeMenu->isEnabled()) continue;
      ASSERT_TRUE(parked(p()->paintPanel) && parked(p()->stickerPanel))
          << "home takes taps over a panel " << i << " frames on";
    }
  }
};

// The drop-down open, then a panel: the panel closes the drop-down as a settings tap would,
// and a tap on the close button's visible edge closes the panel and stays on the screen.
TEST_F(PortraitPanelsBesideFrameTest, OpeningAPanelClosesTheDropDown) {
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.what);
    restart();
    Design_Portrait* shown = openPortrait();
    ASSERT_NE(shown, nullptr);
    tap(kSettings);
    seconds(1.1f);
    ASSERT_TRUE(p()->frame.homeMenu->isEnabled());

    tapNode(opener(c));
    EXPECT_EQ(p()->frame.settingState, 1);
    expectNeverTogether(1.1f);
    EXPECT_EQ(panel(c)->getPositionY(), 0);
    for (MenuItemImage* button :
         {p()->frame.homeButton, p()->frame.soundButton, p()->frame.shareButton}) {
      EXPECT_EQ(button->getScaleX(), 0.0f);
      EXPECT_EQ(button->getPosition(), Vec2::ZERO);
      EXPECT_EQ(button->getRotation(), 0.0f);
    }
    EXPECT_EQ(p()->frame.settingsButton->getRotation(), 0.0f);

    tap(kCloseEdge);
    seconds(1.1f);
    EXPECT_EQ(portrait(), shown) << "the tap went Home";
    EXPECT_TRUE(parked(panel(c)));
  }
}

// A panel out (at rest or still sliding in), then the drop-down: the panel goes back up and is
// parked before home, sound and share take taps; then Home does what it shows.
TEST_F(PortraitPanelsBesideFrameTest, OpeningTheDropDownSendsThePanelBackUp) {
  struct Moment {
    const char* what;
    float after;  // seconds from the panel's button to the settings tap
  };
  const Moment moments[] = {{"open at rest", 1.1f}, {"sliding in", 0.3f}};
  for (const PanelCase& c : kPanels) {
    for (const Moment& m : moments) {
      SCOPED_TRACE(std::string(c.what) + ", " + m.what);
      restart();
      ASSERT_NE(openPortrait(), nullptr);
      tapNode(opener(c));
      seconds(m.after);
      tap(kSettings);
      EXPECT_EQ(p()->frame.settingState, 2);
      expectNeverTogether(1.2f);
      EXPECT_TRUE(parked(panel(c)));
      EXPECT_TRUE(p()->bottomMenu->isEnabled());
      EXPECT_TRUE(p()->frame.homeMenu->isEnabled());
      // The mode the panel set stays: the sticker panel still stamps, the paint panel paints.
      EXPECT_EQ(p()->stickerMode, c.sticker);
      tap(kCloseEdge);
      frames(2);
      EXPECT_NE(screen<LavelScreen>(), nullptr);
    }
  }
}

// A panel sliding out when the drop-down opens goes on out; the eraser opens no panel and
// leaves the drop-down as it is.
TEST_F(PortraitPanelsBesideFrameTest, APanelOnItsWayOutAndTheEraserLeaveTheDropDownAlone) {
  ASSERT_NE(openPortrait(), nullptr);
  tapNode(p()->paintItem);
  seconds(1.1f);
  tapNode(p()->paintCloseItem);
  seconds(0.5f);
  tap(kSettings);
  expectNeverTogether(1.2f);
  EXPECT_TRUE(parked(p()->paintPanel));
  EXPECT_EQ(p()->frame.settingState, 2);
  tapNode(p()->eraserItem);
  EXPECT_TRUE(p()->eraserMode);
  EXPECT_EQ(p()->frame.settingState, 2);
  EXPECT_TRUE(p()->frame.homeMenu->isEnabled());
}

// The back key with a panel out (at rest, sliding in or sliding out) sends it up and stays;
// with both parked it leaves for the picker.
TEST_F(PortraitPanelsBesideFrameTest, TheBackKeySendsAPanelUpBeforeLeaving) {
  struct Moment {
    const char* what;
    float after;      // seconds from the panel's button to the back key
    bool closeFirst;  // the close button tapped at 1.1 s: the panel is on its way out
  };
  const Moment moments[] = {
      {"open at rest", 1.1f, false}, {"sliding in", 0.3f, false}, {"sliding out", 1.6f, true}};
  for (const PanelCase& c : kPanels) {
    for (const Moment& m : moments) {
      SCOPED_TRACE(std::string(c.what) + ", " + m.what);
      restart();
      Design_Portrait* shown = openPortrait();
      ASSERT_NE(shown, nullptr);
      seconds(2.1f);  // the back key is heard from 2 s on
      tapNode(opener(c));
      if (m.closeFirst) {
        seconds(1.1f);
        tapNode(c.sticker ? p()->stickerCloseItem : p()->paintCloseItem);
        seconds(m.after - 1.1f);
      } else {
        seconds(m.after);
      }
      pressBack();
      frames(2);
      ASSERT_EQ(portrait(), shown) << "the back key left with the panel out";
      seconds(1.1f);
      EXPECT_TRUE(parked(panel(c)));
      pressBack();
      frames(2);
      EXPECT_NE(screen<LavelScreen>(), nullptr);
    }
  }
}

// The mini-game list stands over the panels: the back key closes it first, then the panel.
TEST_F(PortraitPanelsBesideFrameTest, TheBackKeyClosesTheListOverAPanelFirst) {
  Design_Portrait* shown = openPortrait();
  ASSERT_NE(shown, nullptr);
  seconds(2.1f);
  tapNode(p()->paintItem);
  seconds(1.1f);
  tapNode(p()->frame.miniGameButton);
  ASSERT_NE(p()->getChildByTag(p()->frame.row().miniGameListTag), nullptr);
  pressBack();
  EXPECT_EQ(p()->getChildByTag(p()->frame.row().miniGameListTag), nullptr);
  EXPECT_EQ(p()->paintPanel->getPositionY(), 0) << "the panel under the list stays";
  pressBack();
  seconds(1.1f);
  ASSERT_EQ(portrait(), shown) << "the second back key left with the panel out";
  EXPECT_TRUE(parked(p()->paintPanel));
}

}  // namespace
}  // namespace activity_test
