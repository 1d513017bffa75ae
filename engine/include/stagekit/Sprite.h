// A node that shows a picture.
//
// Pictures come from the director's TextureSource by name or full path; a missing picture still
// gives a sprite (the source hands out a placeholder of its own size and logs the error). The
// content size is the picture's size (or the texture rectangle's); changing the picture takes
// the new one's size. Anchor (0.5, 0.5) by default: the picture's centre sits at the position
// and is the pivot of rotation and scale.
#pragma once

#include <string>

#include "stagekit/Node.h"
#include "stagekit/Renderer.h"
#include "stagekit/Texture.h"

namespace stagekit {

class Sprite : public Node {
 public:
  // An empty sprite (no picture, no size).
  static Sprite* create();
  // From a picture name or a full path.
  static Sprite* create(const std::string& nameOrPath);
  static Sprite* createWithTexture(Texture* texture);
  // Shows only part of the texture (pixels, y down from the picture's top).
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);

  bool init() override;
  bool initWithFile(const std::string& nameOrPath);
  bool initWithTexture(Texture* texture);
  bool initWithTexture(Texture* texture, const Rect& rect);

  // Shows another picture; the content size becomes its size.
  void setTexture(const std::string& nameOrPath);
  void setTexture(Texture* texture);
  Texture* getTexture() const { return texture_.get(); }
  // The name or path of the picture shown ("" when none).
  const std::string& getPictureName() const { return pictureName_; }
  // The part of the texture shown; the content size becomes the rectangle's size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return textureRect_; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // Blend function of the picture (default: premultiplied alpha).
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  // The quad this sprite draws for a transform (shared with the progress timer).
  Quad makeQuad(const AffineTransform& nodeToWorld, const Rect& localRect,
                const Rect& uvRect) const;

 public:
  Sprite();

 private:
  RefPtr<Texture> texture_;
  std::string pictureName_;
  Rect textureRect_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace stagekit
