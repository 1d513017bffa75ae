// Every screen of the screen table looks the same with the renderer's fill cuts and run joins as
// without (largest channel difference at most 1), with no more fill and no more draw calls. Each
// screen is walked twice by its tour (as the screen benchmark does), once with the cuts and
// joins and once with every quad whole and every run drawn in its place, from the same start
// (fresh store, pictures, globals and a random source that ignores the clock), on the GL
// renderer; the walk draws one frame in kDrawInterval (canvases are still drawn as the game asks,
// so a canvas pass is part of it), and the shot's frame is drawn and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/AppDelegate.h"
#include "engine/render/GLTestSurface.h"
#include "screens/ScreenRows.h"
#include "shell/TourToShot.h"
#include "stagekit/Director.h"
#include "stagekit/Image.h"
#include "stagekit/Random.h"
#include "stagekit/TextureCache.h"
#include "support/CaseName.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/PixelDifference.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

constexpr int kDrawInterval = 30;

// Fill the shot's frame may reach on screens with a bound of their own (screens' worth).
double fillBound(const std::string& screen) {
  if (screen == "care") return 4;
  if (screen == "tool_shop") return 3;
  return 0;  // none
}

// Draws as the scripted source does, but seeding with the clock seconds changes nothing, so two
// walks draw the same numbers.
class SameEveryRun : public ScriptedRandom {
 public:
  void seed48(long) override {}
};

class NoEffects : public desktop::ScriptEffects {
 public:
  void setTilt(Vec2) override {}
  void saveShot(const std::string&) override {}
  void quit() override {}
};

struct Shot {
  RefPtr<Image> window;
  double fill = 0;
  std::size_t drawCalls = 0;
};

// The game walked to the row's screen with the cuts and joins on or off; the shot's frame read
// back. Each walk has a renderer of its own, so its atlas pages are filled alike.
Shot walk(const bench::ScreenRow& row, bool cuts, const GLSurface& surface) {
  GLRenderer renderer(surface.getDrawableWidth(), surface.getDrawableHeight());
  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  Shot shot;
  {
    test::Harness h;
    SameEveryRun random;
    Random::setInstance(&random);
    renderer.setFillCutsEnabled(cuts);
    renderer.setRunJoinsEnabled(cuts);
    h.setRenderer(&renderer);
    h.setTextureSource(&pictures);
    {
      AppDelegate app;
      EXPECT_TRUE(app.applicationDidFinishLaunching());
      h.step();
      h.director().setDrawInterval(kDrawInterval);
      desktop::TouchIds ids;
      NoEffects effects;
      std::string failure;
      const std::string tour = std::string(SK_SOURCE_DIR) + "/tests/tours/" + row.tour + ".txt";
      EXPECT_TRUE(desktop::playTourToShot(
          tour, row.shot, h.director(), ids, effects, [&h] { h.step(); }, failure))
          << failure;
      // Two drawn frames: the first ends the count of fill the walk's canvases made.
      h.director().setDrawInterval(1);
      h.step();
      h.step();
      shot.fill = renderer.getFill();
      shot.drawCalls = renderer.getDrawCalls();
      std::vector<uint8_t> px = renderer.readPixels(0, 0, 768, 1024);
      shot.window = Image::createWithPixels(768, 1024, std::move(px), true);
    }
    h.setRenderer(nullptr);
    Random::setInstance(nullptr);
  }
  return shot;
}

// The largest difference of one channel between two windows, where it is and how many pixels
// differ by more than 1.
struct Difference {
  int largest = 0, x = 0, y = 0, pixelsOverOne = 0;
};
Difference compare(const Image& a, const Image& b) {
  Difference d;
  for (int y = 0; y < a.getHeight(); ++y) {
    for (int x = 0; x < a.getWidth(); ++x) {
      const int worst = test::channelDifference(a.getPixel(x, y), b.getPixel(x, y));
      if (worst > 1) ++d.pixelsOverOne;
      if (worst > d.largest) d.largest = worst, d.x = x, d.y = y;
    }
  }
  return d;
}

class ScreenFill : public ::testing::TestWithParam<bench::ScreenRow> {};

TEST_P(ScreenFill, LooksTheSameWithLessFill) {
  const bench::ScreenRow& row = GetParam();
  test::GLTestSurface* gl = test::GLTestSurface::get();
  ASSERT_NE(gl, nullptr) << "no GLES 2 context (set SDL_VIDEODRIVER=offscreen)";
  const Shot cut = walk(row, true, *gl->surface);
  const Shot whole = walk(row, false, *gl->surface);
  ASSERT_TRUE(cut.window && whole.window);
  const Difference d = compare(*cut.window, *whole.window);
  EXPECT_LE(d.largest, 1) << "at window pixel (" << d.x << ", " << d.y << ") from the top left; "
                          << d.pixelsOverOne << " pixels differ by more than 1";
  EXPECT_LE(cut.fill, whole.fill + 1e-6);
  EXPECT_LE(cut.drawCalls, whole.drawCalls);
  if (const double bound = fillBound(row.name); bound > 0) {
    EXPECT_LE(cut.fill, bound) << "filled whole: " << whole.fill;
  }
  RecordProperty("fill", std::to_string(cut.fill));
  RecordProperty("fill_whole", std::to_string(whole.fill));
  RecordProperty("draw_calls", std::to_string(cut.drawCalls));
  RecordProperty("draw_calls_run_by_run", std::to_string(whole.drawCalls));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFill, ::testing::ValuesIn(bench::kScreenRows),
                         test::caseNameOf(&bench::ScreenRow::name));

}  // namespace
