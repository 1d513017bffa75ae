// The synthetic scene the benchmarks draw: full-screen layers, a few hundred sprites, labels
// and a particle system, at the 768 x 1024 design size on the off-screen GL renderer.
#pragma once

#include <memory>

#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/Scene.h"
#include "stagekit/TextureCache.h"

namespace bench {

struct BenchWorld {
  std::unique_ptr<stagekit::GLSurface> surface;
  std::unique_ptr<stagekit::GLRenderer> renderer;
  std::unique_ptr<stagekit::TextureCache> cache;
  std::unique_ptr<stagekit::Director> director;
  stagekit::RefPtr<stagekit::Scene> scene;
};

// Opens the surface and the engine; null without GL.
std::unique_ptr<BenchWorld> openWorld();
// Builds the synthetic scene and runs it: 4 full-screen pictures, 300 sprites over 3 pictures
// (moving every frame), 4 TrueType labels, 2 bitmap-free digit labels, one endless particle
// system of 200 particles.
void buildScene(BenchWorld& world);

}  // namespace bench
