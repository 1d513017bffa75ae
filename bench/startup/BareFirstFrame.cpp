// The start-up floor: a bare program on SDL2 and GLES 2 alone (no engine code) that opens the
// game's window the way the game does (hidden under the off-screen driver, GLES 2, RGBA8,
// double-buffered), decodes the home backdrop with SDL2_image, uploads it, draws it over the
// window and presents the frame.
//   bench_startup_floor [WIDTH HEIGHT]
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../bare/BareGLES2.h"

namespace {

// The corners already arrive in clip space, so no matrix is needed and the quad fills the window
// at any size.
const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() {
  gl_Position = vec4(a_position, 0.0, 1.0);
  v_uv = a_uv;
})";
const char* kFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv); })";

}  // namespace

int main(int argc, char** argv) {
  // Both sides must be given: with one argument argc is 2 and 576 by 768 stands.
  const int width = argc >= 3 ? std::atoi(argv[1]) : 576;
  const int height = argc >= 3 ? std::atoi(argv[2]) : 768;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  // SDL reads these attributes when it creates the window and context, so they must all be set
  // before that.
  bare::askForGLES2();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no GLES 2 window: %s\n", SDL_GetError());
    return 1;
  }
  // An interval of 0 keeps the swap from waiting for the display's refresh, which would add to the
  // time of the first frame.
  SDL_GL_SetSwapInterval(0);

  const std::string picture = std::string(SK_RESOURCES_DIR) + "/main_bg.png";
  SDL_Surface* loaded = IMG_Load(picture.c_str());
  // On a little-endian machine this packed format lies in memory as R, G, B, A bytes, the order
  // the upload below declares. A failed load leaves this null too, so one check covers both steps.
  SDL_Surface* rgba =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  if (!rgba) {
    std::fprintf(stderr, "cannot read %s\n", picture.c_str());
    return 1;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter needs mipmaps; with level 0 alone the texture would be incomplete
  // and sample as black. GLES 2 also requires clamping for sides that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba->pixels);

  const GLuint program = bare::useProgram(kVertex, kFragment, {"a_position", "a_uv"});

  int pixelsWide = 0, pixelsHigh = 0;
  SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
  glViewport(0, 0, pixelsWide, pixelsHigh);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Each corner is x, y, u, v. The picture's top row is uploaded first and so lies at v = 0: the
  // bottom left corner (-1, -1) takes (0, 1).
  const GLfloat quad[] = {-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // The pointers lead straight into the array above, so it must live until the draw call.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), quad + 2);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  SDL_GL_SwapWindow(window);
  // With FirstFrameShim.c preloaded the process ends inside the swap above, so this line and the
  // clean-up run only without it.
  glFinish();

  glDeleteTextures(1, &texture);
  glDeleteProgram(program);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
