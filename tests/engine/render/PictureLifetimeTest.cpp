// How long the cache keeps a picture: a screen's own pictures go once it has been left (with
// their atlas place), the pictures the next screen shows stay, a screen pushed over keeps the
// one under it whole, and a missing picture is reported once however often it is asked for.
#include <gtest/gtest.h>

#include <string>

#include "RenderSceneFixture.h"
#include "stagekit/Sprite.h"
#include "stagekit/Transition.h"

namespace stagekit::test {
namespace {

class PictureLifetimeTest : public RenderSceneTest {
 protected:
  void SetUp() override {
    RenderSceneTest::SetUp();
    writePicture("own.png", 32, 32, 0xFF0000FF);
    writePicture("shared.png", 32, 32, 0x00FF00FF);
    writePicture("next.png", 32, 32, 0x0000FFFF);
    writePicture("asked.png", 32, 32, 0xFFFF00FF);
    show(*scene_, {"own.png", "shared.png"});
    cache_->addImage("asked.png");  // asked for, never shown
    frame();
  }
  // A scene showing the pictures, each as a sprite.
  static RefPtr<Scene> sceneOf(std::initializer_list<const char*> pictures) {
    RefPtr<Scene> scene = Scene::create();
    show(*scene, pictures);
    return scene;
  }
  static void show(Scene& scene, std::initializer_list<const char*> pictures) {
    float x = 100;
    for (const char* name : pictures) {
      Sprite* sprite = Sprite::create(name);
      sprite->setPosition(x, 500);
      scene.addChild(sprite);
      x += 100;
    }
  }
  bool cached(const char* name) const { return cache_->getTextureForKey(name) != nullptr; }
};

TEST_F(PictureLifetimeTest, LeavingAScreenDropsItsOwnPicturesAndKeepsTheNextScreens) {
  struct Case {
    const char* name;
    void (*leave)(Director&, Scene*);
    int frames;  // a fade runs over several
  };
  const Case cases[] = {
      {"replaced", [](Director& d, Scene* next) { d.replaceScene(next); }, 1},
      {"faded out",
       [](Director& d, Scene* next) { d.replaceScene(TransitionFade::create(0.1f, next)); }, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) SetUp();
    RefPtr<Scene> next = sceneOf({"shared.png", "next.png"});
    c.leave(*director_, next.get());
    scene_.reset();
    for (int i = 0; i < c.frames; ++i) frame();
    EXPECT_FALSE(cached("own.png"));
    EXPECT_FALSE(cached("asked.png"));
    EXPECT_TRUE(cached("shared.png"));
    EXPECT_TRUE(cached("next.png"));
    TearDown();
  }
}

// The screen under a pushed one is not left: its pictures stay while the top one shows; when
// the top one is popped, its own pictures go and the screen under keeps all of its.
TEST_F(PictureLifetimeTest, AScreenPushedOverKeepsTheOneUnderWhole) {
  RefPtr<Scene> top = sceneOf({"next.png"});
  director_->pushScene(top.get());
  frame();
  EXPECT_TRUE(cached("own.png"));
  EXPECT_TRUE(cached("shared.png"));
  director_->popScene();
  top.reset();
  frame();
  EXPECT_FALSE(cached("next.png"));
  EXPECT_TRUE(cached("own.png"));
  EXPECT_TRUE(cached("shared.png"));
}

// A dropped picture shown again is read again and looks the same; a missing one keeps its
// placeholder in the cache, so its error line is written once.
TEST_F(PictureLifetimeTest, APictureDroppedAndShownAgainLooksTheSameAndAMissingOneIsReportedOnce) {
  const uint32_t before = at(*frame(), 100, 500);
  scene_.reset();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    director_->replaceScene(sceneOf({"missing.png"}).get());
    frame();
    EXPECT_FALSE(cached("own.png"));
    director_->replaceScene(sceneOf({"own.png", "shared.png"}).get());
    EXPECT_EQ(at(*frame(), 100, 500), before);
  }
  int reports = 0;
  for (const std::string& line : log_.errors()) {
    if (line.find("missing.png") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace stagekit::test
