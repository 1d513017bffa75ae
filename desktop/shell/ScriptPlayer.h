// Plays a parsed script on the fixed-step frame clock: frame f runs at f / 60 s, and a command
// at time T starts on the first frame at or after T. Touches are converted from design to view
// points by the director's own rule and queued like the mouse's, so they take the same path
// into the game:
//   tap   began on its frame, ended one frame later at the same point;
//   drag  began at the first point, then moved once a frame along the points at an even
//         speed, reaching the last point round(D * 60) frames later (at least one), where it
//         moves there and ends;
//   back  the back key (code 6) released.
// Tilts, screenshots, trips to the background and quitting go to the shell through
// ScriptEffects.
#pragma once

#include <string>
#include <vector>

#include "shell/InputSink.h"
#include "shell/Script.h"
#include "shell/TouchIds.h"
#include "stagekit/Director.h"

namespace desktop {

inline constexpr int kFramesPerSecond = 60;

// The first frame at or after a time in seconds.
long frameAtTime(double seconds);

class ScriptEffects {
 public:
  virtual ~ScriptEffects() = default;
  // Sets the virtual tilt in g until changed.
  virtual void setTilt(stagekit::Vec2 tilt) = 0;
  // Asks for a screenshot of this frame, once drawn, under a file name.
  virtual void saveShot(const std::string& name) = 0;
  // Asks the shell to stop once this frame is drawn.
  virtual void quit() = 0;
  // Sends the game to the background (true) or brings it back (false), at once: the shell
  // then steps no frames and passes no inputs until it is back. A tool that replays tours only
  // up to a screen may leave it as it is, and plays the time away as frames.
  virtual void setAway(bool /*away*/) {}
};

class ScriptPlayer {
 public:
  // Touch ids come from `ids` (shared with the mouse and fingers); both must outlive the
  // player, as must `director`, whose frame (the view) may change size between frames.
  ScriptPlayer(std::vector<ScriptCommand> commands, const stagekit::Director& director,
               TouchIds& ids);

  // Plays what falls on `frame`; frames are played in increasing order starting at 0.
  void playFrame(long frame, InputSink& input, ScriptEffects& effects);

  // True once every command has started and every touch has ended.
  bool finished() const { return next_ >= commands_.size() && touches_.empty(); }
  // The frame on which the last command starts (-1 for an empty script).
  long lastCommandFrame() const;

 private:
  struct ActiveTouch {
    int id;
    std::vector<stagekit::Vec2> points;  // design points
    long startFrame;
    long frames;     // frames from began to ended
    bool cancelled;  // ends with the system's cancel instead of a lift
  };

  void start(const ScriptCommand& cmd, long frame, InputSink& input, ScriptEffects& effects);
  // Moves or ends a touch on a frame after its start; true when it has ended.
  bool advanceTouch(const ActiveTouch& touch, long frame, InputSink& input);

  std::vector<ScriptCommand> commands_;
  const stagekit::Director& director_;
  TouchIds& ids_;
  std::size_t next_ = 0;
  std::vector<ActiveTouch> touches_;
};

// The point a fraction (0..1) of the way along a polyline, by length.
stagekit::Vec2 pointAlong(const std::vector<stagekit::Vec2>& points, float fraction);

}  // namespace desktop
