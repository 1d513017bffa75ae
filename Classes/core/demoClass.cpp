/*
 * Forwards the game's requests to the Java side, mostly as one-line calls through withBridge. Two
 * operations do more: ShowFullScreenAd prefers a handler stored by setFullScreenAdHandler, and
 * ScaleMyView_Global works on the running scene and the stored scale instead of the bridge.
 */
#include "core/demoClass.h"

#include <utility>

#include "core/Natives.h"
#include "core/PersistentKeys.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"

namespace {
constexpr const char* kTag = "demoClass";
constexpr float kRescaleSeconds = 0.5f;

// The application object's advertisement call while it lives.
std::function<void()>& fullScreenAdHandler() {
  // Returned by reference, so the setter and ShowFullScreenAd share one object. It starts empty,
  // and an empty function tests false.
  static std::function<void()> handler;
  return handler;
}

// Looks the bridge up for each call, so one installed later is picked up without further steps.
template <class Call>
void withBridge(Call call) {
  if (stagekit::HostBridge* bridge = stagekit::HostBridge::getInstance()) call(*bridge);
}
}  // namespace

void demoClass::QORPromotion_ShowMoreButton() {
  withBridge([](stagekit::HostBridge& bridge) { bridge.showMore(); });
}

void demoClass::QORPromotion_HideMoreButton() {
  withBridge([](stagekit::HostBridge& bridge) { bridge.hideMore(); });
}

void demoClass::QORPromotion_ShowHomeScreenPopup(bool homeScreenShowing) {
  withBridge([homeScreenShowing](stagekit::HostBridge& bridge) {
    if (homeScreenShowing) {
      bridge.mainScreenTrue();
    } else {
      bridge.mainScreenFalse();
    }
  });
}

void demoClass::getInstance() {
  withBridge([](stagekit::HostBridge& bridge) { bridge.activityGetInstance(); });
}

void demoClass::My_LanguageCodeIs(int languageId) {
  withBridge([languageId](stagekit::HostBridge& bridge) { bridge.call_multilang(languageId); });
}

void demoClass::Open_Share_Sheet() {
  withBridge([](stagekit::HostBridge& bridge) { bridge.SaveImageAndroidJNI(kScreenCaptureFile); });
}

void demoClass::ShowFullScreenAd() {
  // The handler replaces the bridge call instead of adding to it, so one request never goes out by
  // both ways.
  if (const std::function<void()>& handler = fullScreenAdHandler()) {
    handler();
    return;
  }
  // No application object (a screen tested on its own): the bridge is asked directly.
  withBridge([](stagekit::HostBridge& bridge) { bridge.showInterstitialAd(); });
}

void demoClass::setFullScreenAdHandler(std::function<void()> handler) {
  fullScreenAdHandler() = std::move(handler);
}

void demoClass::ScaleMyView_Global() {
  stagekit::Director* director = stagekit::Director::getInstance();
  stagekit::Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return;
  float target = 1.0f;
  // An absent key reads as false and so takes the bottom-centre branch.
  if (PersistentKeys::Ad_Gravity_Bottom.read()) {
    scene->setAnchorPoint(stagekit::Vec2(0.5f, 1.0f));
    target = ScalePixels / 100;
  } else {
    scene->setAnchorPoint(stagekit::Vec2(0.5f, 0.0f));
    target = static_cast<float>(0.01 - static_cast<double>(ScalePixels) / 100);
  }
  SK_LOGD(kTag, "Scale : %f", 1.0);
  // The anchor has been changed by now, even for a scene that already has the target scale; such a
  // scene gets no action and no write to the store.
  if (scene->getScaleY() == target) return;
  scene->setScaleY(1.0f);
  scene->runAction(stagekit::ScaleTo::create(kRescaleSeconds, 1.0f, 1.0f));
  PersistentKeys::Scale_Ratio.write(1.0f);
}
