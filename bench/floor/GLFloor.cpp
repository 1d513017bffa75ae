// The floor the screens are measured against: a small program written straight against SDL2
// and GLES 2 (no engine code) that draws the very quads and pictures a screen drew in one frame
// (as bench_screens --dump-quads wrote them), with every picture packed into as few textures
// as fit and one draw call for each run of one texture and blend, the vertices sent each frame.
//   SDL_VIDEODRIVER=offscreen build/release/bench/bench_floor DUMP_DIR
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "../bare/BareGLES2.h"
#include "../screens/QuadDump.h"

namespace {

// Reads a dumped frame, packs its pictures onto shared texture pages, then times redrawing that
// frame through a hidden window. For each dump file main registers one floorFrame run, which opens
// a Window before pack, since pack makes GL calls and needs the current context. The places that
// pack returns turn each request's texture coordinates into page coordinates, and neighbouring
// requests with equal state merge into runs. All this is done once, outside the timed loop, which
// only clears, uploads the vertices, draws the runs and waits for GL.
const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position.x / 384.0 - 1.0, a_position.y / 512.0 - 1.0, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
})";
// u_texture is never set, so it keeps its initial value 0 after linking and samples texture unit
// 0, the unit the glBindTexture calls here act on.
const char* kFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; })";

// Owns the SDL window, context and program. When open() returns false part way, the members not
// reached stay null and the destructor skips them.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint program = 0;
  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    bare::askForGLES2();
    window = SDL_CreateWindow("floor", 0, 0, 768, 1024, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return false;
    context = SDL_GL_CreateContext(window);
    if (!context) return false;
    program = bare::useProgram(kVertex, kFragment, {"a_position", "a_uv", "a_color"});
    // Matches the vertex shader, which divides by 384 and 512: x = 0 maps to -1, 384 to 0 and 768
    // to 1, so one dump unit is one pixel.
    glViewport(0, 0, 768, 1024);
    glEnable(GL_BLEND);
    return true;
  }
  // The program goes first because deleting it needs the context still current; the context goes
  // before the window it draws to.
  ~Window() {
    if (program) glDeleteProgram(program);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Where a picture ended up: page is an index into the vector pack returns, not a GL name, and the
// coordinates span the picture without its border.
struct Place {
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Packs every picture (and a white block for fills) onto as few square textures as hold them,
// each with a repeated one-pixel edge, shelf by shelf, tallest first.
std::vector<GLuint> pack(const bench::QuadDump& dump, std::vector<Place>& places, Place& white) {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  const int side = std::min(4096, static_cast<int>(limit));
  std::vector<bench::DumpTexture> pictures = dump.textures;
  bench::DumpTexture block{2, 2, std::vector<uint8_t>(16, 255)};
  pictures.push_back(block);
  std::vector<std::size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return pictures[a].height > pictures[b].height; });
  places.assign(pictures.size(), Place{});
  std::vector<GLuint> pages;
  // Starting x at side makes the first picture take the new-shelf branch, where y stays 0, and
  // then the empty page list opens the first page.
  int x = side, y = 0, shelf = 0;
  for (std::size_t i : order) {
    const bench::DumpTexture& t = pictures[i];
    const int w = static_cast<int>(t.width) + 2, h = static_cast<int>(t.height) + 2;
    if (x + w > side) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    // Tallest first means a shelf's first picture sets its height, so later ones on it always fit
    // downwards. A full page is never returned to, so the newest page stays bound for the upload
    // below.
    if (pages.empty() || y + h > side) {
      GLuint page = 0;
      glGenTextures(1, &page);
      glBindTexture(GL_TEXTURE_2D, page);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      pages.push_back(page);
      x = y = shelf = 0;
    }
    std::vector<uint8_t> bordered(static_cast<std::size_t>(w) * h * 4);
    for (int by = 0; by < h; ++by) {
      // Clamping repeats the outer rows and columns into the border, so linear filtering at a
      // picture's edge doesn't pick up its neighbour.
      const int sy = std::clamp(by - 1, 0, static_cast<int>(t.height) - 1);
      for (int bx = 0; bx < w; ++bx) {
        const int sx = std::clamp(bx - 1, 0, static_cast<int>(t.width) - 1);
        std::copy_n(&t.pixels[(static_cast<std::size_t>(sy) * t.width + sx) * 4], 4,
                    &bordered[(static_cast<std::size_t>(by) * w + bx) * 4]);
      }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bordered.data());
    const float s = static_cast<float>(side);
    // On a 4096 page, a 100 x 50 picture at (0, 0) takes 102 x 52 pixels, with u from 1/4096 to
    // 101/4096; the next one starts at x = 102.
    places[i] = {static_cast<int>(pages.size()) - 1, (x + 1) / s, (y + 1) / s,
                 (x + 1 + t.width) / s, (y + 1 + t.height) / s};
    x += w;
    shelf = std::max(shelf, h);
  }
  // The white block was appended last, so its place is at the back whatever the sorted order;
  // removing it leaves places indexed as dump.textures is.
  white = places.back();
  places.pop_back();
  return pages;
}

struct Run {
  GLuint page;
  GLenum src, dst;
  std::size_t firstQuad, quads;
};

void floorFrame(benchmark::State& state, const std::string& path) {
  bench::QuadDump dump;
  if (!bench::readQuadDump(path, dump)) {
    state.SkipWithError(("cannot read " + path).c_str());
    return;
  }
  Window window;
  if (!window.open()) {
    state.SkipWithError("no GL context (SDL_VIDEODRIVER=offscreen)");
    return;
  }
  std::vector<Place> places;
  Place white;
  std::vector<GLuint> pages = pack(dump, places, white);
  // The quads on their pages, and the runs that share a page and a blend.
  std::vector<bench::DumpVertex> vertices;
  std::vector<Run> runs;
  for (const bench::DumpRequest& r : dump.requests) {
    const Place& p = r.texture < 0 ? white : places[static_cast<std::size_t>(r.texture)];
    const GLuint page = pages[static_cast<std::size_t>(p.page)];
    // Only neighbours merge, since blending depends on draw order. Requests on pages A, A, B, A
    // with 3, 2, 1 and 4 quads and one blend give runs of 5, 1 and 4.
    if (runs.empty() || runs.back().page != page || runs.back().src != r.blendSrc ||
        runs.back().dst != r.blendDst) {
      runs.push_back({page, r.blendSrc, r.blendDst, vertices.size() / 4, 0});
    }
    for (bench::DumpVertex v : r.vertices) {
      v.u = p.u0 + v.u * (p.u1 - p.u0);
      v.v = p.v0 + v.v * (p.v1 - p.v0);
      vertices.push_back(v);
    }
    runs.back().quads += r.vertices.size() / 4;
  }
  const std::size_t quads = vertices.size() / 4;
  std::vector<GLushort> indices;
  // 16384 quads use 65536 vertices, so the highest index is 65535, the most a GLushort holds. Quad
  // 1 gives 4, 5, 6 and 6, 5, 7.
  for (std::size_t q = 0; q < std::min<std::size_t>(quads, 16384); ++q) {
    const auto v = static_cast<GLushort>(q * 4);
    indices.insert(indices.end(), {v, static_cast<GLushort>(v + 1), static_cast<GLushort>(v + 2),
                                   static_cast<GLushort>(v + 2), static_cast<GLushort>(v + 1),
                                   static_cast<GLushort>(v + 3)});
  }
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  long draws = 0;
  for (auto _ : state) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(vertices.size() * sizeof(bench::DumpVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    draws = 0;
    for (const Run& run : runs) {
      glBindTexture(GL_TEXTURE_2D, run.page);
      glBlendFunc(run.src, run.dst);
      // Longer runs are split to fit the index buffer: 40000 quads take three draws, of 16384,
      // 16384 and 7232.
      for (std::size_t done = 0; done < run.quads; done += 16384) {
        const std::size_t n = std::min<std::size_t>(16384, run.quads - done);
        // The indices restart at 0 for each draw, so the attribute pointers move instead. With a
        // vertex buffer bound they are byte offsets: quad 5 starts at 5 * 4 * 20 = 400.
        const auto base =
            static_cast<uintptr_t>((run.firstQuad + done) * 4 * sizeof(bench::DumpVertex));
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(bench::DumpVertex),
                              reinterpret_cast<const void*>(base));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(bench::DumpVertex),
                              reinterpret_cast<const void*>(base + 8));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(bench::DumpVertex),
                              reinterpret_cast<const void*>(base + 16));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
        ++draws;
      }
    }
    // Waits for the drawing to complete, so that each iteration's time includes it.
    glFinish();
  }
  state.counters["draw_calls"] = static_cast<double>(draws);
  state.counters["quads"] = static_cast<double>(quads);
  glDeleteBuffers(2, buffers);
  glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken the benchmark library's own flags out of argv, so what remains
  // first is the dump folder.
  if (argc >= 2) {
    std::vector<std::filesystem::path> dumps;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
      if (entry.path().extension() == ".skqd") dumps.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the runs in the same order each time.
    std::sort(dumps.begin(), dumps.end());
    for (const auto& path : dumps) {
      benchmark::RegisterBenchmark(("floor/" + path.stem().string()).c_str(), floorFrame,
                                   path.string())
          ->Unit(benchmark::kMicrosecond)
          ->MinTime(1.0)
          ->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
