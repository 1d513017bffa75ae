// What the game adds to every replace, push and pop of a scene, through the director's one
// switch hook: the banner-room ratios.
#pragma once

#include "stagekit/Director.h"

// The switch hook the launch step installs.
void onSceneSwitch(stagekit::SceneSwitch kind, stagekit::Scene* outgoing,
                   stagekit::Scene* incoming);

// Installs onSceneSwitch as the director's switch hook.
void installSceneSwitchAdditions(stagekit::Director& director);
