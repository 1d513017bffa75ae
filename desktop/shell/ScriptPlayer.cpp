/*
 * Turns parsed commands into input events, frame by frame. Each frame first moves on the touches
 * already down, then starts the commands that have come due. A cursor walks the command list once,
 * so the list must be in time order and frames must be played in rising order. A tap or drag lives
 * on as an active touch holding an id from the shared pool until its end is sent; the other kinds
 * act at once.
 */
#include "shell/ScriptPlayer.h"

#include <algorithm>
#include <cmath>

namespace desktop {

// At 60 frames a second, 0.51 s is 30.6 frames and so starts on frame 31.
long frameAtTime(double seconds) {
  // The slack keeps a time written as a whole number of frames (0.5 = frame 30) on its frame.
  return static_cast<long>(std::ceil(seconds * kFramesPerSecond - 1e-6));
}

stagekit::Vec2 pointAlong(const std::vector<stagekit::Vec2>& points, float fraction) {
  if (points.empty()) return {};
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) total += points[i].distance(points[i - 1]);
  // A path of no length has nothing to divide by, so it is answered here from its end points.
  if (fraction <= 0 || total <= 0) return fraction >= 1 ? points.back() : points.front();
  if (fraction >= 1) return points.back();
  float remaining = fraction * total;
  for (std::size_t i = 1; i < points.size(); ++i) {
    float length = points[i].distance(points[i - 1]);
    // The length test skips repeated points, which would divide by zero. For (0,0), (10,0),
    // (10,30) at fraction 0.5, 20 of 40 units remain; the first segment uses 10, and 10 of the
    // next 30 gives (10,10).
    if (remaining <= length && length > 0) {
      return points[i - 1] + (points[i] - points[i - 1]) * (remaining / length);
    }
    remaining -= length;
  }
  // Reached when float rounding leaves a little distance over after the last segment.
  return points.back();
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, const stagekit::Director& director,
                           TouchIds& ids)
    : commands_(std::move(commands)), director_(director), ids_(ids) {}

long ScriptPlayer::lastCommandFrame() const {
  return commands_.empty() ? -1 : frameAtTime(commands_.back().time);
}

void ScriptPlayer::playFrame(long frame, InputSink& input, ScriptEffects& effects) {
  // Touches already running move or end first, so a tap's end comes before the next tap.
  std::erase_if(touches_, [&](const ActiveTouch& t) {
    if (t.startFrame >= frame || !advanceTouch(t, frame, input)) return false;
    // Released only after its end is sent, so a tap due on this same frame can take the id again.
    ids_.release(t.id);
    return true;
  });
  // Using <= also starts commands from frames that were not played, such as those due on frame 0
  // when play begins at frame 1.
  while (next_ < commands_.size() && frameAtTime(commands_[next_].time) <= frame) {
    start(commands_[next_++], frame, input, effects);
  }
}

void ScriptPlayer::start(const ScriptCommand& cmd, long frame, InputSink& input,
                         ScriptEffects& effects) {
  switch (cmd.kind) {
    case ScriptCommand::Kind::Tap:
    case ScriptCommand::Kind::Drag: {
      long frames = 1;
      if (cmd.kind == ScriptCommand::Kind::Drag) {
        frames = std::max(1L, std::lround(cmd.duration * kFramesPerSecond));
      }
      ActiveTouch touch{ids_.acquire(), cmd.points, frame, frames, cmd.cancelled};
      // The command must carry at least one point, since front() of an empty list is undefined.
      input.touchBegan(touch.id, director_.convertToUI(touch.points.front()));
      touches_.push_back(std::move(touch));
      break;
    }
    case ScriptCommand::Kind::Back:
      input.keyReleased(kBackKeyCode);
      break;
    case ScriptCommand::Kind::Tilt:
      effects.setTilt(cmd.tilt);
      break;
    case ScriptCommand::Kind::Shot:
      effects.saveShot(cmd.name);
      break;
    case ScriptCommand::Kind::Background:
    case ScriptCommand::Kind::Foreground:
      effects.setAway(cmd.kind == ScriptCommand::Kind::Background);
      break;
    case ScriptCommand::Kind::Quit:
      effects.quit();
      break;
  }
}

bool ScriptPlayer::advanceTouch(const ActiveTouch& touch, long frame, InputSink& input) {
  long step = frame - touch.startFrame;
  bool last = step >= touch.frames;
  if (touch.points.size() > 1) {
    // Worked out from the frame number, not summed up, so no error builds up: a 30-frame drag is
    // at 0.5 on step 15.
    float fraction = last ? 1.0f : static_cast<float>(step) / static_cast<float>(touch.frames);
    input.touchMoved(touch.id, director_.convertToUI(pointAlong(touch.points, fraction)));
  }
  if (last) {
    const stagekit::Vec2 at = director_.convertToUI(touch.points.back());
    if (touch.cancelled) {
      input.touchCancelled(touch.id, at);
    } else {
      input.touchEnded(touch.id, at);
    }
  }
  return last;
}

}  // namespace desktop
