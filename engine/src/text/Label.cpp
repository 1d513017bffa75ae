/*
 * Lays text out once and draws it many times. An empty fntFile_ selects the TrueType path, where
 * the whole text becomes one texture; otherwise each visible glyph becomes a quad cut from a font
 * page. Layout runs at init and when the string changes, and draw only places and tints what the
 * last layout left. glyphQuads_ and glyphPages_ are filled in step, so one index serves both.
 */
#include "stagekit/Label.h"

#include "../render/QuadBuilder.h"
#include "stagekit/FontLibrary.h"
#include "stagekit/Log.h"

namespace stagekit {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFamily,
                            float fontSize) {
  auto* label = createAutoreleased<Label>();
  if (label && !label->initWithTTF(text, fontFamily, fontSize)) return nullptr;
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontFamily,
                                   float fontSize, const Size& dimensions, TextHAlignment,
                                   TextVAlignment) {
  if (dimensions != Size::ZERO) {
    SK_LOGW("Label", "fixed label boxes are not supported; \"%s\" gets its natural size",
            text.c_str());
  }
  return createWithTTF(text, fontFamily, fontSize);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment alignment, int maxLineWidth, const Vec2&) {
  if (alignment != TextHAlignment::LEFT) {
    SK_LOGW("Label", "bitmap-font labels are left aligned; \"%s\" too", text.c_str());
  }
  auto* label = createAutoreleased<Label>();
  if (label && !label->initWithBMFont(fntFile, text, maxLineWidth)) return nullptr;
  return label;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFamily, float fontSize) {
  family_ = fontFamily;
  fontSize_ = fontSize;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  text_ = text;
  layout();
  return true;
}

// Succeeds even when the font does not load: layoutBitmap then leaves a label of zero size, and
// draw returns early.
bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, int maxLineWidth) {
  fntFile_ = fntFile;
  maxLineWidth_ = maxLineWidth;
  font_ = BitmapFont::create(fntFile);  // null (logged) for a missing or malformed file
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  text_ = text;
  layout();
  return true;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout();
}

void Label::layout() {
  ++layoutCount_;
  if (fntFile_.empty()) {
    layoutTrueType();
  } else {
    layoutBitmap();
  }
}

void Label::layoutTrueType() {
  RasterizedText raster;
  FontLibrary::getInstance()->rasterize(text_, family_, fontSize_, raster);
  // Text without visible pixels, such as a lone newline, can still have a height. That height is
  // kept, while dropping the texture stops draw from showing the previous string.
  if (raster.width <= 0 || raster.height <= 0) {
    texture_.reset();
    setContentSize(Size(0, static_cast<float>(raster.height)));
    return;
  }
  if (texture_) {
    texture_->updatePixels(raster.width, raster.height, std::move(raster.pixels));
  } else {
    RefPtr<Image> image =
        Image::createWithPixels(raster.width, raster.height, std::move(raster.pixels), true);
    texture_ = GLTexture::createWithImage("label:" + family_, image.get());
  }
  setContentSize(texture_->getContentSize());
}

void Label::layoutBitmap() {
  glyphQuads_.clear();
  glyphPages_.clear();
  if (!font_) {
    lines_.clear();
    setContentSize(Size::ZERO);
    return;
  }
  const BitmapFontData& data = font_->getData();
  // Decoded and wrapped into the label's own buffers, so a new score or time allocates nothing.
  decodeUtf8(text_, decoded_);
  // A width of zero or less breaks only at newlines. Empty text still gives one empty line, so the
  // label stays one lineHeight tall.
  wrapBitmapText(data, decoded_, static_cast<float>(maxLineWidth_), lines_);
  float width = 0;
  for (const std::u32string& line : lines_) width = std::max(width, measureBitmapLine(data, line));
  float height = static_cast<float>(data.lineHeight) * static_cast<float>(lines_.size());
  setContentSize(Size(width, height));

  const Color4B white{255, 255, 255, 255};
  for (std::size_t row = 0; row < lines_.size(); ++row) {
    // Rows are stacked downwards from the top edge with y pointing up: two lines of height 20 have
    // their tops at 40 and 20. In the first, a glyph with yoffset 3 and height 10 has its box
    // bottom at 27.
    float top = height - static_cast<float>(row) * static_cast<float>(data.lineHeight);
    float pen = 0;
    char32_t previous = 0;
    for (char32_t c : lines_[row]) {
      if (previous) pen += static_cast<float>(data.kerning(previous, c));
      // Set before the glyph lookup, as in measureBitmapLine, so kerning around a lacking
      // character matches the measured width.
      previous = c;
      auto found = data.glyphs.find(static_cast<uint32_t>(c));
      if (found == data.glyphs.end()) continue;  // a character the font lacks takes no room
      const BitmapGlyph& g = found->second;
      // A glyph without area, such as a typical space, gets no quad but still moves the pen.
      if (g.width > 0 && g.height > 0) {
        GLTexture* page = font_->getPage(g.page);
        // Without a page texture, the sheet size from the font data keeps the divisions below
        // usable.
        float pw = page ? page->getContentSize().width : static_cast<float>(data.scaleW);
        float ph = page ? page->getContentSize().height : static_cast<float>(data.scaleH);
        Rect box(pen + static_cast<float>(g.xoffset),
                 top - static_cast<float>(g.yoffset) - static_cast<float>(g.height),
                 static_cast<float>(g.width), static_cast<float>(g.height));
        glyphQuads_.push_back(detail::makeQuad(box, g.x / pw, g.y / ph, (g.x + g.width) / pw,
                                               (g.y + g.height) / ph, white));
        glyphPages_.push_back(g.page);
      }
      pen += static_cast<float>(g.xadvance);
    }
  }
  scratch_.reserve(glyphQuads_.size());
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // Colour and opacity enter only here, over white glyphs, so changing them needs no new layout.
  Color4B tint = premultipliedTint(getColor(), getOpacity());
  if (fntFile_.empty()) {
    if (!texture_) return;
    Quad q = solidQuad(nodeToWorld, getContentSize(), tint);
    renderer.drawQuads(texture_.get(), &q, 1, blend_);
    return;
  }
  if (!font_ || glyphQuads_.empty()) return;
  scratch_.clear();
  for (const Quad& q : glyphQuads_) scratch_.push_back(detail::transformQuad(q, nodeToWorld, tint));
  // One draw per run of glyphs on the same page (one run for a one-page font).
  std::size_t start = 0;
  // The loop goes one step past the last glyph to flush the final run, and the size test comes
  // first so that glyphPages_ is not read there. Pages 0, 0, 1 give a draw of two quads, then one
  // of a single quad.
  for (std::size_t i = 1; i <= scratch_.size(); ++i) {
    if (i == scratch_.size() || glyphPages_[i] != glyphPages_[start]) {
      renderer.drawQuads(font_->getPage(glyphPages_[start]), &scratch_[start], i - start, blend_);
      start = i;
    }
  }
}

}  // namespace stagekit
