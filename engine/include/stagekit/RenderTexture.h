// An off-screen canvas of a given pixel size, shown in the scene through its sprite. Between
// begin() and end() every node visited draws into the canvas (one design point per pixel, the
// canvas's lower-left corner at the design origin) with its own transform, colour and blend;
// what the canvas held stays unless it is cleared. The drawing is complete when end() returns.
// Without a GL renderer (logic tests) the canvas stays transparent and reads back as such.
#pragma once

#include <cstdint>
#include <string>

#include "stagekit/GLTexture.h"
#include "stagekit/Image.h"
#include "stagekit/Node.h"
#include "stagekit/Sprite.h"

namespace stagekit {

class GLRenderer;

class RenderTexture : public Node {
 public:
  // A canvas of width x height pixels, RGBA8888, cleared to (0, 0, 0, 0); its anchor is the
  // centre, so it is centred on its position. Null for a non-positive size.
  static RenderTexture* create(int width, int height);
  ~RenderTexture() override;

  // Starts drawing into the canvas (keeps what it holds).
  void begin();
  // Starts drawing after clearing to a colour (components 0..1).
  void beginWithClear(float r, float g, float b, float a);
  // Finishes: everything visited since begin() is in the canvas when this returns.
  void end();
  // Clears the canvas to a colour, inside or outside begin()/end().
  void clear(float r, float g, float b, float a);

  // The sprite that shows the canvas (its blend function, colour and opacity are the canvas's
  // look on screen).
  Sprite* getSprite() const { return sprite_.get(); }
  GLTexture* getTexture() const { return texture_.get(); }
  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }

  // The canvas's pixels, top row first (upright), premultiplied RGBA.
  RefPtr<Image> newImage();
  // Saves the canvas as a PNG with alpha: a relative name goes into the writable folder, an
  // absolute path is used as it is. Written to a temporary file and renamed, so a failed save
  // leaves the former file; returns false (with one error line) on failure.
  bool saveToFile(const std::string& fileName);

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  bool init(int width, int height);

 private:
  // The GL renderer and a framebuffer bound to the canvas, or null without GL.
  GLRenderer* prepareTarget();

  int width_ = 0, height_ = 0;
  RefPtr<GLTexture> texture_;
  RefPtr<Sprite> sprite_;
  uint32_t framebuffer_ = 0;
  uint64_t framebufferGeneration_ = 0;
  GLRenderer* activeRenderer_ = nullptr;  // set between begin() and end()
};

}  // namespace stagekit
