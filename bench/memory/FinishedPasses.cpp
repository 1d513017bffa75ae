// What the GL driver keeps of deleted textures, on SDL2 and GLES 2 alone (no engine code).
// Three rounds: sixteen 2048 x 2048 textures are each drawn into a framebuffer in a pass of its
// own, all the work is finished and the textures are deleted, then 120 finished frames of the
// window follow; the resident size is printed after each round.
//   SDL_VIDEODRIVER=offscreen build/release/bench/bench_finished_passes flush
//     each pass is flushed and the next begins at once, as a canvas pass begun while earlier
//     work is still being rasterised: on Mesa's software rasteriser the deleted textures stay
//     resident (the frames of the driver that drew them keep them until they are reused)
//   SDL_VIDEODRIVER=offscreen build/release/bench/bench_finished_passes finish
//     each pass is finished before the next: the deleted textures are given back
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "../bare/BareGLES2.h"

namespace {

long residentMiB() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return -1;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
  std::fclose(statm);
  return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
  const bool finishEach = argc > 1 && std::strcmp(argv[1], "finish") == 0;
  if (argc < 2 || (!finishEach && std::strcmp(argv[1], "flush") != 0)) {
    std::fprintf(stderr, "usage: %s flush|finish\n", argv[0]);
    return 2;
  }
  constexpr int kTextures = 16, kSide = 2048;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  bare::askForGLES2();
  SDL_Window* window = SDL_CreateWindow("passes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        576, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no GLES 2 window: %s\n", SDL_GetError());
    return 1;
  }
  std::printf("GL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  const char* vertex =
      "attribute vec2 p; varying vec2 uv;"
      "void main() { gl_Position = vec4(p, 0.0, 1.0); uv = p * 0.5 + 0.5; }";
  const char* fragment =
      "precision mediump float; uniform sampler2D t; varying vec2 uv;"
      "void main() { gl_FragColor = texture2D(t, uv); }";
  const GLuint program = bare::useProgram(vertex, fragment, {"p"});
  const GLfloat quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // The passes draw into a large target, so that each takes the rasteriser a while.
  GLuint target = 0, framebuffer = 0;
  glGenTextures(1, &target);
  glBindTexture(GL_TEXTURE_2D, target);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

  const std::vector<unsigned char> pixels(std::size_t{kSide} * kSide * 4, 128);
  const long before = residentMiB();
  std::printf("%s: %ld MiB resident before\n", finishEach ? "finish" : "flush", before);
  for (int round = 1; round <= 3; ++round) {
    GLuint textures[kTextures] = {};
    glGenTextures(kTextures, textures);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, kSide, kSide);
    for (GLuint texture : textures) {
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
      for (int draw = 0; draw < 8; ++draw) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      glFlush();
      if (finishEach) glFinish();
    }
    glFinish();
    glDeleteTextures(kTextures, textures);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 576, 768);
    glBindTexture(GL_TEXTURE_2D, target);
    for (int frame = 0; frame < 120; ++frame) {
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      SDL_GL_SwapWindow(window);
      glFinish();
    }
    std::printf("round %d: %ld MiB resident after %d textures of 16 MiB were deleted\n", round,
                residentMiB(), kTextures);
  }
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &target);
  glDeleteProgram(program);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
