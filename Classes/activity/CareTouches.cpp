// The care screen's touch handlers: the conversion of every touch, the picks of the touch
// began, the working steps of the touch moved and the put-backs of the touch ended.
#include <string>

#include "activity/CareView.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Touch.h"

using namespace stagekit;

namespace {
constexpr const char* kTag = "CareView";

void logTouch(const Vec2& p) {
  const std::string rule(44, '=');
  SK_LOGD(kTag, "%s", rule.c_str());
  SK_LOGD(kTag, " locationX=%2.0f", p.x);
  SK_LOGD(kTag, " locationY=%2.0f", p.y);
  SK_LOGD(kTag, "%s", rule.c_str());
}
}  // namespace

bool CareView::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  return true;
}

void CareView::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  monkey.followTouch(touchPoint);
}

void CareView::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  monkey.resetPupils();
  logTouch(touchPoint);
}
