/*
 * Draws part of a sprite's picture in proportion to a percentage, as a bar or as a sweep around a
 * midpoint, and supplies actions that animate that percentage. The sprite serves as the source of
 * texture, tint and blending and is not added as a child, so the timer takes over its size and
 * forwards colour and opacity to it. draw rejects cases with nothing to show and picks the shape;
 * the two drawing methods rely on its checks. The actions go through setPercentage, which keeps
 * the value in range.
 */
#include "stagekit/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "stagekit/Log.h"
#include "stagekit/Renderer.h"
#include "stagekit/Sprite.h"

namespace stagekit {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
  return initWithSprite(sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
  // Comparisons with NaN are false, so std::clamp would let it through.
  if (std::isnan(percentage)) percentage = 0;
  percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
  barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  // Drawing takes its tint from the sprite, so the colour has to reach it.
  if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  if (sprite_) sprite_->setOpacity(opacity);
}

Rect ProgressTimer::getBarFraction() const {
  const float alpha = percentage_ / 100.0f;
  // Extent along an axis: whole at rate 0, the percentage at rate 1; centred on the midpoint and
  // pushed back inside the picture.
  auto span = [alpha](float mid, float rate, float& lo, float& hi) {
    // At 25 percent and rate 1 the extent is 0.25. Midpoint 0 gives -0.125 to 0.125, pushed to 0
    // to 0.25, so the bar grows from the left; midpoint 0.5 gives 0.375 to 0.625, growing both
    // ways; midpoint 1 ends as 0.75 to 1.
    const float extent = (1.0f - rate) + alpha * rate;
    lo = mid - extent / 2;
    hi = mid + extent / 2;
    if (lo < 0) {
      hi -= lo;
      lo = 0;
    }
    if (hi > 1) {
      lo -= hi - 1;
      hi = 1;
    }
    lo = std::max(lo, 0.0f);
  };
  float x0, x1, y0, y1;
  span(midpoint_.x, barChangeRate_.x, x0, x1);
  span(midpoint_.y, barChangeRate_.y, y0, y1);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0 || getOpacity() == 0) return;
  if (type_ == Type::BAR) {
    drawBar(renderer, nodeToWorld);
  } else {
    drawRadial(renderer, nodeToWorld);
  }
}

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const Rect f = getBarFraction();
  if (f.isEmpty()) return;
  const Size size = getContentSize();
  const Texture* texture = sprite_->getTexture();
  const Size tex = texture->getContentSize();
  const Rect tr = sprite_->getTextureRect();
  if (tex.width <= 0 || tex.height <= 0) return;
  // Fractions are y up; texture rows run down from the picture's top.
  const Rect local(f.getMinX() * size.width, f.getMinY() * size.height, f.size.width * size.width,
                   f.size.height * size.height);
  // For the bottom quarter of the picture the upper fraction is 0.25, so v starts 1 - 0.25 = 0.75
  // of the way down the texture rectangle.
  const Rect uv((tr.getMinX() + f.getMinX() * tr.size.width) / tex.width,
                (tr.getMinY() + (1.0f - f.getMaxY()) * tr.size.height) / tex.height,
                f.size.width * tr.size.width / tex.width,
                f.size.height * tr.size.height / tex.height);
  const Quad quad = sprite_->makeQuad(nodeToWorld, local, uv);
  renderer.drawQuads(texture, &quad, 1, sprite_->getBlendFunc());
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // The sweep is drawn as thin wedge quads from the midpoint (one every 3 degrees), each a
  // degenerate quad (two corners at the midpoint) mapped onto the picture.
  const Size size = getContentSize();
  const Texture* texture = sprite_->getTexture();
  const Size tex = texture->getContentSize();
  const Rect tr = sprite_->getTextureRect();
  if (tex.width <= 0 || tex.height <= 0) return;
  const float sweep = 360.0f * percentage_ / 100.0f;
  // Rounds up, so that wedges stay within 3 degrees: 25 percent sweeps 90 degrees in 30 wedges, 1
  // percent sweeps 3.6 degrees in two of 1.8.
  const int steps = std::max(1, static_cast<int>(std::ceil(sweep / 3.0f)));
  const Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
  const float radius = std::hypot(size.width, size.height);
  // A point on the sweep at angle a (clockwise from 12 o'clock), clipped to the picture.
  auto edgePoint = [&](float degrees) {
    const float r = degreesToRadians(reverse_ ? -degrees : degrees);
    Vec2 dir(std::sin(r), std::cos(r));
    float scale = radius;
    // Each test gives the distance along dir to the edge it faces, and the sign checks also avoid
    // dividing by zero. In a 100 by 100 picture with a central midpoint, 90 degrees stops after 50
    // at the right edge and 45 degrees after about 70.7 at the corner.
    if (dir.x > 0) scale = std::min(scale, (size.width - centre.x) / dir.x);
    if (dir.x < 0) scale = std::min(scale, -centre.x / dir.x);
    if (dir.y > 0) scale = std::min(scale, (size.height - centre.y) / dir.y);
    if (dir.y < 0) scale = std::min(scale, -centre.y / dir.y);
    return centre + dir * std::max(0.0f, scale);
  };
  auto vertex = [&](Vec2 p) {
    QuadVertex v;
    v.position = nodeToWorld.apply(p);
    const float fx = size.width > 0 ? p.x / size.width : 0;
    const float fy = size.height > 0 ? p.y / size.height : 0;
    v.uv = Vec2((tr.getMinX() + fx * tr.size.width) / tex.width,
                (tr.getMinY() + (1.0f - fy) * tr.size.height) / tex.height);
    return v;
  };
  const Color4B colour = premultipliedTint(sprite_->getColor(), sprite_->getOpacity());
  for (int i = 0; i < steps; ++i) {
    // Both angles come from the same formula, so one wedge ends exactly where the next starts and
    // no gap opens.
    const float a0 = sweep * static_cast<float>(i) / static_cast<float>(steps);
    const float a1 = sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
    Quad q;
    q.bl = vertex(centre);
    q.br = vertex(centre);
    q.tl = vertex(edgePoint(a0));
    q.tr = vertex(edgePoint(a1));
    q.bl.color = q.br.color = q.tl.color = q.tr.color = colour;
    renderer.drawQuads(texture, &q, 1, sprite_->getBlendFunc());
  }
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
  return createAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
  to_ = percentage;
  return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  // Read when the action starts, not when it is created, so the animation continues from whatever
  // the timer shows then.
  from_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
    // From 20 to 80, t = 0.5 gives 50.
    timer->setPercentage(from_ + (to_ - from_) * t);
  }
}

ProgressTo* ProgressTo::clone() const {
  // The start value is left out, since the copy reads its own when it starts.
  return ProgressTo::create(duration_, to_);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
  // The start is fixed here, so the animation does not depend on what the timer showed before.
  from_ = fromPercentage;
  to_ = toPercentage;
  return initWithDuration(duration);
}

void ProgressFromTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
    timer->setPercentage(from_ + (to_ - from_) * t);
  }
}

ProgressFromTo* ProgressFromTo::clone() const {
  return ProgressFromTo::create(duration_, from_, to_);
}

}  // namespace stagekit
