// The CPU cost of one frame of the synthetic scene (update and draw, GL work finished) beside
// the floor: the same quads, captured once, replayed straight into the same GL backend.
// Also counts heap allocations per steady-state frame (the target is none).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchScene.h"
#include "stagekit/Renderer.h"

namespace {

std::atomic<long> gAllocations{0};

// Records every drawQuads call of a frame, forwarding it to the GL renderer.
class CapturingRenderer : public stagekit::Renderer {
 public:
  explicit CapturingRenderer(stagekit::Renderer& inner) : inner_(inner) {}
  struct Call {
    stagekit::RefPtr<stagekit::Texture> texture;
    std::vector<stagekit::Quad> quads;
    stagekit::BlendFunc blend;
  };
  void beginFrame(stagekit::Size s) override {
    calls.clear();
    inner_.beginFrame(s);
  }
  void prepareToDraw(stagekit::Node& root) override { inner_.prepareToDraw(root); }
  void drawQuads(const stagekit::Texture* t, const stagekit::Quad* q, std::size_t n,
                 stagekit::BlendFunc b) override {
    calls.push_back({stagekit::RefPtr<stagekit::Texture>(const_cast<stagekit::Texture*>(t)),
                     std::vector<stagekit::Quad>(q, q + n), b});
    inner_.drawQuads(t, q, n, b);
  }
  void flush() override { inner_.flush(); }
  void endFrame() override { inner_.endFrame(); }
  std::vector<Call> calls;

 private:
  stagekit::Renderer& inner_;
};

void BM_EngineFrame(benchmark::State& state) {
  auto world = bench::openWorld();
  if (!world) {
    state.SkipWithError("no GL context (SDL_VIDEODRIVER=offscreen)");
    return;
  }
  bench::buildScene(*world);
  for (int i = 0; i < 120; ++i) world->director->step(1.0f / 60);  // reach the steady state
  glFinish();
  long allocations = 0;
  for (auto _ : state) {
    long before = gAllocations.load();
    world->director->step(1.0f / 60);
    glFinish();
    allocations += gAllocations.load() - before;
  }
  state.counters["quads"] = static_cast<double>(world->renderer->getQuadCount());
  state.counters["draw_calls"] = static_cast<double>(world->renderer->getDrawCalls());
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_BareGLFloor(benchmark::State& state) {
  auto world = bench::openWorld();
  if (!world) {
    state.SkipWithError("no GL context (SDL_VIDEODRIVER=offscreen)");
    return;
  }
  bench::buildScene(*world);
  for (int i = 0; i < 120; ++i) world->director->step(1.0f / 60);
  CapturingRenderer capture(*world->renderer);
  world->director->setRenderer(&capture);
  world->director->step(1.0f / 60);
  world->director->setRenderer(world->renderer.get());
  std::vector<CapturingRenderer::Call> calls = std::move(capture.calls);
  stagekit::GLRenderer& gl = *world->renderer;
  glFinish();
  for (auto _ : state) {
    gl.beginFrame({768, 1024});
    for (const auto& c : calls)
      gl.drawQuads(c.texture.get(), c.quads.data(), c.quads.size(), c.blend);
    gl.endFrame();
    glFinish();
  }
  state.counters["quads"] = static_cast<double>(gl.getQuadCount());
  state.counters["draw_calls"] = static_cast<double>(gl.getDrawCalls());
}
BENCHMARK(BM_BareGLFloor)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

// Counting replacements of the global allocation functions (the allocation counter above).
// GCC takes free() after an inlined operator new for a mismatch; here both are ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

BENCHMARK_MAIN();
