// The GLES 2 backend of Renderer: textured quads in design coordinates, batched by texture and
// blend function, drawn onto the window or onto a framebuffer target (render textures).
#pragma once

#include <cstdint>
#include <vector>

#include "stagekit/Ref.h"
#include "stagekit/Renderer.h"
#include "stagekit/TextureAtlas.h"

namespace stagekit {

class GLTexture;

class GLRenderer : public Renderer {
 public:
  // Needs a current GL context (GLSurface::create makes one); surface size in pixels.
  GLRenderer(int surfaceWidth, int surfaceHeight);
  ~GLRenderer() override;
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // The window's drawable size (the shell calls this when the window is resized).
  void setSurfaceSize(int width, int height);
  // Colour the window is cleared to at the start of every frame (default opaque black).
  void setClearColor(Color4F color) { clearColor_ = color; }

  void beginFrame(Size designSize) override;
  void drawQuads(const Texture* texture, const Quad* quads, std::size_t count,
                 BlendFunc blend) override;
  void setColorMask(bool red, bool green, bool blue, bool alpha) override;
  void flush() override;
  void endFrame() override;
  std::size_t getDrawCalls() const override { return lastDrawCalls_; }
  std::size_t getQuadCount() const override { return lastQuads_; }

  // Redirects drawing into a framebuffer of width x height pixels under the design projection
  // (one design point per pixel); what was queued for the former target is drawn first.
  void pushTarget(uint32_t framebuffer, int width, int height);
  // Draws what is queued and returns to the former target.
  void popTarget();
  // Clears the current target (flushes first); the colour mask applies.
  void clearTarget(Color4F color);
  // Reads the current target's pixels, top row first, RGBA premultiplied (flushes first).
  std::vector<uint8_t> readPixels(int x, int y, int width, int height);

  // Small pictures share atlas pages, so neighbouring sprites of different pictures draw in one
  // call (on by default). Off, every picture binds a texture of its own: the same pixels, more
  // draw calls; for comparisons. Applies to pictures first drawn after the change.
  void setAtlasEnabled(bool enabled) { atlasEnabled_ = enabled; }

  // The design size of the projection (set by beginFrame; 768 x 1024 until then).
  Size getDesignSize() const { return designSize_; }

 private:
  struct Batch {
    uint32_t glName;    // the texture or atlas page bound for it
    RefPtr<Ref> owner;  // what holds those pixels, kept alive until drawn
    bool onPage;        // glName is an atlas page (solid fills may join it)
    BlendFunc blend;
    std::size_t firstQuad;
    std::size_t quadCount;
  };
  struct Target {
    uint32_t framebuffer;
    int width, height;
  };

  void applyTarget(const Target& target);
  void bindTexture(uint32_t glName);

  uint32_t program_ = 0;
  int projectionLocation_ = -1;
  uint32_t vertexBuffer_ = 0;
  uint32_t indexBuffer_ = 0;
  uint32_t whiteTexture_ = 0;
  TextureAtlas atlas_;
  bool atlasEnabled_ = true;
  Size designSize_{768, 1024};
  Size visible_{768, 1024};  // the current target's extent in design points
  Color4F clearColor_{0, 0, 0, 1};
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  std::vector<Target> targets_;  // the window first, then the framebuffers drawn into
  std::size_t drawCalls_ = 0, quadsDrawn_ = 0;
  std::size_t lastDrawCalls_ = 0, lastQuads_ = 0;
};

}  // namespace stagekit
