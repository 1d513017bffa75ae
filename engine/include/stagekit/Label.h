// Text labels: TrueType text by font family and size (centred lines, top aligned, no fixed
// box) and bitmap-font text from a .fnt (left aligned, wrapped at spaces within a line width).
// The text is white, tinted by the node's colour and opacity; it is laid out again only when
// the text changes.
#pragma once

#include <string>
#include <vector>

#include "stagekit/BitmapFont.h"
#include "stagekit/GLTexture.h"
#include "stagekit/Node.h"
#include "stagekit/Renderer.h"

namespace stagekit {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
 public:
  // A TrueType label of a family named in fonts/fontmap.txt; a family not listed uses the `*`
  // line, and a font that cannot be opened gives an empty label and one error line.
  static Label* createWithTTF(const std::string& text, const std::string& fontFamily,
                              float fontSize);
  // The same, in the form with a box and alignments: the box must be zero (no fixed box) and
  // lines are centred and top aligned whatever is asked; kept for the game's call sites.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontFamily,
                                     float fontSize, const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::CENTER,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  // A bitmap-font label: lines wrap at spaces to maxLineWidth font pixels (0: only at "\n"),
  // never inside a word, and are left aligned. A missing or malformed .fnt gives an empty label
  // and one error line.
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment alignment = TextHAlignment::LEFT,
                                 int maxLineWidth = 0, const Vec2& imageOffset = Vec2::ZERO);

  // Sets the text; the same text again costs nothing.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // A TrueType label's size in points (0 for a bitmap-font label).
  float getSystemFontSize() const { return fontSize_; }

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  // True for a bitmap-font label.
  bool isBitmapFont() const { return !fntFile_.empty(); }
  // How many times the text has been laid out (rasterised) since creation.
  int getLayoutCount() const { return layoutCount_; }
  // The lines a bitmap-font label shows (after wrapping).
  const std::vector<std::u32string>& getLines() const { return lines_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  bool initWithTTF(const std::string& text, const std::string& fontFamily, float fontSize);
  bool initWithBMFont(const std::string& fntFile, const std::string& text, int maxLineWidth);

 private:
  void layout();
  void layoutTrueType();
  void layoutBitmap();

  std::string text_;
  // TrueType.
  std::string family_;
  float fontSize_ = 0;
  RefPtr<GLTexture> texture_;
  // Bitmap font.
  std::string fntFile_;
  RefPtr<BitmapFont> font_;
  int maxLineWidth_ = 0;
  std::u32string decoded_;
  std::vector<std::u32string> lines_;
  std::vector<Quad> glyphQuads_;  // in node space, white, opaque
  std::vector<int> glyphPages_;

  std::vector<Quad> scratch_;  // reused every frame: drawing allocates nothing
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  int layoutCount_ = 0;
};

}  // namespace stagekit
