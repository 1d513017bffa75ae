// The portrait screen's set-up and its panels, headless on the asset pack's pictures: the
// background the capture gives, the start state, the bottom menu, the pens and colours, the
// panels' opening and closing, and the sticker choice.
#include <gtest/gtest.h>

#include <cmath>

#include "game/activity/frame/PicturePixels.h"
#include "game/activity/portrait/PortraitFixture.h"
#include "stagekit/Label.h"
#include "stagekit/Menu.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = PortraitLayout;

namespace activity_test {
namespace {

class PortraitPanelsTest : public PortraitFixture {
 protected:
  void SetUp() override { ASSERT_NE(openPortrait(), nullptr); }
  Design_Portrait* p() const { return portrait(); }
  void openPaint() {
    tapNode(p()->paintItem);
    // Outlasts the slide, so the panel is at rest and its buttons stand at their final places when
    // the next tap looks them up.
    seconds(1.1f);
  }
  // The pens' tags run on from kPencilTag in the order of penButtons, so the difference is the
  // index: the pencil is 0.
  void choosePen(int tag) {
    tapNode(p()->penButtons[static_cast<std::size_t>(tag - L::kPencilTag)]);
  }
  // The colour number is the index into items itself, and it is the same number that selectedColor
  // holds afterwards.
  void chooseColour(Design_Portrait::ColorGrid& grid, int n) {
    tapNode(grid.items[static_cast<std::size_t>(n)]);
  }
};

TEST_F(PortraitPanelsTest, StartsWithTheWhitePencilAndBothPanelsParked) {
  EXPECT_TRUE(p()->isPencil);
  EXPECT_FALSE(p()->isHighlighter || p()->isChalk || p()->isTwoColor || p()->isRainbow);
  EXPECT_FALSE(p()->stickerMode || p()->eraserMode);
  EXPECT_EQ(p()->selectedColor, 2);
  EXPECT_EQ(p()->selectedSticker, 1);
  EXPECT_EQ(p()->mainBrush->getPictureName(), "Pencil_Brush.png");
  EXPECT_EQ(p()->mainBrush->getColor(), Color3B::WHITE);
  EXPECT_NEAR(p()->mainBrush->getScaleX(), 0.45f, 1e-5);
  EXPECT_NEAR(p()->sliderKnob->getPositionX(), 366, 1e-4);
  for (Layer* panel : {p()->paintPanel, p()->stickerPanel}) {
    EXPECT_FALSE(panel->isVisible());
    // A parked panel stands one window height, 1024, above its open place at 0.
    EXPECT_EQ(panel->getPositionY(), 1024);
  }
  // The canvases cover the window; the brushes hang in no scene, so they never show.
  EXPECT_EQ(p()->upperCanvas->getPixelsWide(), 768);
  EXPECT_EQ(p()->lowerCanvas->getPixelsHigh(), 1024);
  for (Sprite* brush : {p()->mainBrush.get(), p()->outlineBrush.get(), p()->eraserBrush.get()}) {
    EXPECT_EQ(brush->getParent(), nullptr);
  }
  // The portrait's Next shows and takes taps on every window.
  EXPECT_GT(p()->frame.chainNextButton->getScaleY(), 0.5f);
}

// The relative luminance of a colour (sRGB), 0 for black to 1 for white.
double luminance(int r, int g, int b) {
  // Turns one sRGB channel into linear light, which the weighted sum below needs. 0 and 255 map to
  // 0 and 1, but the middle value 128 maps to about 0.22 and not to a half.
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The sticker panel's title reads on the panel: its colour against the panel picture under
// it has at least the 4.5 : 1 contrast asked of body text.
TEST_F(PortraitPanelsTest, TheStickerTitleReadsOnItsPanel) {
  Label* title = nullptr;
  for (Node* child : p()->stickerPanel->getChildren()) {
    // The title is found by its type. With several labels on the panel the last child would win;
    // with none the assert below stops the test.
    if (auto* label = dynamic_cast<Label*>(child)) title = label;
  }
  ASSERT_NE(title, nullptr);
  PicturePixels pixels;
  // Samples the panel picture at the title's anchor point, taken to world space because the label
  // and the picture have coordinates of their own.
  const PicturePixels::Pixel panel =
      pixels.at(p()->stickerPanelBackground, title->convertToWorldSpaceAR(Vec2::ZERO));
  ASSERT_TRUE(panel.inside);
  const Color3B text = title->getColor();
  // Takes the panel to be the lighter of the two. With light text on a dark panel the quotient
  // would fall below 1 and the test would fail, however strong the contrast. Black on white gives
  // the largest value, 1.05 / 0.05 = 21.
  const double lighter = luminance(panel.r, panel.g, panel.b);
  const double darker = luminance(text.r, text.g, text.b);
  EXPECT_GE((lighter + 0.05) / (darker + 0.05), 4.5)
      << "text (" << int(text.r) << ", " << int(text.g) << ", " << int(text.b) << ") on panel ("
      << int(panel.r) << ", " << int(panel.g) << ", " << int(panel.b) << ")";
}

struct BackgroundCase {
  const char* what;
  int capture;  // 0 none, 1 a 40 x 30 picture, 2 bytes that are no picture
  bool fromCapture;
};

TEST_F(PortraitPanelsTest, TheBackgroundIsTheCaptureOrTheDefaultPicture) {
  const BackgroundCase cases[] = {
      {"a capture, centred and unscaled", 1, true},
      {"no capture: the default picture stretched", 0, false},
      {"an undecodable capture: as if there were none", 2, false},
  };
  for (const BackgroundCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before wrote, so that "no capture" really has none. With no file there
    // the call fails harmlessly, and its result is not looked at.
    std::remove(capturePath().c_str());
    if (c.capture == 1) writeCapture(40, 30, 10, 20, 30);
    if (c.capture == 2) writeBrokenCapture();
    // SetUp has already opened a screen with the background of that moment, so the capture goes in
    // place first and a new screen is opened after it.
    restart();
    Design_Portrait* shown = openPortrait();
    ASSERT_NE(shown, nullptr);
    Sprite* picture = shown->backgroundPicture;
    EXPECT_EQ(picture->getPosition(), Vec2(384, 512));
    if (c.fromCapture) {
      EXPECT_EQ(picture->getContentSize(), Size(40, 30));
      EXPECT_EQ(picture->getScaleX(), 1.0f);
    } else {
      EXPECT_EQ(picture->getPictureName(), "Default.png");
    }
  }
}

TEST_F(PortraitPanelsTest, ASecondVisitShowsTheNewCaptureNotTheFirst) {
  writeCapture(40, 30, 10, 20, 30);
  restart();
  ASSERT_EQ(openPortrait()->backgroundPicture->getContentSize(), Size(40, 30));
  // The same path with another size: a picture kept from the first visit under that file name
  // would still measure 40 x 30.
  writeCapture(60, 50, 200, 20, 30);
  restart();
  EXPECT_EQ(openPortrait()->backgroundPicture->getContentSize(), Size(60, 50));
}

TEST_F(PortraitPanelsTest, TheBottomButtonsOpenTheirPanelOrTheEraserOnlyWhileBothAreParked) {
  tapNode(p()->stickerItem);
  seconds(1.1f);
  EXPECT_TRUE(p()->stickerPanel->isVisible());
  EXPECT_EQ(p()->stickerPanel->getPositionY(), 0);
  // The mode comes with opening the panel; no sticker has been chosen yet.
  EXPECT_TRUE(p()->stickerMode);
  // The bottom menu lies under the open panel; the call stands for a tap that reaches it.
  p()->ParentViewMenu_Method(p()->eraserItem);
  p()->ParentViewMenu_Method(p()->paintItem);
  // Both calls must be refused whole: neither the eraser mode nor the paint panel may come on, and
  // the sticker mode must survive.
  EXPECT_FALSE(p()->eraserMode);
  EXPECT_FALSE(p()->paintPanel->isVisible());
  EXPECT_TRUE(p()->stickerMode);

  tapNode(p()->stickerCloseItem);
  seconds(1.1f);
  EXPECT_FALSE(p()->stickerPanel->isVisible());
  EXPECT_EQ(p()->stickerPanel->getPositionY(), 1024);

  tapNode(p()->eraserItem);
  EXPECT_TRUE(p()->eraserMode);
  EXPECT_FALSE(p()->stickerMode);
  EXPECT_FALSE(p()->paintPanel->isVisible() || p()->stickerPanel->isVisible());
  // Paint turns the eraser off and keeps the pen.
  openPaint();
  EXPECT_FALSE(p()->eraserMode);
  EXPECT_TRUE(p()->isPencil);
  EXPECT_EQ(p()->paintPanel->getPositionY(), 0);
}

struct PenCase {
  const char* what;
  int pen;
  int colour;
  const char* texture;
  Color3B brush;
  Color3B halo;  // checked for the two-colour pen only
};

TEST_F(PortraitPanelsTest, APenAndAColourSetTheBrushAndClosePanel) {
  const PenCase cases[] = {
      {"pencil, dark red", L::kPencilTag, 4, "Pencil_Brush.png", {206, 0, 0}, {}},
      {"highlighter, blue", L::kHighlighterTag, 7, "HighLighter_Brush.png", {0, 121, 255}, {}},
      {"chalk, red", L::kChalkTag, 19, "Chalk_Brush.png", {255, 0, 0}, {}},
      {"two-colour: white brush, green halo",
       L::kTwoColorTag,
       16,
       "Pencil_Brush.png",
       {255, 255, 255},
       {0, 255, 41}},
  };
  for (const PenCase& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    ASSERT_NE(openPortrait(), nullptr);
    openPaint();
    choosePen(c.pen);
    // In the order of the pens' tags, so that the tag difference picks the grid. The rainbow pen
    // has a menu in place of a colour grid and is not among the cases.
    Design_Portrait::ColorGrid* grids[] = {&p()->pencilGrid, &p()->highlighterGrid, &p()->chalkGrid,
                                           &p()->twoColorGrid};
    Design_Portrait::ColorGrid& grid = *grids[c.pen - L::kPencilTag];
    EXPECT_TRUE(grid.menu->isVisible());
    seconds(0.5f);  // the grid's pop-in
    chooseColour(grid, c.colour);
    EXPECT_EQ(p()->mainBrush->getPictureName(), c.texture);
    EXPECT_EQ(p()->mainBrush->getColor(), c.brush);
    EXPECT_EQ(p()->mainBrush->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    // The two-colour pen puts the chosen colour on the halo and keeps the brush itself white, so
    // for this pen the brush colour alone would not show the choice.
    if (c.pen == L::kTwoColorTag) {
      EXPECT_EQ(p()->outlineBrush->getColor(), c.halo);
    }
    EXPECT_EQ(p()->selectedColor, c.colour);
    EXPECT_EQ(p()->isPencil, c.pen == L::kPencilTag);
    EXPECT_EQ(p()->isHighlighter, c.pen == L::kHighlighterTag);
    EXPECT_EQ(p()->isChalk, c.pen == L::kChalkTag);
    EXPECT_EQ(p()->isTwoColor, c.pen == L::kTwoColorTag);
    // The colour choice has started the panel's way up; the wait lets it arrive before the parked
    // state is checked.
    seconds(1.1f);
    EXPECT_FALSE(p()->paintPanel->isVisible());
    EXPECT_EQ(p()->paintPanel->getPositionY(), 1024);
  }
}

TEST_F(PortraitPanelsTest, TheChosenColourPulsesOnEveryGridAndPencilTakesItBackFromTheHalo) {
  openPaint();
  choosePen(L::kTwoColorTag);
  seconds(0.5f);
  chooseColour(p()->twoColorGrid, 9);
  seconds(1.1f);
  for (auto* grid :
       {&p()->pencilGrid, &p()->highlighterGrid, &p()->chalkGrid, &p()->twoColorGrid}) {
    // The pulse is the one action left running once the pop-in is over. Colour 9 was tapped on the
    // two-colour grid alone, yet it pulses on all four, and the start colour 2 has stopped.
    EXPECT_EQ(grid->items[9]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(grid->items[2]->getNumberOfRunningActions(), 0u);
  }
  openPaint();
  choosePen(L::kPencilTag);
  // No colour is tapped this time. Choosing the pencil alone moves colour 9 from the halo to the
  // brush, which was white under the two-colour pen.
  EXPECT_EQ(p()->mainBrush->getColor(), (Color3B{81, 0, 255}));
}

TEST_F(PortraitPanelsTest, APenChosenAgainDoesNotReplayItsPopInButAfterTheRainbowItDoes) {
  openPaint();
  choosePen(L::kPencilTag);  // the first pen shown: its grid pops in
  // Read straight after the tap, while the buttons are still small; a wait here would let them
  // grow and hide whether the pop-in ran.
  EXPECT_LT(p()->pencilGrid.items[5]->getScaleX(), 0.5f);
  seconds(0.5f);
  choosePen(L::kPencilTag);
  // Again without a wait: a replayed pop-in would have put the scale back near its small start.
  EXPECT_NEAR(p()->pencilGrid.items[5]->getScaleX(), 1.0f, 0.06f);
  choosePen(L::kRainbowTag);
  EXPECT_TRUE(p()->isRainbow);
  EXPECT_TRUE(p()->rainbowMenu->isVisible());
  EXPECT_FALSE(p()->pencilGrid.menu->isVisible());
  // The rainbow menu took the grid's place in between, so the pencil counts as newly shown and its
  // grid pops in again.
  choosePen(L::kPencilTag);
  EXPECT_LT(p()->pencilGrid.items[5]->getScaleX(), 0.5f);
}

TEST_F(PortraitPanelsTest, TheRainbowPenKeepsTheTextureOfThePenBeforeIt) {
  openPaint();
  // The texture changes with the pen button itself, before any colour is chosen; the rainbow
  // button then leaves it as it is.
  choosePen(L::kHighlighterTag);
  seconds(0.5f);
  choosePen(L::kRainbowTag);
  tapNode(p()->rainbowItem);
  EXPECT_TRUE(p()->isRainbow);
  EXPECT_EQ(p()->mainBrush->getPictureName(), "HighLighter_Brush.png");
  seconds(1.1f);
  EXPECT_FALSE(p()->paintPanel->isVisible());
}

TEST_F(PortraitPanelsTest, AColourChosenWhileThePanelSlidesInIsAppliedAndThePanelStays) {
  tapNode(p()->paintItem);
  seconds(0.3f);
  // Called directly while the panel is still moving. The colour takes effect at once, but the
  // closing that normally follows a choice is left out, so the panel finishes its slide and rests
  // at 0.
  p()->Pencil_Color_Menu_Method(p()->pencilGrid.items[12]);
  EXPECT_EQ(p()->mainBrush->getColor(), (Color3B{255, 121, 255}));
  seconds(1.0f);
  EXPECT_TRUE(p()->paintPanel->isVisible());
  EXPECT_EQ(p()->paintPanel->getPositionY(), 0);
  // The close button acts only on a panel at rest.
  tapNode(p()->paintCloseItem);
  seconds(1.1f);
  EXPECT_FALSE(p()->paintPanel->isVisible());
}

TEST_F(PortraitPanelsTest, AStickerChoiceClosesThePanelAndTheModeStays) {
  tapNode(p()->stickerItem);
  seconds(1.1f);
  tapNode(p()->stickerThumbs[17]);
  EXPECT_EQ(p()->selectedSticker, 17);
  // Counted right after the tap: the pulse passes from the start sticker 1 to 17 at once, without
  // waiting for the panel to close.
  EXPECT_EQ(p()->stickerThumbs[17]->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(p()->stickerThumbs[1]->getNumberOfRunningActions(), 0u);
  seconds(1.1f);
  EXPECT_FALSE(p()->stickerPanel->isVisible());
  EXPECT_TRUE(p()->stickerMode);
}

}  // namespace
}  // namespace activity_test
