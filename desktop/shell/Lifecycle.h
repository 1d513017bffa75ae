// Tells when the game goes to the background and comes back, as a phone would: the window
// minimised or hidden, or its focus lost, is the background; shown and focused again is the
// foreground. A script may send the game away too (`setSentAway`), whatever the window does.
// Each change is reported once, however many events lead to it.
#pragma once

namespace desktop {

class Lifecycle {
 public:
  enum class Change { None, EnteredBackground, EnteredForeground };

  // The window was minimised or hidden (true), or restored or shown (false).
  Change setMinimised(bool minimised);
  // The window lost (false) or gained (true) the keyboard focus.
  Change setFocused(bool focused);
  // A script sent the game to the background (true) or brought it back (false).
  Change setSentAway(bool away);

  bool inBackground() const { return minimised_ || !focused_ || sentAway_; }
  bool sentAway() const { return sentAway_; }

 private:
  Change update(bool wasBackground) const;

  bool minimised_ = false;
  bool focused_ = true;  // a new window is taken as focused until told otherwise
  bool sentAway_ = false;
};

}  // namespace desktop
