// The portrait screen's touches, headless: the brush-size knob and its range, where the
// brushes go for a touch, a move that does not move, a cancelled touch and the rainbow walk.
// What lands in the canvases is checked on the GL renderer (PortraitPixelsTest).
#include <gtest/gtest.h>

#include "game/activity/portrait/PortraitFixture.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = PortraitLayout;

namespace activity_test {
namespace {

class PortraitPaintingTest : public PortraitFixture {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may use p() without a null
  // check of their own.
  void SetUp() override { ASSERT_NE(openPortrait(), nullptr); }
  Design_Portrait* p() const { return portrait(); }
  void openPaint() {
    tapNode(p()->paintItem);
    // Longer than the panel's slide: the knob cannot be grabbed until the panel is fully open.
    seconds(1.1f);
  }
  Vec2 knob() const { return worldCentre(p()->sliderKnob); }
  Color3B rainbow() const {
    return Color3B{static_cast<uint8_t>(p()->rainbowRed), static_cast<uint8_t>(p()->rainbowGreen),
                   static_cast<uint8_t>(p()->rainbowBlue)};
  }
};

struct KnobCase {
  const char* what;
  float toX;
  float knobX;       // where the knob ends
  float brushScale;  // the brush scale then
};

// The accepted sizes are x / 810: 270 gives 1/3 and 405 gives 0.5. The start pair, 366 and 0.45,
// is slightly off that line (366 / 810 is 0.452), so the refused moves also show that the scale is
// left alone and not worked out again from the knob's old place.
TEST_F(PortraitPaintingTest, TheKnobSetsTheBrushSizeOnlyInsideItsTrack) {
  const KnobCase cases[] = {
      {"half way to the right end: a third", 270, 270, 1.0f / 3},
      {"three quarters: a half", 405, 405, 0.5f},
      {"past the right end: knob and size stay", 600, 366, 0.45f},
      {"past the left end: knob and size stay", 150, 366, 0.45f},
  };
  for (const KnobCase& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    ASSERT_NE(openPortrait(), nullptr);
    openPaint();
    const Vec2 from = knob();
    press(from);
    moveTo({c.toX, from.y});
    EXPECT_NEAR(p()->sliderKnob->getPositionX(), c.knobX, 1e-3);
    EXPECT_NEAR(p()->mainBrush->getScaleX(), c.brushScale, 1e-4);
    // The halo follows the brush at the end of every move.
    EXPECT_NEAR(p()->outlineBrush->getScaleX(), c.brushScale + 0.4f, 1e-4);
    // The grab outlasts a refused move; letting go is the release's work.
    EXPECT_TRUE(p()->sliderGrabbed);
    release({c.toX, from.y});
    EXPECT_FALSE(p()->sliderGrabbed);
  }
}

TEST_F(PortraitPaintingTest, AKnobDragOutOfTheTrackAndBackMovesItAgain) {
  openPaint();
  const Vec2 from = knob();
  press(from);
  moveTo({300, from.y});
  moveTo({700, from.y});
  EXPECT_NEAR(p()->sliderKnob->getPositionX(), 300, 1e-3);
  // Back inside the track the same grab works on, with no new press: 432 / 810 is 0.5333.
  moveTo({432, from.y});
  EXPECT_NEAR(p()->sliderKnob->getPositionX(), 432, 1e-3);
  EXPECT_NEAR(p()->mainBrush->getScaleX(), 0.5333f, 1e-3);
}

TEST_F(PortraitPaintingTest, TheKnobIsNotGrabbedOnAPanelThatIsNotFullyOpen) {
  tapNode(p()->paintItem);
  // The panel is still sliding, so the knob's place is read now, for the press to land on it where
  // it stands.
  seconds(0.3f);
  const Vec2 from = knob();
  press(from);
  EXPECT_FALSE(p()->sliderGrabbed);
}

TEST_F(PortraitPaintingTest, ACancelledTouchParksTheBrushesAndLetsTheKnobGo) {
  openPaint();
  const Vec2 from = knob();
  press(from);
  ASSERT_TRUE(p()->sliderGrabbed);
  h.touchCancel(from.x, from.y, 1);
  EXPECT_FALSE(p()->sliderGrabbed);
  EXPECT_EQ(p()->mainBrush->getPosition(), L::kBrushParked);
  EXPECT_EQ(p()->eraserBrush->getPosition(), L::kBrushParked);
  // A move after the cancel does not drag the knob.
  p()->onTouchesMoved(Touch::create(1, {300, from.y}), nullptr);
  EXPECT_NEAR(p()->sliderKnob->getPositionX(), 366, 1e-3);
}

TEST_F(PortraitPaintingTest, ATouchWhileAPanelShowsPlacesNoBrush) {
  tapNode(p()->stickerItem);
  seconds(0.5f);
  press({384, 400});
  moveTo({420, 400});
  // Checked before any release, since a release parks the brush and would hide whether the touch
  // had placed it.
  EXPECT_EQ(p()->mainBrush->getPosition(), L::kBrushWaiting);
}

TEST_F(PortraitPaintingTest, AStrokeEndsWithTheBrushAtTheFingerAndTheEndParksIt) {
  press({300, 400});
  EXPECT_EQ(p()->mainBrush->getPosition(), Vec2(300, 400));
  moveTo({303.2f, 400});
  EXPECT_EQ(p()->mainBrush->getPosition(), Vec2(303.2f, 400));
  release({303.2f, 400});
  EXPECT_EQ(p()->mainBrush->getPosition(), L::kBrushParked);
}

TEST_F(PortraitPaintingTest, AMoveThatDoesNotMoveMakesOneDabAtTheFinger) {
  // The flags are set by hand, without the panel. The rainbow steps once per dab, so its colour
  // counts the dabs: one step from red gives a blue of 1.
  p()->isPencil = false;
  p()->isRainbow = true;
  // A touch whose previous location is its location.
  p()->onTouchesMoved(Touch::create(1, {250, 500}), nullptr);
  EXPECT_EQ(p()->mainBrush->getPosition(), Vec2(250, 500));
  EXPECT_EQ(rainbow(), (Color3B{255, 0, 1}));
}

struct RainbowCase {
  const char* what;
  int steps;
  Color3B colour;
  int phase;
};

// Each of six phases moves one channel by 255 steps, so a turn takes 6 * 255 = 1530. Blue rises,
// red falls, green rises, blue falls, red rises, green falls. The step that reaches a limit also
// moves the phase on: step 255 gives full blue and phase 2 already.
TEST_F(PortraitPaintingTest, TheRainbowWalksRoundTheHueCircle) {
  const RainbowCase cases[] = {
      {"one step", 1, {255, 0, 1}, 1},           {"to magenta", 255, {255, 0, 255}, 2},
      {"then red falls", 256, {254, 0, 255}, 2}, {"blue", 510, {0, 0, 255}, 3},
      {"cyan", 765, {0, 255, 255}, 4},           {"green", 1020, {0, 255, 0}, 5},
      {"yellow", 1275, {255, 255, 0}, 6},        {"a full turn back to red", 1530, {255, 0, 0}, 1},
  };
  for (const RainbowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new screen starts at red again, so steps counts from the start of the walk and not from
    // the case before.
    restart();
    ASSERT_NE(openPortrait(), nullptr);
    for (int i = 0; i < c.steps; ++i) p()->Change_Color_Scheduler();
    EXPECT_EQ(rainbow(), c.colour);
    EXPECT_EQ(p()->rainbowPhase, c.phase);
    EXPECT_EQ(p()->mainBrush->getColor(), c.colour);
  }
}

TEST_F(PortraitPaintingTest, TheRainbowStepsOncePerDabOfAMove) {
  openPaint();
  tapNode(p()->penButtons[4]);
  tapNode(p()->rainbowItem);
  // The panel has to be parked before the stroke, as a touch while a panel shows places no brush.
  seconds(1.1f);
  ASSERT_TRUE(p()->isRainbow);
  press({300, 400});
  moveTo({303.2f, 400});  // four dabs
  // A blue of 4 is four steps from red, so the press before the move added none.
  EXPECT_EQ(rainbow(), (Color3B{255, 0, 4}));
}

}  // namespace
}  // namespace activity_test
