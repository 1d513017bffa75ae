/*
 * Draws a rectangle of a texture as one quad sized to the node. The setTexture overloads select
 * the whole picture and size the node from it, while setTextureRect switches both to a given
 * rectangle. A missing texture is allowed: setTexture then gives the node zero size, and draw does
 * nothing. makeQuad also serves the progress timer, which passes it partial rectangles.
 */
#include "stagekit/Sprite.h"

#include "stagekit/Director.h"
#include "stagekit/Log.h"

namespace stagekit {

namespace {
RefPtr<Texture> loadPicture(const std::string& nameOrPath) {
  Director* director = Director::getInstance();
  TextureSource* source = director ? director->getTextureSource() : nullptr;
  if (!source) {
    SK_LOGE("Sprite", "no texture source to load \"%s\"; the sprite stays empty",
            nameOrPath.c_str());
    return nullptr;
  }
  return source->getTexture(nameOrPath);
}
}  // namespace

Sprite::Sprite() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Sprite* Sprite::create() {
  return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& nameOrPath) {
  Sprite* sprite = createAutoreleased<Sprite>();
  // The sprite is returned even when the picture could not be loaded, so a non-null result does
  // not mean there is something to draw.
  if (sprite) sprite->initWithFile(nameOrPath);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* sprite = createAutoreleased<Sprite>();
  if (sprite) sprite->initWithTexture(texture);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  Sprite* sprite = createAutoreleased<Sprite>();
  if (sprite) sprite->initWithTexture(texture, rect);
  return sprite;
}

bool Sprite::init() {
  return true;
}

bool Sprite::initWithFile(const std::string& nameOrPath) {
  setTexture(nameOrPath);
  return true;
}

bool Sprite::initWithTexture(Texture* texture) {
  setTexture(texture);
  return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  setTexture(texture);
  // Has to follow setTexture, which resets the rectangle to the whole picture.
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(const std::string& nameOrPath) {
  RefPtr<Texture> texture = loadPicture(nameOrPath);
  // The requested name is kept even if loading gave nothing.
  pictureName_ = nameOrPath;
  texture_ = texture;
  const Size size = texture ? texture->getContentSize() : Size::ZERO;
  textureRect_ = Rect(0, 0, size.width, size.height);
  setContentSize(size);
  if (texture && !texture->hasPremultipliedAlpha()) blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  pictureName_ = texture ? texture->getName() : std::string();
  const Size size = texture ? texture->getContentSize() : Size::ZERO;
  textureRect_ = Rect(0, 0, size.width, size.height);
  setContentSize(size);
  if (texture && !texture->hasPremultipliedAlpha()) blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTextureRect(const Rect& rect) {
  // The rectangle is in the texture's own units, with y running down. The node is resized to
  // match, which replaces any size set earlier.
  textureRect_ = rect;
  setContentSize(rect.size);
}

Quad Sprite::makeQuad(const AffineTransform& toWorld, const Rect& local, const Rect& uv) const {
  const Color4B color = premultipliedTint(getColor(), getOpacity());
  float u0 = uv.getMinX(), u1 = uv.getMaxX();
  float vTop = uv.getMinY(), vBottom = uv.getMaxY();  // v grows down the picture
  // Flipping swaps texture coordinates and leaves the corners where they are, so the node's
  // geometry does not change. With u from 0.25 to 0.5, flipping in x gives the left corners 0.5.
  if (flippedX_) std::swap(u0, u1);
  if (flippedY_) std::swap(vTop, vBottom);
  Quad q;
  q.bl = {toWorld.apply(Vec2(local.getMinX(), local.getMinY())), Vec2(u0, vBottom), color};
  q.br = {toWorld.apply(Vec2(local.getMaxX(), local.getMinY())), Vec2(u1, vBottom), color};
  q.tl = {toWorld.apply(Vec2(local.getMinX(), local.getMaxY())), Vec2(u0, vTop), color};
  q.tr = {toWorld.apply(Vec2(local.getMaxX(), local.getMaxY())), Vec2(u1, vTop), color};
  return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture_ || getOpacity() == 0) return;
  const Size texSize = texture_->getContentSize();
  // Keeps zero sizes out of the divisions below.
  if (texSize.width <= 0 || texSize.height <= 0) return;
  const Size size = getContentSize();
  // A rectangle 64 wide at x = 128 in a texture 256 wide gives u = 0.5 and a width of 0.25.
  const Rect uv(textureRect_.getMinX() / texSize.width, textureRect_.getMinY() / texSize.height,
                textureRect_.size.width / texSize.width, textureRect_.size.height / texSize.height);
  const Quad quad = makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), uv);
  renderer.drawQuads(texture_.get(), &quad, 1, blend_);
}

}  // namespace stagekit
