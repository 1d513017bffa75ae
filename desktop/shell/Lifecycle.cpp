/*
 * Each setter takes the combined state before storing its flag and update compares it with the
 * state after, so losing the focus while already minimised gives Change::None.
 */
#include "shell/Lifecycle.h"

namespace desktop {

Lifecycle::Change Lifecycle::setMinimised(bool minimised) {
  bool was = inBackground();
  minimised_ = minimised;
  return update(was);
}

Lifecycle::Change Lifecycle::setFocused(bool focused) {
  bool was = inBackground();
  focused_ = focused;
  return update(was);
}

Lifecycle::Change Lifecycle::setSentAway(bool away) {
  bool was = inBackground();
  sentAway_ = away;
  return update(was);
}

Lifecycle::Change Lifecycle::update(bool wasBackground) const {
  if (wasBackground == inBackground()) return Change::None;
  return inBackground() ? Change::EnteredBackground : Change::EnteredForeground;
}

}  // namespace desktop
