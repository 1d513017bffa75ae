// Paces a windowed run to 60 frames a second of real time whatever the display's refresh
// rate: each frame has a deadline 1/60 s after the previous one; a run that falls far behind
// (a stall, a debugger) starts afresh from now instead of rushing to catch up.
#pragma once

namespace desktop {

class FramePacer {
 public:
  // How far behind a run may fall before it starts afresh.
  static constexpr double kMaxLag = 0.25;

  explicit FramePacer(double frameSeconds) : frame_(frameSeconds) {}

  // Starts the deadlines at `now` (seconds on any steady clock).
  void reset(double now) { next_ = now + frame_; }
  // Called when a frame is done at `now`: the seconds to wait before the next one starts.
  double waitAfterFrame(double now);

 private:
  double frame_;
  double next_ = 0;
};

}  // namespace desktop
