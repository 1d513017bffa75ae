#include "core/SceneSwitchAdditions.h"

#include "core/BannerRoomScale.h"
#include "core/EngineThreadQueue.h"
#include "stagekit/Scene.h"
#include "stagekit/Transition.h"

void onSceneSwitch(stagekit::SceneSwitch kind, stagekit::Scene* outgoing,
                   stagekit::Scene* incoming) {
  BannerRoomScale::apply(kind, outgoing, incoming);
  EngineThreadQueue::attachTo(incoming);
  if (auto* transition = dynamic_cast<stagekit::TransitionScene*>(incoming)) {
    EngineThreadQueue::attachTo(transition->getInScene());
  }
}

void installSceneSwitchAdditions(stagekit::Director& director) {
  director.setSceneSwitchHook(onSceneSwitch);
}
