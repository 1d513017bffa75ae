// The frame cost of every screen in a typical busy state, on the off-screen GL renderer: each
// screen is reached by playing its tour script up to a screenshot, then frames are measured
// (update and draw, GL work finished): wall time, main-thread CPU time, draw calls, quads, heap
// allocations per frame and screens' worth of fill (the area of the quads rasterised over the
// window's; `fill_whole` is the next frame's with the renderer's fill cuts off, `fill` the
// frame's after it with them on). A second run of each screen measures the update and scene walk
// alone (the null renderer).
//   SDL_VIDEODRIVER=offscreen build/release/bench/bench_screens
//   build/release/bench/bench_screens --dump-quads DIR   (also one frame of each measured
//                                                         screen, for bench_floor)
//   build/release/bench/bench_screens --alloc-sites NAME [FRAMES]
//       (where the heap allocations of one screen come from: FRAMES frames, 600 by default,
//        after as many more to warm up; each call stack once with its count, as file and
//        offset for addr2line -f -C -i -e FILE OFFSET)
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "QuadDump.h"
#include "ScreenRows.h"
#include "stagekit/GLTexture.h"
#include "stagekit/Renderer.h"

namespace {

std::atomic<long> gAllocations{0};

// The allocation sites recorded while tracing: fixed storage, so recording allocates nothing.
constexpr int kSiteDepth = 32;
constexpr int kSiteSlots = 4096;
struct AllocationSite {
  void* frames[kSiteDepth];
  int depth;
};
AllocationSite gSites[kSiteSlots];
std::atomic<int> gSiteCount{0};
std::atomic<bool> gTracing{false};

std::string tourPath(const bench::ScreenRow& row) {
  return std::string(SK_SOURCE_DIR) + "/tests/tours/" + row.tour + ".txt";
}

// Opens the game and walks it to the row's screen; false (the benchmark told) when it cannot.
bool reach(bench::BenchGame& game, const bench::ScreenRow& row, benchmark::State* state) {
  std::string failure;
  if (!game.launch()) {
    failure = "no GL context (SDL_VIDEODRIVER=offscreen)";
  } else if (game.playTourTo(tourPath(row), row.shot, failure)) {
    for (int i = 0; i < 60; ++i) game.frame();  // past one-off work of the first frames
    return true;
  }
  if (state) state->SkipWithError(failure.c_str());
  std::fprintf(stderr, "%s: %s\n", row.name, failure.c_str());
  return false;
}

// The screen the benchmarks of one row share: walking a tour is the slow part (every frame is
// rasterised in software), so each row is walked once and then measured in turn, frame cost
// first, then (when asked) its quads dumped, then the update alone, which moves the game on.
class ScreenWalks {
 public:
  explicit ScreenWalks(std::string dumpFolder) : dumpFolder_(std::move(dumpFolder)) {}

  // The row's game, walked to its screen on first use; null (the benchmark told) when the
  // screen cannot be reached.
  bench::BenchGame* reached(const bench::ScreenRow& row, benchmark::State& state) {
    if (row_ != &row) {
      game_.reset();
      row_ = &row;
      game_ = std::make_unique<bench::BenchGame>();
      ok_ = reach(*game_, row, nullptr);
    }
    if (!ok_) {
      state.SkipWithError("the screen could not be reached");
      return nullptr;
    }
    return game_.get();
  }
  void dumpOneFrame(bench::BenchGame& game, const bench::ScreenRow& row);
  bool dumping() const { return !dumpFolder_.empty(); }
  int failures() const { return failures_; }
  void finish() { game_.reset(); }

 private:
  std::string dumpFolder_;
  const bench::ScreenRow* row_ = nullptr;
  std::unique_ptr<bench::BenchGame> game_;
  bool ok_ = false;
  int failures_ = 0;
};

void frameCost(benchmark::State& state, const bench::ScreenRow& row, ScreenWalks& walks) {
  bench::BenchGame* game = walks.reached(row, state);
  if (!game) return;
  long allocations = 0;
  for (auto _ : state) {
    const long before = gAllocations.load();
    game->frame();
    allocations += gAllocations.load() - before;
  }
  state.counters["draw_calls"] = static_cast<double>(game->renderer().getDrawCalls());
  state.counters["quads"] = static_cast<double>(game->renderer().getQuadCount());
  // Screens' worth of fill: the next frame filled whole, then the one after with the cuts.
  game->renderer().setFillCutsEnabled(false);
  game->frame();
  state.counters["fill_whole"] = game->renderer().getFill();
  game->renderer().setFillCutsEnabled(true);
  game->frame();
  state.counters["fill"] = game->renderer().getFill();
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  if (walks.dumping()) walks.dumpOneFrame(*game, row);
}

void updateCost(benchmark::State& state, const bench::ScreenRow& row, ScreenWalks& walks) {
  bench::BenchGame* game = walks.reached(row, state);
  if (!game) return;
  stagekit::NullRenderer none;
  game->director().setRenderer(&none);
  for (auto _ : state) game->director().step(1.0f / 60);
  game->director().setRenderer(&game->renderer());
}

// Records every draw request of a frame while passing it on.
class RecordingRenderer : public stagekit::Renderer {
 public:
  explicit RecordingRenderer(stagekit::GLRenderer& inner) : inner_(inner) {}
  void beginFrame(stagekit::Size s) override { inner_.beginFrame(s); }
  void prepareToDraw(stagekit::Node& root) override { inner_.prepareToDraw(root); }
  void drawQuads(const stagekit::Texture* t, const stagekit::Quad* q, std::size_t n,
                 stagekit::BlendFunc b) override {
    bench::DumpRequest request;
    request.texture = textureIndex(t);
    request.blendSrc = b.src;
    request.blendDst = b.dst;
    for (std::size_t i = 0; i < n; ++i) {
      for (const stagekit::QuadVertex* v : {&q[i].bl, &q[i].br, &q[i].tl, &q[i].tr}) {
        request.vertices.push_back({v->position.x, v->position.y, v->uv.x, v->uv.y, v->color.r,
                                    v->color.g, v->color.b, v->color.a});
      }
    }
    dump.requests.push_back(std::move(request));
    inner_.drawQuads(t, q, n, b);
  }
  void setColorMask(bool r, bool g, bool b, bool a) override { inner_.setColorMask(r, g, b, a); }
  void flush() override { inner_.flush(); }
  void endFrame() override { inner_.endFrame(); }

  bench::QuadDump dump;

 private:
  // The texture's place in the dump, reading its pixels back through a framebuffer once.
  int32_t textureIndex(const stagekit::Texture* texture) {
    auto* gl = dynamic_cast<const stagekit::GLTexture*>(texture);
    if (!gl) return -1;
    auto known = indices_.find(gl);
    if (known != indices_.end()) return known->second;
    bench::DumpTexture out;
    out.width = static_cast<uint32_t>(gl->getPixelsWide());
    out.height = static_cast<uint32_t>(gl->getPixelsHigh());
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    inner_.flush();
    GLint former = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &former);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           gl->bindIn(nullptr).glName, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(out.width), static_cast<GLsizei>(out.height), GL_RGBA,
                 GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(former));
    glDeleteFramebuffers(1, &fbo);
    const auto index = static_cast<int32_t>(dump.textures.size());
    dump.textures.push_back(std::move(out));
    indices_[gl] = index;
    return index;
  }

  stagekit::GLRenderer& inner_;
  std::map<const stagekit::GLTexture*, int32_t> indices_;
};

void ScreenWalks::dumpOneFrame(bench::BenchGame& game, const bench::ScreenRow& row) {
  RecordingRenderer recorder(game.renderer());
  game.director().setRenderer(&recorder);
  game.frame();
  game.director().setRenderer(&game.renderer());
  const std::string path = dumpFolder_ + "/" + row.name + ".skqd";
  if (!bench::writeQuadDump(path, recorder.dump)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    ++failures_;
  }
}

// Prints each distinct call stack that allocated during `frames` frames of the row's screen.
int allocationSites(const std::string& name, long frames) {
  const bench::ScreenRow* row = nullptr;
  for (const bench::ScreenRow& r : bench::kScreenRows) {
    if (name == r.name) row = &r;
  }
  if (!row) {
    std::fprintf(stderr, "no screen row %s\n", name.c_str());
    return 1;
  }
  bench::BenchGame game;
  if (!reach(game, *row, nullptr)) return 1;
  for (long i = 0; i < frames; ++i) game.frame();
  void* warm[kSiteDepth];
  backtrace(warm, kSiteDepth);  // its first call loads the unwinder: not during the frames
  gTracing = true;
  for (long i = 0; i < frames; ++i) game.frame();
  gTracing = false;
  const int recorded = std::min(gSiteCount.load(), kSiteSlots);
  std::printf("%s: %d allocations in %ld frames%s\n", row->name, gSiteCount.load(), frames,
              gSiteCount.load() > kSiteSlots ? " (the first ones traced)" : "");
  std::vector<bool> printed(static_cast<std::size_t>(recorded), false);
  for (int i = 0; i < recorded; ++i) {
    if (printed[static_cast<std::size_t>(i)]) continue;
    int same = 0;
    for (int j = i; j < recorded; ++j) {
      if (gSites[j].depth == gSites[i].depth &&
          std::equal(gSites[i].frames, gSites[i].frames + gSites[i].depth, gSites[j].frames)) {
        printed[static_cast<std::size_t>(j)] = true;
        ++same;
      }
    }
    std::printf("--- %d x\n", same);
    for (int f = 1; f < gSites[i].depth; ++f) {  // frame 0 is operator new
      Dl_info info{};
      if (dladdr(gSites[i].frames[f], &info) && info.dli_fname) {
        // The return address points past the call: one byte back lands inside it.
        const auto offset = reinterpret_cast<std::uintptr_t>(gSites[i].frames[f]) -
                            reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
        std::printf("  %s 0x%zx\n", info.dli_fname, static_cast<std::size_t>(offset));
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--alloc-sites") == 0) {
    return allocationSites(argv[2], argc == 4 ? std::atol(argv[3]) : 600);
  }
  // --dump-quads DIR: one frame of each measured screen written for bench_floor as well.
  std::string dumpFolder;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--dump-quads") != 0) continue;
    dumpFolder = argv[i + 1];
    std::filesystem::create_directories(dumpFolder);
    for (int j = i + 2; j <= argc; ++j) argv[j - 2] = argv[j];
    argc -= 2;
    break;
  }
  ScreenWalks walks(dumpFolder);
  for (const bench::ScreenRow& row : bench::kScreenRows) {
    benchmark::RegisterBenchmark((std::string("frame/") + row.name).c_str(),
                                 [&row, &walks](benchmark::State& s) { frameCost(s, row, walks); })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("update/") + row.name).c_str(),
                                 [&row, &walks](benchmark::State& s) { updateCost(s, row, walks); })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.5);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  walks.finish();
  return walks.failures() == 0 ? 0 : 1;
}

// Counting replacements of the global allocation functions (the allocation counter above).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++gAllocations;
  if (gTracing) {
    const int slot = gSiteCount++;
    if (slot < kSiteSlots) gSites[slot].depth = backtrace(gSites[slot].frames, kSiteDepth);
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
