#include "core/BannerRoomScale.h"

#include <cmath>

#include "core/PersistentKeys.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"
#include "stagekit/Transition.h"
#include "stagekit/UserDefault.h"

namespace BannerRoomScale {

namespace {
constexpr const char* kTag = "BannerRoomScale";
constexpr float kMaxRatio = 2.0f;

float storedRatio(const FloatKey& key) {
  const float stored = key.read();
  const float ratio = usableRatio(stored);
  if (ratio != stored && stagekit::UserDefault::getInstance()->firstReport(key.name())) {
    SK_LOGW(kTag, "stored \"%s\" %f is not a usable ratio; 1.0 is used", key.name().c_str(),
            static_cast<double>(stored));
  }
  return ratio;
}

// The scene that stays once the switch is over: a fade's incoming scene, else the scene.
stagekit::Scene* arrivingScene(stagekit::Scene* incoming) {
  if (auto* transition = dynamic_cast<stagekit::TransitionScene*>(incoming)) {
    return transition->getInScene();
  }
  return incoming;
}

void resetOutgoing(stagekit::Scene* outgoing) {
  if (!outgoing) return;
  outgoing->stopAllActions();
  outgoing->setScaleY(1.0f);
}
}  // namespace

float usableRatio(float stored) {
  return std::isfinite(stored) && stored > 0.0f && stored <= kMaxRatio ? stored : 1.0f;
}

void apply(stagekit::SceneSwitch kind, stagekit::Scene* outgoing, stagekit::Scene* incoming) {
  stagekit::Scene* arriving = arrivingScene(incoming);
  if (kind == stagekit::SceneSwitch::REPLACE) {
    if (!outgoing || !arriving || arriving == outgoing) return;
    resetOutgoing(outgoing);
    const float ratio = storedRatio(PersistentKeys::Scale_Ratio);
    if (arriving->getScaleY() != ratio) arriving->setScaleY(ratio);
    return;
  }
  // Push, or pop with a scene below (a pop of the last scene ends the run: nothing added).
  if (kind == stagekit::SceneSwitch::POP && !arriving) return;
  if (!PersistentKeys::AdView.read()) return;
  resetOutgoing(outgoing);
  if (arriving && PersistentKeys::isAdLoaded.read()) {
    arriving->setScaleY(storedRatio(PersistentKeys::AdScaleRatio));
  }
}

}  // namespace BannerRoomScale
