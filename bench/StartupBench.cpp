// Time from nothing to the first drawn frame: GL surface and renderer, director, texture
// cache, the synthetic scene (its pictures, fonts and particles) and one frame finished.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "BenchScene.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto world = bench::openWorld();
    if (!world) {
      state.SkipWithError("no GL context (SDL_VIDEODRIVER=offscreen)");
      return;
    }
    bench::buildScene(*world);
    world->director->step(1.0f / 60);
    glFinish();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
