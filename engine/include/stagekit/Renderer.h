// The drawing seam between the scene graph and a backend (GLES, or the null renderer).
// Nodes emit textured quads in world (design) coordinates; the backend batches them.
#pragma once

#include <cstddef>

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace stagekit {

class Node;
class Texture;

// One corner of a quad: position in design points, texture coordinate in 0..1 (v down the
// picture), colour premultiplied by alpha (tint * opacity, alpha = opacity).
struct QuadVertex {
  Vec2 position;
  Vec2 uv;
  Color4B color;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
  QuadVertex bl, br, tl, tr;
};

// The box (0, 0) to `size` of a node, carried to world by `toWorld`, in one colour; its texture
// coordinates span the whole picture.
inline Quad solidQuad(const AffineTransform& toWorld, const Size& size, Color4B color) {
  Quad q;
  q.bl = {toWorld.apply(Vec2(0, 0)), Vec2(0, 1), color};
  q.br = {toWorld.apply(Vec2(size.width, 0)), Vec2(1, 1), color};
  q.tl = {toWorld.apply(Vec2(0, size.height)), Vec2(0, 0), color};
  q.tr = {toWorld.apply(Vec2(size.width, size.height)), Vec2(1, 0), color};
  return q;
}

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Starts a frame on the current target with the design size as the projection.
  virtual void beginFrame(Size designSize) { (void)designSize; }
  // Called after beginFrame, before `root` is visited into the frame: the backend readies what
  // drawing it will need.
  virtual void prepareToDraw(Node& root) { (void)root; }
  // Queues quads of one texture (null: solid colour) under one blend function.
  virtual void drawQuads(const Texture* texture, const Quad* quads, std::size_t count,
                         BlendFunc blend) = 0;
  // Sets which colour channels later draws write (flushes what is queued).
  virtual void setColorMask(bool red, bool green, bool blue, bool alpha) {
    (void)red, (void)green, (void)blue, (void)alpha;
  }
  // Sends every queued quad to the target.
  virtual void flush() {}
  // Ends the frame (flushes).
  virtual void endFrame() { flush(); }

  // Counters of the last finished frame, for tests and benchmarks.
  virtual std::size_t getDrawCalls() const { return 0; }
  virtual std::size_t getQuadCount() const { return 0; }
  // Screens' worth of pixels filled in the last finished frame (from the end of the frame
  // before, so canvases drawn during the update count): the area of the quads drawn, each
  // inside its target, over the design area (a canvas pixel counts as a design point).
  virtual double getFill() const { return 0; }
};

// Draws nothing; counts quads so logic tests can see what would be drawn.
class NullRenderer : public Renderer {
 public:
  void beginFrame(Size) override { quads_ = 0; }
  void drawQuads(const Texture*, const Quad*, std::size_t count, BlendFunc) override {
    quads_ += count;
  }
  std::size_t getQuadCount() const override { return quads_; }

 private:
  std::size_t quads_ = 0;
};

}  // namespace stagekit
