// Hands out the small touch ids the game sees (0, 1, 2, ...): the smallest id not in use, so
// the first finger or the mouse is touch 0, as on a phone.
#pragma once

#include <set>

namespace desktop {

class TouchIds {
 public:
  // The smallest id not held; it is held until released.
  int acquire();
  // Frees an id (an id not held is ignored).
  void release(int id) { held_.erase(id); }
  bool isHeld(int id) const { return held_.count(id) != 0; }

 private:
  std::set<int> held_;
};

}  // namespace desktop
