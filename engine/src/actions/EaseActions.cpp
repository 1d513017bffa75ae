/*
 * Plays an interval action along a reshaped time line. ActionEase runs the clock, using the inner
 * action's duration, and passes on only update calls with eased progress, so the inner action's
 * step is not used. Start and stop are forwarded to keep both on the same target. The macros
 * generate create, clone and ease for each curve, while the maths lives in the easing namespace.
 */
#include "stagekit/ActionEase.h"
#include "stagekit/Log.h"

namespace stagekit {

bool ActionEase::init(ActionInterval* action) {
  if (!action) {
    SK_LOGE("Action", "easing of a null action");
    return false;
  }
  inner_ = action;
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// Some curves leave the range 0 to 1 on the way (the back ones do), so the inner update must cope
// with progress below 0 or above 1.
void ActionEase::update(float t) {
  // t = 1 stays exactly 1 so the inner action ends on its end values.
  inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

void ActionEase::stop() {
  // target_ is null after a stop, so a second call leaves the inner action alone.
  if (target_) inner_->stop();
  ActionInterval::stop();
}

#define SK_DEFINE_EASE(Name, expr)             \
  Name* Name::create(ActionInterval* action) { \
    return createAutoreleased<Name>(action);   \
  }                                            \
  Name* Name::clone() const {                  \
    return Name::create(inner_->clone());      \
  }                                            \
  float Name::ease(float t) const {            \
    return expr;                               \
  }

// For curves with one parameter. Param is pasted into the member name (rate gives rate_), which
// expr reads. The value is stored after creation because init takes only the inner action, and
// clone passes it on.
#define SK_DEFINE_EASE_WITH(Name, Param, expr)              \
  Name* Name::create(ActionInterval* action, float value) { \
    Name* made = createAutoreleased<Name>(action);          \
    if (made) made->Param##_ = value;                       \
    return made;                                            \
  }                                                         \
  Name* Name::clone() const {                               \
    return Name::create(inner_->clone(), Param##_);         \
  }                                                         \
  float Name::ease(float t) const {                         \
    return expr;                                            \
  }

SK_DEFINE_EASE_WITH(EaseIn, rate, easing::easeIn(t, rate_))
SK_DEFINE_EASE_WITH(EaseOut, rate, easing::easeOut(t, rate_))
SK_DEFINE_EASE_WITH(EaseInOut, rate, easing::easeInOut(t, rate_))
SK_DEFINE_EASE(EaseSineIn, easing::sineIn(t))
SK_DEFINE_EASE(EaseSineOut, easing::sineOut(t))
SK_DEFINE_EASE(EaseSineInOut, easing::sineInOut(t))
SK_DEFINE_EASE(EaseBackIn, easing::backIn(t))
SK_DEFINE_EASE(EaseBackOut, easing::backOut(t))
SK_DEFINE_EASE(EaseBackInOut, easing::backInOut(t))
SK_DEFINE_EASE(EaseBounceIn, easing::bounceIn(t))
SK_DEFINE_EASE(EaseBounceOut, easing::bounceOut(t))
SK_DEFINE_EASE(EaseBounceInOut, easing::bounceInOut(t))
SK_DEFINE_EASE_WITH(EaseElasticIn, period, easing::elasticIn(t, period_))
SK_DEFINE_EASE_WITH(EaseElasticOut, period, easing::elasticOut(t, period_))
SK_DEFINE_EASE_WITH(EaseElasticInOut, period, easing::elasticInOut(t, period_))

}  // namespace stagekit
