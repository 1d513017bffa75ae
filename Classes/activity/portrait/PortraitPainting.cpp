// The portrait screen's touches: the brush-size knob, sticker stamps, the eraser and pen
// strokes drawn dab by dab into the canvases, and the rainbow pen's colour walk.
#include <cmath>
#include <cstdio>
#include <vector>

#include "activity/portrait/Design_Portrait.h"
#include "stagekit/Random.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = PortraitLayout;

namespace {
// A short-lived copy of a brush as it stands now, for one dab.
RefPtr<Sprite> copyOf(const Sprite& brush, bool withBlend) {
  // The dab shares the brush's texture, and only its scale, position, tint and opacity are carried
  // over. With withBlend false it keeps the blend it was created with, whatever the brush has been
  // given.
  RefPtr<Sprite> dab(Sprite::createWithTexture(brush.getTexture()));
  dab->setScale(brush.getScaleX(), brush.getScaleY());
  dab->setPosition(brush.getPosition());
  dab->setColor(brush.getColor());
  dab->setOpacity(brush.getOpacity());
  if (withBlend) dab->setBlendFunc(brush.getBlendFunc());
  return dab;
}

// The dab points of a move from `from` to `to`: one point apart, the first within one point of
// `from`, the last exactly at `to`. A move that does not move gives its end point alone.
std::vector<Vec2> dabPoints(Vec2 from, Vec2 to) {
  // For a move from (0, 0) to (2.5, 0), d is 2.5 and n is 2, so the points are x 0.5, 1.5 and 2.5.
  // The zero case returns early because the loop divides by d.
  const float d = from.distance(to);
  if (d == 0) return {to};
  const int n = static_cast<int>(d);
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = n; i >= 0; --i) points.push_back(to + (from - to) * (static_cast<float>(i) / d));
  return points;
}
}  // namespace

bool Design_Portrait::onTouchesBegan(Touch* touch, Event*) {
  const Vec2 p = touch->getLocation();
  touchPoint = convertToNodeSpace(p);
  // The knob's box is in paintPanel's coordinates, so the grab is taken only when the panel rests
  // at y 0, fully slid in.
  if (sliderKnob->getBoundingBox().containsPoint(touchPoint) && paintPanel->getPositionY() == 0) {
    sliderGrabbed = true;
  }
  // A panel stays visible until its slide out has ended, so nothing is drawn beneath a moving one.
  // The touch is still claimed, which the knob needs to receive its moves.
  if (paintPanel->isVisible() || stickerPanel->isVisible()) return true;
  if (stickerMode) {
    stampSticker(p);
  } else if (eraserMode) {
    drawInto(lowerCanvas.get(), eraserBrush.get(), p);
    drawInto(upperCanvas.get(), eraserBrush.get(), p);
  } else {
    // The two-colour halo goes to the lower canvas and the core to the upper, so a later halo
    // cannot cover an earlier core.
    if (isTwoColor) drawInto(lowerCanvas.get(), outlineBrush.get(), p);
    drawInto(upperCanvas.get(), mainBrush.get(), p);
  }
  return true;
}

void Design_Portrait::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  const float left = L::kSliderLeft * f_.sx, right = L::kSliderRight * f_.sx;
  if (sliderGrabbed && paintPanel->getPositionY() == 0 && touchPoint.x > left &&
      touchPoint.x < right) {
    sliderKnob->setPositionX(touchPoint.x);
    // Both x values carry f_.sx, so v does not depend on the screen. A knob at design x 270 gives
    // v 0.5 and a scale of f_.s times 0.333.
    const float v = touchPoint.x / right;
    mainBrush->setScale(f_.s * (v - v / 3));
  }
  // In sticker mode a drag draws nothing, so one touch leaves one stamp.
  if (paintPanel->getPositionY() == window.height && !stickerMode) {
    strokeDabs(touch->getPreviousLocation(), touch->getLocation());
  }
  outlineBrush->setScale(mainBrush->getScaleX() + L::kHaloExtraScale * f_.s);
}

void Design_Portrait::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  parkBrushes();
}

void Design_Portrait::onTouchesCancelled(Touch* touch, Event* event) {
  onTouchesEnded(touch, event);
}

void Design_Portrait::parkBrushes() {
  mainBrush->setPosition(L::kBrushParked);
  eraserBrush->setPosition(L::kBrushParked);
  // Cancelled touches come through here too, so a grab never outlives its touch.
  sliderGrabbed = false;
}

void Design_Portrait::drawInto(RenderTexture* canvas, Sprite* brush, Vec2 at) {
  canvas->begin();
  brush->setPosition(at);
  brush->visit();
  canvas->end();
}

void Design_Portrait::stampSticker(Vec2 at) {
  char name[32];
  std::snprintf(name, sizeof name, L::kStickerFormat, selectedSticker);
  // The stamp is never added to a node; the RefPtr keeps it alive until the canvas has been
  // closed.
  RefPtr<Sprite> stamp(Sprite::create(name));
  stamp->setPosition(at);
  stamp->setScale(f_.s);
  upperCanvas->begin();
  stamp->visit();
  upperCanvas->end();
}

void Design_Portrait::strokeDabs(Vec2 from, Vec2 to) {
  const std::vector<Vec2> points = dabPoints(from, to);
  // The lower canvas is closed before the upper one is opened. The eraser works on both, or a
  // two-colour halo would survive it.
  if (isTwoColor || eraserMode) {
    Sprite* brush = eraserMode ? eraserBrush.get() : outlineBrush.get();
    lowerCanvas->begin();
    for (Vec2 point : points) {
      brush->setPosition(point);
      brush->visit();
    }
    lowerCanvas->end();
  }
  upperCanvas->begin();
  for (Vec2 point : points) {
    if (eraserMode) {
      eraserBrush->setPosition(point);
      copyOf(*eraserBrush, true)->visit();
      continue;
    }
    mainBrush->setPosition(point);
    // Chalk drops each dab with an even chance, which leaves the grain in its line.
    if (!isChalk || (Random::getInstance()->next32() & 1u) == 1u)
      copyOf(*mainBrush, false)->visit();
    // The hue moves one step per dab, so it follows the distance drawn and not the time. A plain
    // tap goes through drawInto and does not advance it.
    if (isRainbow) Change_Color_Scheduler();
  }
  upperCanvas->end();
}

void Design_Portrait::Change_Color_Scheduler() {
  int& r = rainbowRed;
  int& g = rainbowGreen;
  int& b = rainbowBlue;
  // Each phase moves one channel by one per call while the others are held: red, magenta, blue,
  // cyan, green, yellow and back to red. A full round takes 6 times 255, or 1530 dabs. The limits
  // are tested after each step, so the values fit the casts to uint8_t below.
  switch (rainbowPhase) {
    case 1:
      r = 255, g = 0, ++b;
      if (b >= 255) rainbowPhase = 2;
      break;
    case 2:
      --r, g = 0, b = 255;
      if (r <= 0) rainbowPhase = 3;
      break;
    case 3:
      ++g, r = 0, b = 255;
      if (g >= 255) rainbowPhase = 4;
      break;
    case 4:
      --b, g = 255, r = 0;
      if (b <= 0) rainbowPhase = 5;
      break;
    case 5:
      ++r, g = 255, b = 0;
      if (r >= 255) rainbowPhase = 6;
      break;
    default:
      --g, b = 0, r = 255;
      if (g <= 0) {
        rainbowPhase = 1;
        r = 255, g = 0, b = 0;
      }
      break;
  }
  mainBrush->setColor(
      Color3B{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
}
