// The x-ray look drawn by the off-screen GL renderer with the real asset pack: the canvas holds
// the garden and the monkey except in the lens's hole, and on screen the hole shows the
// skeleton on black while everything outside the lens looks as it does without it. The
// frames are saved beside the asset pack (doctor_pictures/) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "activity/doctor/DoctoreView.h"
#include "activity/frame/ScreenCapture.h"
#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Image.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"
#include "support/Clock.h"
#include "support/GameGlobals.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

uint32_t at(const Image& image, int x, int y) {
  return image.getPixel(x, image.getHeight() - 1 - y);
}
uint32_t alpha(uint32_t rgba) {
  return rgba & 0xFF;
}
uint32_t rgb(uint32_t rgba) {
  return rgba >> 8;
}

class DoctorXrayPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "GL pictures are not drawn in sanitizer builds";
#endif
    surface_ = GLSurface::create(768, 1024, "doctor", GLSurface::HIDDEN);
    ASSERT_NE(surface_, nullptr) << "no GLES 2 context (set SDL_VIDEODRIVER=offscreen)";
    renderer_ = std::make_unique<GLRenderer>(768, 1024);
    previousBridge_ = HostBridge::getInstance();
    HostBridge::setInstance(&bridge_);
    director_ = std::make_unique<Director>();
    director_->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director_->setTextureSource(&pictures_);
    director_->setRenderer(renderer_.get());
    test::GameGlobalsGuard::setLaunchValues();
    resetActivityProgress();
    PersistentKeys::Tool(7).write(true);
  }
  void TearDown() override {
    director_.reset();
    HostBridge::setInstance(previousBridge_);
  }

  RefPtr<Image> frame() {
    test::stepFrames(*director_, 1);
    std::vector<uint8_t> px = renderer_->readPixels(0, 0, 768, 1024);
    return Image::createWithPixels(768, 1024, std::move(px), true);
  }
  void touch(void (Director::*queue)(int, const Vec2&), Vec2 p) {
    (director_.get()->*queue)(1, director_->convertToUI(p));
    frame();
  }
  // Saved as the window shows it: a window ignores the alpha that the lens's erase leaves.
  void save(const Image& image, const char* name) {
    const std::filesystem::path folder =
        std::filesystem::path(SK_RESOURCES_DIR).parent_path() / "doctor_pictures";
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> opaque = image.getData();
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    RefPtr<Image> shown =
        Image::createWithPixels(image.getWidth(), image.getHeight(), std::move(opaque), true);
    EXPECT_TRUE(shown->saveToFile((folder / name).string()));
  }

  test::GameGlobalsGuard globals_;  // first: restored last
  test::ServicesFixture services_;
  RecordingHostBridge bridge_;
  HostBridge* previousBridge_ = nullptr;
  TextureCache pictures_{{SK_RESOURCES_DIR}};
  std::unique_ptr<GLSurface> surface_;
  std::unique_ptr<GLRenderer> renderer_;
  std::unique_ptr<Director> director_;
};

TEST_F(DoctorXrayPixelsTest, TheLensShowsTheSkeletonOnlyInsideItsHole) {
  director_->runWithScene(DoctoreView::scene());
  for (int i = 0; i < 90; ++i) frame();  // the monkey settles, the pose timers wait
  auto* doctor = dynamic_cast<DoctoreView*>(director_->getRunningScene()->getChildren().front());
  ASSERT_NE(doctor, nullptr);
  doctor->monkey.unschedule(&CharacterRig::jumpMonkey);
  RefPtr<Image> plain = frame();

  const Vec2 lens{430, 600};  // over the skeleton's chest, off the bone
  touch(&Director::queueTouchBegan, {112, 235});
  touch(&Director::queueTouchMoved, lens);
  for (int i = 0; i < 10; ++i) frame();
  RefPtr<Image> look = frame();
  save(*look, "xray.png");

  RefPtr<Image> canvas = doctor->xrayTexture->newImage();
  ASSERT_NE(canvas, nullptr);
  const Vec2 inside = lens + Vec2(0, 60), outside{700, 300};
  // The canvas is clear in the hole and holds the opaque snapshot elsewhere.
  EXPECT_EQ(alpha(canvas->getPixel(static_cast<int>(inside.x), 1023 - static_cast<int>(inside.y))),
            0u);
  EXPECT_EQ(
      alpha(canvas->getPixel(static_cast<int>(outside.x), 1023 - static_cast<int>(outside.y))),
      255u);
  // On screen: outside the lens nothing changes; inside, the garden and monkey are gone.
  EXPECT_EQ(at(*look, 700, 300), at(*plain, 700, 300));
  EXPECT_EQ(at(*look, 100, 950), at(*plain, 100, 950));
  EXPECT_NE(rgb(at(*look, 430, 660)), rgb(at(*plain, 430, 660)));

  // Over the bone it shows, pulsing, inside the hole.
  touch(&Director::queueTouchMoved, {291, 456});
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_TRUE(doctor->brokenBone->isVisible());
  RefPtr<Image> bone = frame();
  save(*bone, "xray-bone.png");
  EXPECT_NE(at(*bone, 291, 456), at(*plain, 291, 456));
  // Inside the hole, beside the skeleton: the mask's black (the erase leaves no alpha either).
  EXPECT_EQ(at(*bone, 211, 456), 0u);
  EXPECT_NE(rgb(at(*plain, 211, 456)), 0u);
}

// A share or capture taken while the lens is in use saves what the window shows: opaque
// everywhere, the hole black around the skeleton as on the screen.
TEST_F(DoctorXrayPixelsTest, ACaptureDuringTheLookIsOpaque) {
  director_->runWithScene(DoctoreView::scene());
  for (int i = 0; i < 90; ++i) frame();
  auto* doctor = dynamic_cast<DoctoreView*>(director_->getRunningScene()->getChildren().front());
  ASSERT_NE(doctor, nullptr);
  touch(&Director::queueTouchBegan, {112, 235});
  touch(&Director::queueTouchMoved, {291, 456});
  for (int i = 0; i < 10; ++i) frame();
  RefPtr<Image> look = frame();

  ASSERT_TRUE(doctor->frame.capture.save());
  RefPtr<Image> saved(Image::createFromFile(ScreenCapture::filePath()));
  ASSERT_NE(saved, nullptr);
  uint32_t lowest = 255;
  for (std::size_t i = 3; i < saved->getData().size(); i += 4)
    lowest = std::min<uint32_t>(lowest, saved->getData()[i]);
  EXPECT_EQ(lowest, 255u) << "the saved picture has a transparent part";
  EXPECT_EQ(rgb(at(*saved, 211, 456)), rgb(at(*look, 211, 456)));
  EXPECT_EQ(rgb(at(*saved, 211, 456)), 0u);
}

}  // namespace
