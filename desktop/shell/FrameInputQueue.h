// Collects the inputs that arrive between two frames and hands them to the director at the
// start of the next one, in arrival order, with a touch's moves coalesced: at most one move
// per touch per frame (the latest point), because several game rules count moves. Each input
// costs the same however many others wait in the frame: a touch knows its last event.
#pragma once

#include <map>
#include <vector>

#include "shell/InputSink.h"

namespace desktop {

class FrameInputQueue : public InputSink {
 public:
  // A touch begins; ignored when that id is already down.
  void touchBegan(int id, stagekit::Vec2 viewPoint) override;
  // A touch moves; ignored when that id is not down. Replaces the point of a move of the same
  // touch already waiting in this frame (when nothing of that touch came after it).
  void touchMoved(int id, stagekit::Vec2 viewPoint) override;
  // A touch ends or is cancelled; ignored when that id is not down.
  void touchEnded(int id, stagekit::Vec2 viewPoint) override;
  void touchCancelled(int id, stagekit::Vec2 viewPoint) override;
  void keyReleased(int keyCode) override;
  void acceleration(double x, double y, double z, double timestamp) override;

  // Cancels every touch that is down (the window went to the background).
  void cancelAllTouches();
  // Hands every waiting input to `out` in order and empties the queue.
  void flush(InputSink& out);

  bool empty() const { return events_.empty(); }
  std::size_t size() const { return events_.size(); }
  bool isDown(int id) const { return down_.count(id) != 0; }

 private:
  enum class Kind { Began, Moved, Ended, Cancelled, Key, Acceleration };
  struct Event {
    Kind kind;
    int id;  // touch id or key code
    stagekit::Vec2 point;
    double x, y, z, timestamp;
  };

  // A touch that is down: its last point and where its latest event of this frame waits.
  struct Down {
    stagekit::Vec2 point;
    std::size_t lastEvent = 0;    // index in events_, valid while lastFrame == frame_
    unsigned long lastFrame = 0;  // the frame lastEvent was queued in (0: none yet)
  };

  void push(Kind kind, int id, stagekit::Vec2 viewPoint);
  void endTouch(Kind kind, int id, stagekit::Vec2 viewPoint);

  std::vector<Event> events_;
  std::map<int, Down> down_;  // touches down
  unsigned long frame_ = 1;   // counts flushes, so events of earlier frames are told apart
};

}  // namespace desktop
