// The six picture buttons of the mini-game list: each a small flat scene of its game inside a
// coloured card, so a child knows the game at a glance without reading.
#pragma once

#include "../Picture.h"

namespace assetgen {

enum class MiniGameCard {
  FallDown,     // a round monkey falling past ledges, with stars and a candy
  JumpingPig,   // a pig hopping from stone to stone on a river
  Bicycle,      // the monkey riding a bike on a three-lane road towards a watch
  Balloon,      // a bow shooting an arrow at balloons
  NumberSum,    // numbered boxes tapped to make a sum
  JellyShooter  // a blaster shooting at falling jellies
};

// Draws the card filling the canvas (the list uses 260 x 240).
Drawer miniGameCard(MiniGameCard card);

}  // namespace assetgen
