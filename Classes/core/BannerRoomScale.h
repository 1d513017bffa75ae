// The scene-scale additions to every replace, push and pop of a scene: the vertical scale
// ratios that the Java side may store to make room for an advertising banner. With the values
// the game itself stores, every scene keeps the vertical scale 1.
#pragma once

#include "stagekit/Director.h"

namespace BannerRoomScale {

// A stored ratio as used: one that is not finite or not in (0, 2] counts as 1.0.
float usableRatio(float stored);

// The additions for one switch, as the director's switch hook receives it (`incoming` is the
// transition for a replace through a fade; its incoming scene takes the ratio).
// - Replace (a scene already running, the incoming one another): the outgoing scene stops its
//   own actions and returns to vertical scale 1; the incoming one takes "Scale_Ratio".
// - Push, and pop with a scene below: only while "AdView" is true, the outgoing scene stops
//   its actions and returns to vertical scale 1; the incoming one takes "AdScaleRatio" only
//   when "isAdLoaded" is true as well.
void apply(stagekit::SceneSwitch kind, stagekit::Scene* outgoing, stagekit::Scene* incoming);

}  // namespace BannerRoomScale
