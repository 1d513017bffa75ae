#include "PictureDecodes.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <exception>
#include <thread>

#include "FillCuts.h"
#include "stagekit/GLTexture.h"
#include "stagekit/Log.h"

namespace stagekit::detail {

DrawnPictures::DrawnPictures(Size visible, std::vector<const GLTexture*>& found)
    : visible_(visible), found_(found) {
  found_.clear();
}

void DrawnPictures::drawQuads(const Texture* texture, const Quad* quads, std::size_t count,
                              BlendFunc) {
  const auto* picture = dynamic_cast<const GLTexture*>(texture);
  if (!picture || !picture->waitsForDecode()) return;
  // The renderer binds, and so decodes, a picture with a quad reaching the target.
  const bool reaches = std::any_of(quads, quads + count,
                                   [this](const Quad& q) { return !outsideTarget(q, visible_); });
  if (reaches && std::find(found_.begin(), found_.end(), picture) == found_.end()) {
    found_.push_back(picture);
  }
}

DecodeTogether::DecodeTogether(const std::vector<const GLTexture*>& pictures, bool callerBusy)
    : pictures_(pictures) {
  auto pixels = [](const GLTexture* t) {
    return static_cast<std::size_t>(t->getPixelsWide()) *
           static_cast<std::size_t>(t->getPixelsHigh());
  };
  std::stable_sort(pictures_.begin(), pictures_.end(),
                   [&](const GLTexture* a, const GLTexture* b) { return pixels(a) > pixels(b); });
  // A worker for each picture but one, which the caller takes once it is free (all of them when
  // it is busy first), up to the cores beside the caller's.
  const std::size_t forWorkers =
      callerBusy || pictures_.empty() ? pictures_.size() : pictures_.size() - 1;
  const unsigned cores = std::thread::hardware_concurrency();
  const std::size_t workers =
      std::min({kMaxWorkers, forWorkers, static_cast<std::size_t>(cores > 1 ? cores - 1 : 1)});
  // SDL_image sets its PNG reader up on its first use without a lock: here, before any worker.
  if (workers > 0) IMG_Init(IMG_INIT_PNG);
  workers_.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) {
    SDL_Thread* worker = SDL_CreateThread(&DecodeTogether::work, "picture decode", this);
    if (!worker) {
      // No thread to be had: what is left is decoded by the caller.
      SK_LOGW("TextureCache", "decoding on this thread only: %s", SDL_GetError());
      break;
    }
    workers_.push_back(worker);
  }
}

int DecodeTogether::work(void* self) {
  static_cast<DecodeTogether*>(self)->decodeLeft();
  return 0;
}

void DecodeTogether::decodeLeft() {
  for (std::size_t i = next_++; i < pictures_.size(); i = next_++) {
    try {
      pictures_[i]->decodeNow();
    } catch (const std::exception& e) {
      // Out of memory for its pixels: the picture is left as it was, and its first draw tries
      // again on the drawing thread.
      SK_LOGE("TextureCache", "a picture could not be decoded ahead of its draw: %s", e.what());
    }
  }
}

void DecodeTogether::finish() {
  decodeLeft();
  for (SDL_Thread* worker : workers_) SDL_WaitThread(worker, nullptr);
  workers_.clear();
}

}  // namespace stagekit::detail
