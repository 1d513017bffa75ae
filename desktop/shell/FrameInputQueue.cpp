/*
 * Inputs append to events_ and wait there until flush replays them into a sink. down_ runs beside
 * it: its entries let through the moves and ends of touches that began, and say which waiting
 * event a newer move may overwrite. Those indexes hold for one frame, so flush advances frame_ to
 * retire them all at once.
 */
#include "shell/FrameInputQueue.h"

namespace desktop {

void FrameInputQueue::push(Kind kind, int id, stagekit::Vec2 viewPoint) {
  events_.push_back({kind, id, viewPoint, 0, 0, 0, 0});
}

void FrameInputQueue::touchBegan(int id, stagekit::Vec2 viewPoint) {
  // events_.size() is read before push, so it is the index the Began event is about to get.
  auto [touch, added] = down_.try_emplace(id, Down{viewPoint, events_.size(), frame_});
  if (!added) return;
  push(Kind::Began, id, viewPoint);
}

void FrameInputQueue::touchMoved(int id, stagekit::Vec2 viewPoint) {
  auto touch = down_.find(id);
  if (touch == down_.end()) return;
  Down& down = touch->second;
  down.point = viewPoint;
  // The kind check keeps a Began at its own point: a touch begun at 0 and moved to 5, then 9, in
  // one frame leaves Began 0 and Moved 9.
  if (down.lastFrame == frame_ && events_[down.lastEvent].kind == Kind::Moved) {
    events_[down.lastEvent].point = viewPoint;
    return;
  }
  down.lastEvent = events_.size();
  down.lastFrame = frame_;
  push(Kind::Moved, id, viewPoint);
}

void FrameInputQueue::touchEnded(int id, stagekit::Vec2 viewPoint) {
  endTouch(Kind::Ended, id, viewPoint);
}

void FrameInputQueue::touchCancelled(int id, stagekit::Vec2 viewPoint) {
  endTouch(Kind::Cancelled, id, viewPoint);
}

void FrameInputQueue::endTouch(Kind kind, int id, stagekit::Vec2 viewPoint) {
  if (down_.erase(id) == 0) return;
  push(kind, id, viewPoint);
}

void FrameInputQueue::keyReleased(int keyCode) {
  events_.push_back({Kind::Key, keyCode, {}, 0, 0, 0, 0});
}

void FrameInputQueue::acceleration(double x, double y, double z, double timestamp) {
  events_.push_back({Kind::Acceleration, 0, {}, x, y, z, timestamp});
}

void FrameInputQueue::cancelAllTouches() {
  while (!down_.empty()) {
    // Copied out because endTouch erases this map entry; that erase is also what ends the loop.
    auto [id, down] = *down_.begin();
    endTouch(Kind::Cancelled, id, down.point);
  }
}

void FrameInputQueue::flush(InputSink& out) {
  // Swap first: a sink that feeds inputs back in lands them in the next frame.
  std::vector<Event> events;
  events.swap(events_);
  ++frame_;
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::Began:
        out.touchBegan(e.id, e.point);
        break;
      case Kind::Moved:
        out.touchMoved(e.id, e.point);
        break;
      case Kind::Ended:
        out.touchEnded(e.id, e.point);
        break;
      case Kind::Cancelled:
        out.touchCancelled(e.id, e.point);
        break;
      case Kind::Key:
        out.keyReleased(e.id);
        break;
      case Kind::Acceleration:
        out.acceleration(e.x, e.y, e.z, e.timestamp);
        break;
    }
  }
  events.clear();
  if (events_.empty()) events_.swap(events);  // keep the capacity: no allocation per frame
}

}  // namespace desktop
