// Easings: wrap an interval action and reshape its progress t.
//   EaseIn/EaseOut(rate)      t^rate, t^(1/rate); EaseInOut(rate) the two halves joined
//   EaseSineIn/Out/InOut      1 - cos(t pi/2), sin(t pi/2), (1 - cos(t pi)) / 2
//   EaseBackIn/Out/InOut      overshoot 1.70158 (1.70158 * 1.525 for in-out)
//   EaseBounceIn/Out/InOut    the usual four-bounce curve
//   EaseElasticIn/Out/InOut   period (default 0.3), 0 and 1 fixed
// The eased functions are also available on their own in namespace stagekit::easing.
#pragma once

#include "stagekit/Action.h"

namespace stagekit {

namespace easing {
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
}  // namespace easing

// Base: runs the inner action with the eased progress.
class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  ActionInterval* getInnerAction() const { return inner_.get(); }
  ActionEase* clone() const override = 0;
  bool init(ActionInterval* action);

 protected:
  // The shaping function.
  virtual float ease(float t) const = 0;
  RefPtr<ActionInterval> inner_;
};

#define SK_DECLARE_EASE(Name)                    \
  class Name : public ActionEase {               \
   public:                                       \
    static Name* create(ActionInterval* action); \
    Name* clone() const override;                \
                                                 \
   protected:                                    \
    float ease(float t) const override;          \
  };

#define SK_DECLARE_EASE_WITH(Name, Param, Default)                      \
  class Name : public ActionEase {                                      \
   public:                                                              \
    static Name* create(ActionInterval* action, float Param = Default); \
    Name* clone() const override;                                       \
                                                                        \
   protected:                                                           \
    float ease(float t) const override;                                 \
    float Param##_ = Default;                                           \
  };

SK_DECLARE_EASE_WITH(EaseIn, rate, 2.0f)
SK_DECLARE_EASE_WITH(EaseOut, rate, 2.0f)
SK_DECLARE_EASE_WITH(EaseInOut, rate, 2.0f)
SK_DECLARE_EASE(EaseSineIn)
SK_DECLARE_EASE(EaseSineOut)
SK_DECLARE_EASE(EaseSineInOut)
SK_DECLARE_EASE(EaseBackIn)
SK_DECLARE_EASE(EaseBackOut)
SK_DECLARE_EASE(EaseBackInOut)
SK_DECLARE_EASE(EaseBounceIn)
SK_DECLARE_EASE(EaseBounceOut)
SK_DECLARE_EASE(EaseBounceInOut)
SK_DECLARE_EASE_WITH(EaseElasticIn, period, 0.3f)
SK_DECLARE_EASE_WITH(EaseElasticOut, period, 0.3f)
SK_DECLARE_EASE_WITH(EaseElasticInOut, period, 0.3f)

#undef SK_DECLARE_EASE
#undef SK_DECLARE_EASE_WITH

}  // namespace stagekit
