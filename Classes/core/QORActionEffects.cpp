#include "core/QORActionEffects.h"

#include <array>
#include <vector>

#include "core/ScreenScale.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Director.h"
#include "stagekit/Node.h"

namespace {

using namespace stagekit;

// One jump of the shake, in design units from the start point. Jump 4 rises by one window
// unit (H / 1024 points) whatever the orientation.
struct ShakeStep {
  float dx;
  float dy;
  bool windowUnitY = false;
};

constexpr std::array<ShakeStep, 16> kShakeSteps = {{
    {+3, +3},
    {0, -4},
    {-5, 0},
    {+3, 0, true},
    {+3, +3},
    {0, -5},
    {-5, 0},
    {+3, +3},
    {0, -4},
    {-5, 0},
    {+3, +3},
    {+3, +3},
    {0, -4},
    {-5, 0},
    {+3, +3},
    {0, 0},
}};
constexpr float kShakeStepSeconds = 0.03f;

// 0.8 x S and 0.7 x S are formed in double precision, then used as floats.
float times(double factor, float s) {
  return static_cast<float>(factor * static_cast<double>(s));
}

Size windowSize() {
  const Director* director = Director::getInstance();
  return director ? director->getWinSize() : Size(kDesignWidth, kDesignHeight);
}

FiniteTimeAction* easedMove(ActionEffects effect, float duration, const Vec2& target) {
  MoveTo* move = MoveTo::create(duration, target);
  switch (effect) {
    case MoveInFromTop:
    case MoveInFromBottom:
    case MoveInFromLeft:
      return EaseBackOut::create(move);
    case BounceInFromRight:
      return EaseBounceOut::create(move);
    default:
      return EaseBackIn::create(move);
  }
}

// The way from a place to the window edge a move comes in from or goes out to: one window
// height up or down, one window width left or right.
Vec2 edgeOffset(ActionEffects effect, const Size& window) {
  switch (effect) {
    case MoveInFromTop:
    case MoveOutToTop:
      return {0, window.height};
    case MoveInFromBottom:
    case MoveOutToBottom:
      return {0, -window.height};
    case MoveInFromLeft:
    case MoveOutToLeft:
      return {-window.width, 0};
    default:  // BounceInFromRight, MoveOutToRight
      return {window.width, 0};
  }
}

}  // namespace

void QORActionEffects::QOREntryAction(Node* sprite, float duration, float delay,
                                      ActionEffects effect) {
  if (!sprite || effect < MoveInFromTop || effect > Squash) return;
  const Size window = windowSize();
  const ScreenScale scale = ScreenScale::forWindow(window);
  const float h = window.height;
  const Vec2 start = sprite->getPosition();

  // Every sequence opens with its wait (Squash ignores the delay: a wait of 0). The engine
  // starts a sequence's first step inside runAction, so this wait also makes the first move
  // or scale start at the next frame, from the position or scale the node has then: a caller
  // that changes the node right after the call (Squash's callers set the scale to 0) sees its
  // change taken as the step's start.
  std::vector<FiniteTimeAction*> steps = {DelayTime::create(effect == Squash ? 0.0f : delay)};
  switch (effect) {
    case MoveInFromTop:
    case MoveInFromBottom:
    case MoveInFromLeft:
    case BounceInFromRight:
      sprite->setPosition(start + edgeOffset(effect, window));
      steps.push_back(easedMove(effect, duration, start));
      break;
    case MoveOutToTop:
    case MoveOutToBottom:
    case MoveOutToLeft:
    case MoveOutToRight:
      steps.push_back(easedMove(effect, duration, start + edgeOffset(effect, window)));
      break;
    case PressPulse:
      steps.push_back(ScaleTo::create(duration, times(0.8, scale.s)));
      steps.push_back(ScaleTo::create(duration, scale.s));
      break;
    case Shake:
      for (const ShakeStep& step : kShakeSteps) {
        const float dy = step.windowUnitY ? h / kDesignHeight : step.dy * scale.sy;
        steps.push_back(
            MoveTo::create(kShakeStepSeconds, Vec2(start.x + step.dx * scale.sx, start.y + dy)));
      }
      break;
    case Squash:
      steps.push_back(ScaleTo::create(duration, times(0.7, scale.s), times(0.8, scale.s)));
      steps.push_back(ScaleTo::create(duration, times(0.8, scale.s), times(0.7, scale.s)));
      steps.push_back(ScaleTo::create(duration, times(0.8, scale.s), times(0.8, scale.s)));
      break;
  }
  sprite->runAction(Sequence::createWithVector(steps));
}

void QORActionEffects::QOREntryAction(Node* sprite, float duration, ActionEffects effect) {
  QOREntryAction(sprite, duration, 0.0f, effect);
}
