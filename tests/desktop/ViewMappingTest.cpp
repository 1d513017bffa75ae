#include "shell/ViewMapping.h"

#include <gtest/gtest.h>

#include "stagekit/Director.h"

namespace desktop {
namespace {

// The script's design points reach the game through the director's own view conversion, so
// the two must agree in any window shape.
TEST(ViewMapping, AgreesWithTheDirectorsConversionInAnyWindow) {
  stagekit::Director director;
  director.setDesignResolutionSize(768, 1024, stagekit::ResolutionPolicy::EXACT_FIT);
  for (stagekit::Size window : {stagekit::Size(576, 768), stagekit::Size(1000, 500)}) {
    director.setFrameSize(window.width, window.height);
    ViewMapping mapping(window.width, window.height);
    for (stagekit::Vec2 design : {stagekit::Vec2(0, 0), stagekit::Vec2(768, 1024),
                                  stagekit::Vec2(384, 100), stagekit::Vec2(12.5f, 999)}) {
      stagekit::Vec2 view = mapping.designToView(design);
      EXPECT_TRUE(view.fuzzyEquals(director.convertToUI(design), 1e-3f));
      EXPECT_TRUE(director.convertToGL(view).fuzzyEquals(design, 1e-3f));
      EXPECT_TRUE(mapping.viewToDesign(view).fuzzyEquals(design, 1e-3f));
    }
  }
  EXPECT_EQ(ViewMapping(576, 768).designToView({0, 1024}), stagekit::Vec2(0, 0))
      << "the design's top-left is the window's first pixel";
}

}  // namespace
}  // namespace desktop
