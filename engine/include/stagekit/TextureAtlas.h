// Shared GL pages that hold many small pictures, so that sprites of different pictures are drawn
// in one call. A picture is placed on its first draw, with a one-pixel border that repeats its
// edge pixels: sampling at the picture's edge then reads what clamp-to-edge reads on a texture of
// its own, so a packed sprite looks exactly as an unpacked one. Each page also holds a white
// block, so solid fills can join the batch of the pictures around them.
#pragma once

#include <cstdint>
#include <vector>

#include "stagekit/Ref.h"

namespace stagekit {

// Texture coordinates of a placed picture's interior on its page.
struct AtlasRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// One shared page: a square GL texture filled shelf by shelf, never compacted. It lives while a
// picture placed on it does (or while the atlas may still place more).
class AtlasPage : public Ref {
 public:
  ~AtlasPage() override;
  // Makes the page's GL texture, side x side pixels (a GL context must be current).
  bool init(int side);
  uint32_t getGLName() const { return glName_; }
  uint64_t getGeneration() const { return generation_; }
  // Where the page's white block is: for untextured quads.
  AtlasRect whiteRect() const { return white_; }
  // A picture leaves the page (it is gone, or moves to another): its block is no longer live.
  void removeBlock(int width, int height);

 private:
  friend class TextureAtlas;
  // Reserves a block of width x height pixels; false when the page is full.
  bool reserve(int width, int height, int& x, int& y);

  uint32_t glName_ = 0;
  uint64_t generation_ = 0;
  int side_ = 0;
  int64_t liveArea_ = 0;  // the pixels of the blocks (borders included) still on the page
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  AtlasRect white_;
};

class TextureAtlas {
 public:
  // Largest side of a picture that is packed; larger ones keep a texture of their own.
  static constexpr int kMaxPackedSide = 512;
  // Largest side of a bitmap font's glyph page that is packed: text is drawn a glyph at a time
  // between pictures (a number on each tile, a score on a bar), so a glyph page on a texture of
  // its own would split the batch at every label.
  static constexpr int kMaxPackedGlyphPageSide = 1024;
  // The side of a page (smaller when the GL limit is).
  static constexpr int kPageSide = 2048;

  // Copies a picture (premultiplied RGBA, top row first) onto a page with room; false when it
  // stays alone (a side over `maxSide`, no GL context, or no page can be made).
  bool place(int width, int height, const uint8_t* pixels, RefPtr<AtlasPage>& page, AtlasRect& rect,
             int maxSide = kMaxPackedSide);
  // The page pictures are placed on now, or null before the first placement.
  AtlasPage* currentPage() const;
  // True when a picture of width x height on `page` is to move to the page being filled: the
  // atlas no longer fills `page` and less than a quarter of it is still live, so once its last
  // pictures have moved it goes (a page lives through its pictures, and a few long-lived ones
  // would otherwise keep a page of 16 MiB each). Each frame moves pictures of up to
  // kMovedPixelsPerFrame pixels (at least one), since a moved picture is decoded again.
  bool shouldMove(const AtlasPage& page, int width, int height);
  static constexpr int64_t kMovedPixelsPerFrame = 256 * 1024;
  // Starts a frame's allowance of moves.
  void beginFrame() { movedPixels_ = 0; }
  // Forgets every page (a new GL context makes them stale); placed pictures keep theirs.
  void reset() { pages_.clear(); }

 private:
  std::vector<RefPtr<AtlasPage>> pages_;  // the newest last; older ones are full
  // The bordered copy of the picture being placed, its room kept for the next one.
  std::vector<uint8_t> border_;
  int64_t movedPixels_ = 0;  // this frame's
};

}  // namespace stagekit
