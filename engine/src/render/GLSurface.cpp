/*
 * Opens an SDL window with an OpenGL ES 2 context and closes both again. A process-wide counter
 * moves on whenever a context is made or destroyed; GLTexture stores its value beside a GL name
 * and uploads anew when the two differ.
 */
#include "stagekit/GLSurface.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <atomic>

#include "stagekit/Log.h"

namespace stagekit {

namespace {
// Bumped on every context creation and destruction, so GL names of a dead context are never
// used or deleted under a new one.
std::atomic<uint64_t> gContextGeneration{1};
}  // namespace

uint64_t GLSurface::contextGeneration() {
  return gContextGeneration.load();
}

std::unique_ptr<GLSurface> GLSurface::create(int width, int height, const std::string& title,
                                             uint32_t flags) {
  // Held by the smart pointer from the start, so each early return below lets the destructor
  // release whatever was acquired so far.
  std::unique_ptr<GLSurface> surface(new GLSurface());
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      SK_LOGE("GLSurface", "cannot initialise SDL video: %s", SDL_GetError());
      return nullptr;
    }
    surface->ownsVideo_ = true;
  }
  // SDL reads these attributes when the window and context are created, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  surface->hidden_ = !(flags & VISIBLE);
  Uint32 windowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  windowFlags |= (flags & VISIBLE) ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (flags & RESIZABLE) windowFlags |= SDL_WINDOW_RESIZABLE;
  surface->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, windowFlags);
  if (!surface->window_) {
    SK_LOGE("GLSurface", "cannot open a %dx%d window: %s", width, height, SDL_GetError());
    return nullptr;
  }
  surface->context_ = SDL_GL_CreateContext(surface->window_);
  if (!surface->context_) {
    SK_LOGE("GLSurface", "cannot create a GLES 2 context: %s", SDL_GetError());
    return nullptr;
  }
  ++gContextGeneration;
  SDL_GL_MakeCurrent(surface->window_, surface->context_);
  return surface;
}

// The context goes before its window, and the window before the video subsystem. Video is shut
// down only if create started it, so a user that had it running keeps it.
GLSurface::~GLSurface() {
  if (context_) {
    SDL_GL_DeleteContext(context_);
    ++gContextGeneration;
  }
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GLSurface::swap() {
  SDL_GL_SwapWindow(window_);
  // Blocks until GL has completed the commands issued so far.
  if (hidden_) glFinish();
}

void GLSurface::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

// Measured in pixels, which on a high-density display exceed the window size: a window 800 wide at
// scale 2 gives 1600.
int GLSurface::getDrawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GLSurface::getDrawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

}  // namespace stagekit
