// What the GL driver keeps of a picture once it is deleted: nothing after the frames that drew
// it, even when a canvas pass drew it while the window's work was still being rasterised (the
// software rasteriser keeps what such a pass drew until it runs another pass at such a moment).
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "RenderSceneFixture.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Sprite.h"

namespace stagekit::test {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Bytes in blocks mapped on their own: with a fixed threshold, every texture's storage.
std::size_t mappedBytes() {
  return mallinfo2().hblkhd;
}
#endif

TEST_F(RenderSceneTest, APictureACanvasPassDrewIsGivenBackOnceDeleted) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "counts the allocator's mapped blocks, which only glibc's allocator reports";
#else
  // Blocks from 128 KiB up are mapped on their own (and unmapped when freed), so a texture's
  // storage shows in the count while the driver holds it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // A window the rasteriser takes a while over: forty translucent window-sized layers.
  writePicture("veil.png", 768, 1024, 0xFFFFFF10);
  for (int i = 0; i < 40; ++i) {
    Sprite* veil = Sprite::create("veil.png");
    veil->setPosition(384, 512);
    scene_->addChild(veil);
  }
  RefPtr<RenderTexture> canvas(RenderTexture::create(256, 256));
  ASSERT_NE(canvas, nullptr);
  writePicture("large.png", 1024, 1024, 0xFF0000FF);
  frame();
  frame();
  const std::size_t before = mappedBytes();

  RefPtr<Sprite> large(Sprite::create("large.png"));
  large->setPosition(128, 128);
  // The window's drawing is handed to the rasteriser, and the pass follows at once.
  director_->step(1.0f / 60);
  canvas->begin();
  large->visit();
  canvas->end();
  frame();
  const std::size_t drawn = mappedBytes();
  EXPECT_GE(drawn, before + 4u * 1024 * 1024) << "the 4 MiB picture's storage is not counted";

  large = nullptr;
  cache_->removeUnusedTextures();
  ASSERT_EQ(cache_->getTextureForKey("large.png"), nullptr);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_LT(mappedBytes(), before + 1024 * 1024)
      << "the driver still holds the deleted picture: " << (mappedBytes() - before) / 1024
      << " KiB over the count before it was drawn";
  EXPECT_EQ(log_.errors(), std::vector<std::string>{});
#endif
}

}  // namespace
}  // namespace stagekit::test
