/*
 * Advances one stored deadline by a frame per call, so small delays are made up.
 */
#include "shell/FramePacer.h"

namespace desktop {

double FramePacer::waitAfterFrame(double now) {
  if (now - next_ > kMaxLag) next_ = now;
  double wait = next_ > now ? next_ - now : 0;
  next_ += frame_;
  return wait;
}

}  // namespace desktop
