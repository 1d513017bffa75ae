// The renderer draws a run of quads with the last earlier run of its texture and blend when the
// quads drawn between them lie apart from it: the window must be exactly the one drawn run by
// run, in fewer calls, and a quad that meets one drawn between keeps its place.
#include <gtest/gtest.h>

#include <string>

#include "RenderSceneFixture.h"
#include "stagekit/Sprite.h"

namespace stagekit::test {
namespace {

class RunJoinsTest : public RenderSceneTest {
 protected:
  void TearDown() override {
    gl_->renderer->setRunJoinsEnabled(true);
    RenderSceneTest::TearDown();
  }
  struct Drawn {
    RefPtr<Image> window;
    std::size_t calls;
  };
  Drawn draw(bool joins) {
    gl_->renderer->setRunJoinsEnabled(joins);
    RefPtr<Image> window = frame();
    return {window, gl_->renderer->getDrawCalls()};
  }
  Sprite* add(const std::string& picture, Vec2 at, int z) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(at);
    scene_->addChild(sprite, z);
    return sprite;
  }
};

// Two small translucent pictures (which share an atlas page) drawn before and after a large one
// (a texture of its own, 600 x 600 about (384, 600)); where the second small one stands decides.
TEST_F(RunJoinsTest, ARunJoinsAnEarlierOneOnlyPastQuadsApartFromIt) {
  writePicture("first.png", 60, 60, 0xE0302080);
  writePicture("second.png", 60, 60, 0x20D04080);
  writePicture("large.png", 600, 600, 0x3050F080);
  struct Case {
    const char* what;
    Vec2 second;
    BlendFunc blend;
    std::size_t calls, callsRunByRun;
  };
  const BlendFunc alpha = BlendFunc::ALPHA_PREMULTIPLIED;
  const Case cases[] = {
      {"apart from the large one", {384, 150}, alpha, 2, 3},
      {"over the large one", {384, 600}, alpha, 3, 3},
      {"over one corner of it", {70, 290}, alpha, 3, 3},
      {"touching its side", {714, 600}, alpha, 3, 3},
      {"a point past its side", {715.5f, 600}, alpha, 2, 3},
      {"apart, under another blend", {384, 150}, BlendFunc::ADDITIVE, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_->removeAllChildren();
    add("first.png", {100, 100}, 0);
    add("large.png", {384, 600}, 1);
    add("second.png", c.second, 2)->setBlendFunc(c.blend);
    frame();  // pictures are packed from the second frame on
    const Drawn byRun = draw(false);
    const Drawn joined = draw(true);
    EXPECT_EQ(byRun.calls, c.callsRunByRun);
    EXPECT_EQ(joined.calls, c.calls);
    EXPECT_EQ(largestDifference(*joined.window, *byRun.window), 0);
  }
}

// Runs join in chains: each joins the last earlier run of its kind it may reach, and one that
// meets a run drawn in between stays after it.
TEST_F(RunJoinsTest, RunsJoinAcrossOthersThatMoved) {
  writePicture("a.png", 40, 40, 0xC0404080);
  writePicture("wide.png", 700, 40, 0x40C04080);
  writePicture("tall.png", 40, 700, 0x4040C080);
  // a, wide, a, tall, a: apart, all three small ones join; with the last over the tall one, it
  // stays after it.
  for (bool lastOverTall : {false, true}) {
    SCOPED_TRACE(lastOverTall ? "the last over the tall one" : "all apart");
    scene_->removeAllChildren();
    add("a.png", {50, 50}, 0);
    add("wide.png", {384, 980}, 1);
    add("a.png", {150, 50}, 2);
    add("tall.png", {700, 400}, 3);
    add("a.png", lastOverTall ? Vec2{700, 400} : Vec2{250, 50}, 4);
    frame();
    const Drawn byRun = draw(false);
    const Drawn joined = draw(true);
    EXPECT_EQ(byRun.calls, 5u);
    EXPECT_EQ(joined.calls, lastOverTall ? 4u : 3u);
    EXPECT_EQ(largestDifference(*joined.window, *byRun.window), 0);
  }
}

}  // namespace
}  // namespace stagekit::test
