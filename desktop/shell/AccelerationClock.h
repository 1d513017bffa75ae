// Paces acceleration events at a fixed rate on the fixed-step frame clock: event k falls at
// k / rate seconds after the first frame, so 50 a second at 60 frames a second gives 50
// events over 60 frames, never drifting.
#pragma once

namespace desktop {

class AccelerationClock {
 public:
  explicit AccelerationClock(double eventsPerSecond) : rate_(eventsPerSecond) {}

  // Moves the clock on by one frame of dt seconds; calls emit(timestamp) for each event that
  // falls in it, in order.
  template <typename Emit>
  void advance(double dt, Emit&& emit) {
    elapsed_ += dt;
    if (rate_ <= 0) return;
    // A small slack so an event due exactly at a frame's end is not pushed to the next one.
    while ((emitted_ + 1) / rate_ <= elapsed_ + 1e-9) {
      ++emitted_;
      emit(emitted_ / rate_);
    }
  }

  double getRate() const { return rate_; }
  double getElapsed() const { return elapsed_; }

 private:
  double rate_;
  double elapsed_ = 0;
  long emitted_ = 0;
};

}  // namespace desktop
