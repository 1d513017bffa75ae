// Hands out the small touch ids the game sees (0, 1, 2, ...): the smallest id not in use, so
// the first finger or the mouse is touch 0, as on a phone. Acquiring and releasing cost the
// logarithm of the ids held, so a frame of many new fingers costs in step with their number.
#pragma once

#include <set>

namespace desktop {

class TouchIds {
 public:
  // The smallest id not held; it is held until released.
  int acquire();
  // Frees an id (an id not held is ignored).
  void release(int id);
  bool isHeld(int id) const { return id >= 0 && id < end_ && free_.count(id) == 0; }

 private:
  // Every id from end_ on is free; below it, an id is held unless it is in free_.
  int end_ = 0;
  std::set<int> free_;
};

}  // namespace desktop
