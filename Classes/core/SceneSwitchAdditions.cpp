/*
 * Gives the director a hook that hands each scene switch to BannerRoomScale, and sets its touch
 * settling time.
 */
#include "core/SceneSwitchAdditions.h"

#include "core/BannerRoomScale.h"

void onSceneSwitch(stagekit::SceneSwitch kind, stagekit::Scene* outgoing,
                   stagekit::Scene* incoming) {
  BannerRoomScale::apply(kind, outgoing, incoming);
}

void installSceneSwitchAdditions(stagekit::Director& director) {
  director.setSceneSwitchHook(onSceneSwitch);
  director.setTouchSettleSeconds(kTouchSettleSeconds);
}
