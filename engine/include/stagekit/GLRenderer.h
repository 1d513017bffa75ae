// The GLES 2 backend of Renderer: textured quads in design coordinates, batched by texture and
// blend function, drawn onto the window or onto a framebuffer target (render textures).
#pragma once

#include <cstdint>
#include <vector>

#include "stagekit/Image.h"
#include "stagekit/Ref.h"
#include "stagekit/Renderer.h"
#include "stagekit/TextureAtlas.h"

namespace stagekit {

class GLTexture;
namespace detail {
struct Box;
struct QuadRun;
}  // namespace detail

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
  // On the first frame: makes the shader program, and meanwhile decodes the pictures the scene
  // is about to draw together (on worker threads); later frames need nothing here.
  void prepareToDraw(Node& root) override;
  void drawQuads(const Texture* texture, const Quad* quads, std::size_t count,
                 BlendFunc blend) override;
  void setColorMask(bool red, bool green, bool blue, bool alpha) override;
  void flush() override;
  void endFrame() override;
  std::size_t getDrawCalls() const override { return lastDrawCalls_; }
  std::size_t getQuadCount() const override { return lastQuads_; }
  double getFill() const override { return lastFill_; }

  // Redirects drawing into a framebuffer of width x height pixels under the design projection
  // (one design point per pixel); what was queued for the former target is drawn first.
  void pushTarget(uint32_t framebuffer, int width, int height);
  // Draws what is queued and returns to the former target. Returns the pixels of the target the
  // quads drawn into it covered since it was pushed or last cleared (empty when none).
  PixelRect popTarget();
  // Clears the current target (flushes first); the colour mask applies.
  void clearTarget(Color4F color);
  // True when draws and clears write every colour channel (the colour mask is all on).
  bool writesAllChannels() const { return allChannels_; }
  // Binds `framebuffer` for drawing (0: the window). On a driver that holds on to the textures
  // its finished work drew (see finishesBeforeSwitch_), a switch to another framebuffer first
  // waits for the GL work queued so far.
  void bindFramebuffer(uint32_t framebuffer);
  // Reads the current target's pixels, top row first, RGBA premultiplied (flushes first).
  std::vector<uint8_t> readPixels(int x, int y, int width, int height);

  // Small pictures share atlas pages, so neighbouring sprites of different pictures draw in one
  // call (on by default). Off, every picture binds a texture of its own: the same pixels, more
  // draw calls; for comparisons. Applies to pictures first drawn after the change.
  void setAtlasEnabled(bool enabled) { atlasEnabled_ = enabled; }

  // Fills no pixel that nobody sees (on by default): a quad of a picture is cut to where the
  // picture shows anything (found when it is decoded), and a quad under an opaque upright quad
  // drawn later onto the same target is not drawn. Off, every quad is filled whole: the same
  // pixels, more fill; for comparisons.
  void setFillCutsEnabled(bool enabled) { fillCuts_ = enabled; }

  // Draws a run of quads right after the last earlier run of its texture and blend when every
  // quad drawn between them lies apart from each of its quads (on by default), so a frame binds
  // fewer textures: the same pixels, fewer draw calls. Off, for comparisons.
  void setRunJoinsEnabled(bool enabled) { runJoins_ = enabled; }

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
    PixelRect drawn;  // rows counted from the bottom, as the framebuffer's
  };

  void applyTarget(const Target& target);
  // Compiles and links the shader program on its first use (no frame before needs it).
  void makeProgram();
  // Draws a quad that changes no pixel, so the driver prepares drawing while the first frame's
  // pictures are still being decoded.
  void warmUpPipeline();
  // The quads' three vertex attributes are read from arrays; setVertexLayout points them at
  // the quads from byte `base` of the vertex buffer on.
  void enableQuadAttributes();
  void setVertexLayout(uintptr_t base);
  void bindTexture(uint32_t glName);
  // Takes out of the queue every quad that an opaque quad queued after it covers, cuts an
  // upright quad lying across one down to its parts outside it, and joins the batches that then
  // meet.
  void dropHiddenQuads();
  // Draws each run of the queue with the earlier run of its texture and blend it may join.
  void joinRuns();

  uint32_t program_ = 0;  // made by the first frame
  int projectionLocation_ = -1;
  float projection_[4] = {1, 1, -1, -1};  // the current target's, set on the program when made
  uint32_t vertexBuffer_ = 0;
  uint32_t indexBuffer_ = 0;
  uint32_t whiteTexture_ = 0;
  uint32_t boundFramebuffer_ = 0;  // the framebuffer bound last
  // Set on Mesa's software rasteriser (llvmpipe). It rasterises the work between two flushes as
  // a frame of its own, from a small set it reuses lowest first, and a finished frame keeps a
  // reference to every texture it drew until it is reused. A framebuffer switch flushes: a
  // canvas pass begun while the window's work is still being rasterised takes a frame that only
  // such moments use, and that frame keeps what it drew (16 MiB atlas pages among them) after
  // the game has deleted it, until the next such moment, perhaps a loop of screens later.
  // Finished work before each switch lets every pass reuse the frame the window uses.
  bool finishesBeforeSwitch_ = false;
  TextureAtlas atlas_;
  bool atlasEnabled_ = true;
  uint64_t framesEnded_ = 0;  // no picture is packed before the first frame has ended
  bool fillCuts_ = true;
  bool allChannels_ = true;
  Size designSize_{768, 1024};
  Size visible_{768, 1024};  // the current target's extent in design points
  Color4F clearColor_{0, 0, 0, 1};
  std::vector<Quad> quads_;
  std::vector<detail::Box> covers_;  // per queued quad: the target pixels it replaces (or empty)
  std::vector<detail::Box> cutBy_;   // per queued quad, while hidden parts are taken out
  std::vector<Quad> keptQuads_;      // the queue being rebuilt
  std::vector<Batch> keptBatches_;
  std::vector<Batch> batches_;
  bool runJoins_ = true;
  std::vector<detail::Box> quadBoxes_;  // per queued quad, while runs are joined
  std::vector<detail::Box> groupBoxes_;
  std::vector<detail::QuadRun> runs_;
  std::vector<std::size_t> joinTo_, nextInGroup_, lastInGroup_;
  std::vector<Target> targets_;  // the window first, then the framebuffers drawn into
  std::vector<const GLTexture*> firstDecodes_;  // the pictures a frame is about to decode
  std::size_t drawCalls_ = 0, quadsDrawn_ = 0;
  std::size_t lastDrawCalls_ = 0, lastQuads_ = 0;
  double filled_ = 0, lastFill_ = 0;  // square points filled
};

}  // namespace stagekit
