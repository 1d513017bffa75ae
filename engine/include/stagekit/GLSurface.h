// An SDL window with an OpenGL ES 2.0 context: visible for play, hidden or offscreen for tests
// and headless runs (SDL_VIDEODRIVER=offscreen gives a real context without a display).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace stagekit {

class GLSurface {
 public:
  enum Flags : uint32_t {
    HIDDEN = 0,          // no window shown (tests, headless)
    VISIBLE = 1u << 0,   // shown on the display
    RESIZABLE = 1u << 1  // the player may resize it
  };

  ~GLSurface();
  GLSurface(const GLSurface&) = delete;
  GLSurface& operator=(const GLSurface&) = delete;

  // Opens a window of width x height with a GLES 2 context made current; null on failure
  // (one error line names what failed). Initialises SDL video when needed.
  static std::unique_ptr<GLSurface> create(int width, int height, const std::string& title,
                                           uint32_t flags = HIDDEN);

  // Presents the back buffer. A hidden surface then waits until the frame's drawing is done:
  // with no display to pace it, queued drawing would otherwise pile up frame after frame (and
  // the memory with it) while the caller's frame times left the drawing out.
  void swap();
  // Makes this surface's context current on the calling thread.
  void makeCurrent();
  // Size of the drawable in pixels.
  int getDrawableWidth() const;
  int getDrawableHeight() const;
  SDL_Window* getWindow() const { return window_; }

  // A number that changes whenever a GL context is created or destroyed; GL objects made under
  // one value are stale under another (textures re-upload, nothing deletes a dead name).
  static uint64_t contextGeneration();

 private:
  GLSurface() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool ownsVideo_ = false;
  bool hidden_ = true;
};

}  // namespace stagekit
