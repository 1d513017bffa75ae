#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "GLTestSurface.h"
#include "stagekit/GLTexture.h"

namespace stagekit {
namespace {

Quad box(float x, float y, float w, float h, Color4B c) {
  return {{{x, y}, {0, 1}, c},
          {{x + w, y}, {1, 1}, c},
          {{x, y + h}, {0, 0}, c},
          {{x + w, y + h}, {1, 0}, c}};
}

// The pixel at design point (x, y) of a read-back window (top row first, y up in design).
uint32_t pixelAt(const std::vector<uint8_t>& px, int width, int height, int x, int y) {
  const uint8_t* p = &px[((height - 1 - y) * width + x) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

TEST(GLRenderer, BatchesByTextureAndBlendInDrawOrder) {
  SK_REQUIRE_GL();
  GLRenderer& r = *gl->renderer;
  RefPtr<GLTexture> checker = GLTexture::createPlaceholder("checker");
  r.beginFrame({768, 1024});
  const Color4B red{255, 0, 0, 255}, half{0, 0, 128, 128};
  std::vector<Quad> many;  // side by side, so none hides another
  for (int i = 0; i < 300; ++i)
    many.push_back(box((i % 30) * 10.0f, (i / 30) * 10.0f, 10, 10, red));
  r.drawQuads(nullptr, many.data(), many.size(), BlendFunc::ALPHA_PREMULTIPLIED);
  Quad q = box(100, 100, 50, 50, red);
  r.drawQuads(nullptr, &q, 1, BlendFunc::ALPHA_PREMULTIPLIED);  // joins the batch above
  q = box(120, 100, 50, 50, half);
  r.drawQuads(nullptr, &q, 1, BlendFunc::ALPHA_PREMULTIPLIED);
  q = box(300, 300, 64, 64, {255, 255, 255, 255});
  r.drawQuads(checker.get(), &q, 1, BlendFunc::ALPHA_PREMULTIPLIED);  // new texture: new batch
  q = box(500, 500, 20, 20, red);
  r.drawQuads(nullptr, &q, 1, BlendFunc::ADDITIVE);  // new blend: new batch
  std::vector<uint8_t> px = r.readPixels(0, 0, 768, 1024);
  r.endFrame();
  EXPECT_EQ(r.getDrawCalls(), 3u);
  EXPECT_EQ(r.getQuadCount(), 304u);

  EXPECT_EQ(pixelAt(px, 768, 1024, 110, 110), 0xFF0000FFu);  // red alone
  // Half-transparent blue over red with (ONE, ONE_MINUS_SRC_ALPHA): red halves, blue adds.
  uint32_t mixed = pixelAt(px, 768, 1024, 130, 110);
  EXPECT_NEAR(int(mixed >> 24), 127, 2);
  EXPECT_NEAR(int((mixed >> 8) & 0xFF), 128, 2);
  EXPECT_EQ(pixelAt(px, 768, 1024, 200, 200), 0x000000FFu);  // cleared black
  // The checker's top-left cell (magenta) is at the quad's top-left: pictures are upright.
  EXPECT_EQ(pixelAt(px, 768, 1024, 302, 361), 0xFF00FFFFu);
  EXPECT_EQ(pixelAt(px, 768, 1024, 310, 361), 0x000000FFu);
}

// Compiling the shader program is the software driver's longest single step of the start-up:
// a renderer makes it for the first frame that draws (or prepares to), not when it is made.
TEST(GLRenderer, TheShaderProgramIsMadeByTheFirstFrameThatDrawsNotBefore) {
  SK_REQUIRE_GL();
  glUseProgram(0);  // whatever the shared renderer drew with before
  GLRenderer r(768, 1024);
  auto currentProgram = [] {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
  };
  EXPECT_EQ(currentProgram(), 0);
  r.beginFrame({768, 1024});
  EXPECT_EQ(currentProgram(), 0) << "a frame begun draws nothing yet";
  const Quad q = box(10, 10, 20, 20, {0, 255, 0, 255});
  r.drawQuads(nullptr, &q, 1, BlendFunc::ALPHA_PREMULTIPLIED);
  std::vector<uint8_t> px = r.readPixels(0, 0, 768, 1024);
  r.endFrame();
  EXPECT_NE(currentProgram(), 0);
  EXPECT_EQ(pixelAt(px, 768, 1024, 20, 20), 0x00FF00FFu);  // drawn through the projection
  EXPECT_EQ(pixelAt(px, 768, 1024, 40, 40), 0x000000FFu);
}

// A quad with both triangles flat colours nothing and is dropped; one with a single flat
// triangle (two corners at one point, as partial fills make) still draws its other triangle.
TEST(GLRenderer, FlatQuadsAreDroppedAndTrianglesStillDraw) {
  SK_REQUIRE_GL();
  GLRenderer& r = *gl->renderer;
  r.beginFrame({768, 1024});
  const Color4B red{255, 0, 0, 255};
  const Quad flat = box(300, 300, 0, 50, red);
  const Quad squashed = box(300, 400, 80, 0, red);
  Quad triangle = box(100, 100, 100, 100, red);
  triangle.br.position = triangle.bl.position;  // bl, tl, tr remain: the upper-left half
  for (const Quad* q : {&flat, &squashed, static_cast<const Quad*>(&triangle)}) {
    r.drawQuads(nullptr, q, 1, BlendFunc::ALPHA_PREMULTIPLIED);
  }
  std::vector<uint8_t> px = r.readPixels(0, 0, 768, 1024);
  r.endFrame();
  EXPECT_EQ(r.getQuadCount(), 1u);
  EXPECT_EQ(pixelAt(px, 768, 1024, 110, 190), 0xFF0000FFu);
  EXPECT_EQ(pixelAt(px, 768, 1024, 190, 110), 0x000000FFu);
}

TEST(GLRenderer, ColourMaskLimitsWhatLaterDrawsWrite) {
  SK_REQUIRE_GL();
  GLRenderer& r = *gl->renderer;
  r.beginFrame({768, 1024});
  r.setColorMask(false, true, false, true);
  Quad q = box(0, 0, 20, 20, {255, 255, 255, 255});
  r.drawQuads(nullptr, &q, 1, BlendFunc::DISABLE);
  r.setColorMask(true, true, true, true);
  q = box(40, 0, 20, 20, {255, 255, 255, 255});
  r.drawQuads(nullptr, &q, 1, BlendFunc::DISABLE);
  std::vector<uint8_t> px = r.readPixels(0, 0, 768, 1024);
  r.endFrame();
  EXPECT_EQ(pixelAt(px, 768, 1024, 10, 10), 0x00FF00FFu);
  EXPECT_EQ(pixelAt(px, 768, 1024, 50, 10), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace stagekit
