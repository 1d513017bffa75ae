// One hidden 768 x 1024 GL surface and renderer shared by a suite's pixel tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"

namespace stagekit::test {

class GLTestSurface {
 public:
  // The shared surface, made on first use; null without GL. It lives until the process ends
  // (never torn down: unloading the GL driver at exit would turn the driver's own allocations
  // into leak reports of an unknown module under the sanitizers).
  static GLTestSurface* get() {
    static GLTestSurface* shared = [] {
      auto surface = GLSurface::create(768, 1024, "render tests", GLSurface::HIDDEN);
      if (!surface) return static_cast<GLTestSurface*>(nullptr);
      auto* self = new GLTestSurface();  // NOLINT: process lifetime on purpose
      self->renderer =
          std::make_unique<GLRenderer>(surface->getDrawableWidth(), surface->getDrawableHeight());
      self->surface = std::move(surface);
      return self;
    }();
    return shared;
  }
  std::unique_ptr<GLSurface> surface;
  std::unique_ptr<GLRenderer> renderer;
};

}  // namespace stagekit::test

// Fails the test at once when no GL context can be made (run with SDL_VIDEODRIVER=offscreen).
#define SK_REQUIRE_GL()                                                         \
  ::stagekit::test::GLTestSurface* gl = ::stagekit::test::GLTestSurface::get(); \
  ASSERT_NE(gl, nullptr) << "no GLES 2 context (set SDL_VIDEODRIVER=offscreen)"
