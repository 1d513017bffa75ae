// A texture the GL renderer can bind: pixels in memory or a picture file, uploaded on the first
// draw (so it can be made without a GL context), or a framebuffer's colour attachment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stagekit/Image.h"
#include "stagekit/Texture.h"
#include "stagekit/TextureAtlas.h"

namespace stagekit {

class GLTexture : public Texture {
 public:
  // A texture of an image's pixels (premultiplied RGBA); `name` is what it was loaded under.
  // `sourcePath` non-empty lets it drop its pixels after upload and decode again if a new GL
  // context needs them.
  static GLTexture* createWithImage(const std::string& name, Image* image,
                                    const std::string& sourcePath = "", bool placeholder = false);
  // A picture of width x height (as its file declares) whose pixels are decoded from `path`
  // only on its first draw: a picture never drawn is never decoded. A file that then cannot be
  // decoded at that size logs one error line naming `name` and draws the placeholder's checker.
  static GLTexture* createFromFile(const std::string& name, const std::string& path, int width,
                                   int height);
  // The 64 x 64 magenta and black checker shown for a missing or broken picture.
  static GLTexture* createPlaceholder(const std::string& name);
  // A blank canvas of width x height pixels (transparent) for render textures.
  static GLTexture* createBlank(const std::string& name, int width, int height);

  ~GLTexture() override;

  // The GL name, uploading the pixels first if this context has not seen them; 0 without a GL
  // context or when the upload fails.
  uint32_t getGLName() const;
  // Replaces the pixels (same size: a label's new text); the next draw uploads them.
  void updatePixels(int width, int height, std::vector<uint8_t> pixels);
  // How the renderer draws this texture: the GL name to bind, where the picture lies on it, and
  // what must live until the draw. A picture decoded from a file and no larger than the atlas
  // takes goes onto a shared page of `atlas` on its first draw; others (canvases, labels, large
  // pictures) bind a texture of their own.
  struct Binding {
    uint32_t glName = 0;
    AtlasRect rect;
    const Ref* owner = nullptr;
  };
  // With `packNow` false a picture not yet packed is drawn from a texture of its own and keeps
  // its pixels, to be packed on a later draw (the first frame makes no atlas page).
  Binding bindIn(TextureAtlas* atlas, bool packNow = true) const;
  // Marks a bitmap font's glyph page, which is packed up to a larger size than a picture.
  void setGlyphPage() { packedSide_ = TextureAtlas::kMaxPackedGlyphPageSide; }

  // Decodes the file now when it has never been decoded (its first draw then only uploads the
  // pixels); the pixels decoded, 0 when there was nothing to decode.
  // Safe on a worker thread while nothing else uses this texture.
  std::size_t decodeNow() const;
  // True while the texture's file has never been decoded: its first draw would decode it.
  bool waitsForDecode() const;
  // How many times this texture's file has been decoded (0 until it is drawn or decoded ahead).
  int getDecodeCount() const { return decodes_; }

  // True when the texture's picture rows run bottom-up (framebuffer contents).
  bool isFlippedY() const { return flippedY_; }

  // Where the picture shows anything and whether it is opaque: known once its pixels have been
  // decoded or given (its first draw, at the latest); not known for a canvas.
  const PixelCoverage& getCoverage() const { return coverage_; }
  // Where a canvas shows, as its owner follows it through clears and passes.
  void setCoverage(const PixelCoverage& coverage) { coverage_ = coverage; }

  bool init(const std::string& name, int width, int height, std::vector<uint8_t> pixels,
            const std::string& sourcePath, bool placeholder, bool flippedY);

 private:
  // The pixels to upload: the kept ones, those decoded from the file, or a clear canvas in
  // `scratch`.
  const std::vector<uint8_t>& pixelsForUpload(std::vector<uint8_t>& scratch) const;
  // Decodes the file into pixels_ when they are not in memory; a file that cannot be decoded
  // at the texture's size makes it the placeholder (one error line).
  void decodeFile() const;
  // Drops the pixels once uploaded, when the file can give them again.
  void dropPixels() const;
  // Takes the picture off its atlas page, if it is on one.
  void leavePage() const;
  // The GL name of a texture of its own, uploading the pixels first if this context has not
  // seen them (and then dropping them unless `keepPixels`).
  uint32_t upload(bool keepPixels) const;

  mutable std::vector<uint8_t> pixels_;  // dropped after upload when sourcePath_ is set
  mutable PixelCoverage coverage_;       // kept when the pixels are dropped
  mutable std::string sourcePath_;       // cleared when the file is found broken
  mutable int decodes_ = 0;
  bool flippedY_ = false;
  mutable uint32_t glName_ = 0;
  mutable uint64_t generation_ = 0;
  mutable bool packable_ = false;                  // may go onto an atlas page
  int packedSide_ = TextureAtlas::kMaxPackedSide;  // the largest side packed
  mutable RefPtr<AtlasPage> page_;                 // the page it was placed on, if any
  mutable AtlasRect atlasRect_;
};

}  // namespace stagekit
