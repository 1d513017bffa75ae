// A director drawing through the shared GL surface, a texture cache searching the test's own
// folder, fresh services and the log lines; helpers to write small pictures and read pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GLTestSurface.h"
#include "stagekit/Director.h"
#include "stagekit/Image.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"
#include "support/LogRecorder.h"
#include "support/PixelDifference.h"
#include "support/ServicesFixture.h"

namespace stagekit::test {

class RenderSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = GLTestSurface::get();
    ASSERT_NE(gl_, nullptr) << "no GLES 2 context (set SDL_VIDEODRIVER=offscreen)";
    services_ = std::make_unique<ServicesFixture>();
    services_->files().setSearchPaths({services_->tempDir()});
    cache_ = std::make_unique<TextureCache>();
    director_ = std::make_unique<Director>();
    director_->setFrameSize(768, 1024);
    director_->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    director_->setRenderer(gl_->renderer.get());
    director_->setTextureSource(cache_.get());
    scene_ = Scene::create();
    director_->runWithScene(scene_.get());
  }
  void TearDown() override {
    scene_.reset();
    director_.reset();
    cache_.reset();
    services_.reset();
  }

  // Writes a w x h picture of one straight-alpha colour (0xRRGGBBAA) into the test folder.
  std::string writePicture(const std::string& name, int w, int h, uint32_t rgba) {
    std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
      px[i] = rgba >> 24, px[i + 1] = (rgba >> 16) & 0xFF, px[i + 2] = (rgba >> 8) & 0xFF;
      px[i + 3] = rgba & 0xFF;
    }
    RefPtr<Image> image = Image::createWithPixels(w, h, std::move(px), false);
    EXPECT_TRUE(image->saveToFile(services_->tempDir() + name));
    return name;
  }
  // Runs one frame and reads the window back (top row first).
  RefPtr<Image> frame() {
    director_->step(1.0f / 60);
    std::vector<uint8_t> px = gl_->renderer->readPixels(0, 0, 768, 1024);
    return Image::createWithPixels(768, 1024, std::move(px), true);
  }
  // The pixel at a design point (y up) of an upright window-sized picture.
  static uint32_t at(const Image& image, int x, int y) {
    return image.getPixel(x, image.getHeight() - 1 - y);
  }

  GLTestSurface* gl_ = nullptr;
  std::unique_ptr<ServicesFixture> services_;
  std::unique_ptr<TextureCache> cache_;
  std::unique_ptr<Director> director_;
  RefPtr<Scene> scene_;
  LogRecorder log_;
};

}  // namespace stagekit::test
