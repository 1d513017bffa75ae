// A node that shows part of a sprite's picture by a percentage, and the actions that drive it.
//
// Bar mode: along each axis with change rate 1 the shown part spans percentage/100 of the
// picture, growing from the midpoint (0, 0.5: from the left edge; 1, 0.5: from the right;
// 0.5, 0.5: from the centre both ways) and kept inside the picture; an axis with change rate 0
// is always shown whole. Radial mode sweeps clockwise from 12 o'clock around the midpoint.
// The percentage is clamped to 0..100. The content size is the sprite's.
#pragma once

#include "stagekit/ActionInterval.h"
#include "stagekit/Node.h"

namespace stagekit {

class Sprite;

class ProgressTimer : public Node {
 public:
  enum class Type { RADIAL, BAR };

  static ProgressTimer* create(Sprite* sprite);
  bool init(Sprite* sprite);
  bool initWithSprite(Sprite* sprite);

  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // 0..100 (clamped).
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setMidpoint(const Vec2& midpoint);
  const Vec2& getMidpoint() const { return midpoint_; }
  // Per axis 0 (whole) or 1 (follows the percentage); values in between blend.
  void setBarChangeRate(const Vec2& rate);
  const Vec2& getBarChangeRate() const { return barChangeRate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  void setSprite(Sprite* sprite);
  Sprite* getSprite() const { return sprite_.get(); }

  // The part of the picture shown in bar mode, as fractions (0..1, y up) of the picture.
  Rect getBarFraction() const;

  void setColor(const Color3B& color) override;
  void setOpacity(uint8_t opacity) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 public:
  ProgressTimer() = default;

 private:
  void drawBar(Renderer& renderer, const AffineTransform& nodeToWorld);
  void drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld);

  RefPtr<Sprite> sprite_;
  Type type_ = Type::RADIAL;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
};

// Runs a progress timer's percentage from where it is to a value.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percentage);
  bool init(float duration, float percentage);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ProgressTo* clone() const override;

 private:
  float to_ = 0;
  float from_ = 0;
};

// Runs a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool init(float duration, float fromPercentage, float toPercentage);
  void update(float t) override;
  ProgressFromTo* clone() const override;

 private:
  float from_ = 0;
  float to_ = 0;
};

}  // namespace stagekit
