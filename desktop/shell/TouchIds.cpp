#include "shell/TouchIds.h"

#include <iterator>

namespace desktop {

int TouchIds::acquire() {
  if (free_.empty()) return end_++;
  const int id = *free_.begin();
  free_.erase(free_.begin());
  return id;
}

void TouchIds::release(int id) {
  if (!isHeld(id)) return;
  if (id != end_ - 1) {
    free_.insert(id);
    return;
  }
  // The highest id went: the free ids just below it join the free run above.
  --end_;
  while (!free_.empty() && *free_.rbegin() == end_ - 1) {
    free_.erase(std::prev(free_.end()));
    --end_;
  }
}

}  // namespace desktop
