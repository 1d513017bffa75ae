// A script of timed inputs: plain text, one command a line, times in seconds from the first
// frame, points in design coordinates, '#' starting a comment.
//   at T tap X Y
//   at T drag X1 Y1 X2 Y2 ... over D   (a touch along the points for D seconds)
//   at T drag X1 Y1 ... over D cancel  (the same, ending with the system's cancel, not a lift)
//   at T back
//   at T tilt AX AY                    (the virtual tilt in g until changed)
//   at T shot NAME.png                 (a screenshot once the frame is drawn)
//   at T background                    (the game leaves for the background, as on a phone)
//   at T foreground                    (and comes back)
//   at T quit
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "stagekit/Geometry.h"

namespace desktop {

// The longest time and drag duration a script may write, in seconds (a week of frames): a
// larger number is a malformed line, since its frame count would not fit a frame counter.
inline constexpr double kMaxScriptSeconds = 7 * 24 * 3600.0;
// The largest script file the shell reads, in bytes.
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

struct ScriptCommand {
  enum class Kind { Tap, Drag, Back, Tilt, Shot, Background, Foreground, Quit };
  Kind kind = Kind::Quit;
  double time = 0;                     // seconds from the first frame
  std::vector<stagekit::Vec2> points;  // tap: one point; drag: two or more
  double duration = 0;                 // drag: seconds from the first point to the last
  bool cancelled = false;              // drag: ends cancelled instead of lifted
  stagekit::Vec2 tilt;                 // tilt: (AX, AY) in g
  std::string name;                    // shot: the file name (a plain name ending ".png")
  int line = 0;                        // where it was written
};

struct ScriptParseResult {
  bool ok = false;
  std::string error;                    // "SOURCE line N: what is wrong", when !ok
  std::vector<ScriptCommand> commands;  // in time order (same times keep their line order)
};

// Reads a script's text; `source` names it in the error.
ScriptParseResult parseScript(const std::string& text, const std::string& source);

}  // namespace desktop
