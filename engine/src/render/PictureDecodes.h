// Decoding the pictures a frame draws for the first time together (internal): which they are,
// found by visiting the scene before it is drawn, and their decodes shared between worker
// threads and the thread drawing, the largest first.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "stagekit/Renderer.h"

struct SDL_Thread;

namespace stagekit {
class GLTexture;
}

namespace stagekit::detail {

// A renderer that draws nothing: it notes each picture whose quads would reach the target and
// whose file has never been decoded, once, in the order the scene draws them.
class DrawnPictures : public Renderer {
 public:
  // `found` is cleared and filled; `visible` is the target's extent in design points.
  DrawnPictures(Size visible, std::vector<const GLTexture*>& found);
  void drawQuads(const Texture* texture, const Quad* quads, std::size_t count,
                 BlendFunc blend) override;

 private:
  Size visible_;
  std::vector<const GLTexture*>& found_;
};

// Decodes pictures on up to kMaxWorkers threads started at once, and on the thread that calls
// finish(). The pictures must stay alive and untouched by anything else until finish() has
// returned: a worker only decodes them, it never takes or drops a reference.
class DecodeTogether {
 public:
  static constexpr std::size_t kMaxWorkers = 2;

  // Starts on `pictures`. With `callerBusy` the calling thread has other work to do before it
  // calls finish(), so a worker may start on every picture; otherwise one is left to it.
  DecodeTogether(const std::vector<const GLTexture*>& pictures, bool callerBusy);
  ~DecodeTogether() { finish(); }
  DecodeTogether(const DecodeTogether&) = delete;
  DecodeTogether& operator=(const DecodeTogether&) = delete;

  // Decodes on this thread each picture no worker has started, then waits for the workers.
  void finish();

 private:
  // Decodes the pictures not yet taken until none is left.
  void decodeLeft();
  static int work(void* self);

  std::vector<const GLTexture*> pictures_;  // the largest first
  std::atomic<std::size_t> next_{0};
  // SDL's threads: a decode may set SDL's error text, kept per thread, which SDL frees when a
  // thread of its own ends (and never for others).
  std::vector<SDL_Thread*> workers_;
};

}  // namespace stagekit::detail
