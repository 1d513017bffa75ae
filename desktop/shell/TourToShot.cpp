/*
 * Replays a scripted tour up to just before a named shot, and reports an unreadable file, a parse
 * error or a missing shot as false with a reason.
 */
#include "shell/TourToShot.h"

#include <fstream>
#include <sstream>

#include "shell/DirectorInputSink.h"
#include "shell/Script.h"

namespace desktop {

bool playTourToShot(const std::string& tourFile, const std::string& shot,
                    stagekit::Director& director, TouchIds& ids, ScriptEffects& effects,
                    const std::function<void()>& frame, std::string& failure) {
  std::ifstream in(tourFile);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    failure = "cannot read " + tourFile;
    return false;
  }
  ScriptParseResult parsed = parseScript(text.str(), tourFile);
  if (!parsed.ok) {
    failure = parsed.error;
    return false;
  }
  // -1 means not found, since 0 is a possible frame.
  long shotFrame = -1;
  for (const ScriptCommand& c : parsed.commands) {
    // The search runs on, so the last shot of that name wins.
    if (c.kind == ScriptCommand::Kind::Shot && c.name == shot) shotFrame = frameAtTime(c.time);
  }
  if (shotFrame < 0) {
    failure = tourFile + " has no shot " + shot;
    return false;
  }
  ScriptPlayer player(parsed.commands, director, ids);
  DirectorInputSink sink(director);
  // A shot on frame 10 plays frames 1 to 9; one on frame 0 or 1 plays none and still succeeds.
  for (long f = 1; f < shotFrame; ++f) {
    player.playFrame(f, sink, effects);
    frame();
  }
  return true;
}

}  // namespace desktop
