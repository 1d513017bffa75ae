// A picture the renderer can draw, and the seam through which sprites find pictures by name.
#pragma once

#include <string>

#include "stagekit/Geometry.h"
#include "stagekit/Ref.h"

namespace stagekit {

// A picture of a known size. The renderer's own textures derive from it (their pixels may be
// decoded only when first drawn); logic tests use plain ones.
class Texture : public Ref {
 public:
  // Size in pixels (one pixel is one design point at scale 1).
  Size getContentSize() const { return size_; }
  int getPixelsWide() const { return static_cast<int>(size_.width); }
  int getPixelsHigh() const { return static_cast<int>(size_.height); }
  // The name or path the texture was loaded under.
  const std::string& getName() const { return name_; }
  // True for the stand-in shown for a picture that is missing or cannot be decoded.
  bool isPlaceholder() const { return placeholder_; }
  // True when colour channels are premultiplied by alpha (every loaded picture is).
  bool hasPremultipliedAlpha() const { return premultiplied_; }

  // A texture of a given size with no pixels behind it (logic tests, placeholders).
  static Texture* createEmpty(const std::string& name, Size size, bool placeholder = false);

 protected:
  Texture() = default;
  void setInfo(std::string name, Size size, bool placeholder, bool premultiplied = true) {
    name_ = std::move(name);
    size_ = size;
    placeholder_ = placeholder;
    premultiplied_ = premultiplied;
  }
  // A picture found broken only when its pixels are first needed shows the stand-in from then.
  void becomePlaceholder() const { placeholder_ = true; }

 private:
  std::string name_;
  Size size_;
  mutable bool placeholder_ = false;
  bool premultiplied_ = true;
};

// Resolves a picture name or full path to a texture. Implemented by the texture cache; never
// returns null: a missing picture gives a placeholder texture and one error line.
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  virtual RefPtr<Texture> getTexture(const std::string& nameOrPath) = 0;
  // Forgets the pictures nothing but the source holds any more. The director calls it once a
  // screen has been left, so that screen's own pictures go and the ones the next screen shows
  // stay.
  virtual void removeUnusedTextures() {}
};

}  // namespace stagekit
