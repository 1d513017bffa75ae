// What the game adds to every replace, push and pop of a scene, through the director's one
// switch hook: the banner-room ratios; and the settling time after each switch, during which a
// finger that lands is heard by no scene (the second tap of a double tap on Next, Home or a
// replay button would otherwise press what the next screen shows under it).
#pragma once

#include "stagekit/Director.h"

// About a double tap's interval: a second tap this soon after a switch belongs to the first.
inline constexpr float kTouchSettleSeconds = 0.3f;

// The switch hook the launch step installs.
void onSceneSwitch(stagekit::SceneSwitch kind, stagekit::Scene* outgoing,
                   stagekit::Scene* incoming);

// Installs onSceneSwitch as the director's switch hook and kTouchSettleSeconds as its settling
// time.
void installSceneSwitchAdditions(stagekit::Director& director);
