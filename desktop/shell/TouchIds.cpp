/*
 * Counts up from 0: with 0 and 2 held, gives 1.
 */
#include "shell/TouchIds.h"

namespace desktop {

int TouchIds::acquire() {
  int id = 0;
  while (held_.count(id) != 0) ++id;
  held_.insert(id);
  return id;
}

}  // namespace desktop
