// A player who can add, in place of the random stream: the number-sum game opened from the
// mini-game list in coin-earning mode, each board's target met by tapping boxes whose numbers
// add up to it (read from the scene graph), the run played to its game-over panel and its
// reward, then quit and the game opened again from the list, over and over. It earns coins
// steadily, which the kill test needs; the soak's invariants hold as for any other stream.
#pragma once

#include <map>

#include "SoakEvent.h"

namespace stagekit {
class Scene;
}

namespace soak {

class SumOnPlayer {
 public:
  // The next event for the running scene. Where neither the list nor the game shows, the
  // not-enough-coins popup is put over the screen and opens the list (as an activity does when
  // the coins are short).
  SoakEvent next(stagekit::Scene* scene);

 private:
  std::map<int, stagekit::Vec2> lastSeen_;  // box tag -> where it was at the last look
  int nextFinger_ = 1;
};

}  // namespace soak
