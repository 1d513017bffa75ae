// Tells when the game goes to the background and comes back, as a phone would: the window
// minimised or hidden, or its focus lost, is the background; shown and focused again is the
// foreground. Each change is reported once, however many window events lead to it.
#pragma once

namespace desktop {

class Lifecycle {
 public:
  enum class Change { None, EnteredBackground, EnteredForeground };

  // The window was minimised or hidden (true), or restored or shown (false).
  Change setMinimised(bool minimised);
  // The window lost (false) or gained (true) the keyboard focus.
  Change setFocused(bool focused);

  bool inBackground() const { return minimised_ || !focused_; }

 private:
  Change update(bool wasBackground) const;

  bool minimised_ = false;
  bool focused_ = true;  // a new window is taken as focused until told otherwise
};

}  // namespace desktop
