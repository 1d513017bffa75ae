// Plays a tour script (tests/tours) on a director up to one of its screenshot lines, so that a
// tool can measure a screen in the state the tour shows it in (the screen benchmark, the
// steady-frame allocation test).
#pragma once

#include <functional>
#include <string>

#include "shell/ScriptPlayer.h"
#include "shell/TouchIds.h"
#include "stagekit/Director.h"

namespace desktop {

// Reads the script and plays its frames 1 up to (not including) the frame of its `shot NAME`
// line, calling `frame` after each frame's input to step it (frame 0 is the launch's). False,
// with the reason, when the file cannot be read or parsed or has no such shot.
bool playTourToShot(const std::string& tourFile, const std::string& shot,
                    stagekit::Director& director, TouchIds& ids, ScriptEffects& effects,
                    const std::function<void()>& frame, std::string& failure);

}  // namespace desktop
