// A stage for the mini-game frame: the menu stage (fixed clock, recording audio, bridge and
// store) with a host scene under a pushed FrameTestGame, a row to build it with, and the
// game's globals (the mini-games' among them) put back afterwards.
#pragma once

#include "game/minigames/frame/FrameTestGame.h"
#include "game/menus/shared/MenuFixture.h"
#include "minigames/frame/MiniGameFrameRow.h"
#include "stagekit/Ref.h"

namespace frame_test {

// A row like the number-sum game's: score and time on the globals, a 1 s countdown that
// restarts on close, the pause holding nothing, leaving resets both globals.
MiniGameFrameRow referenceRow();

class FrameFixture : public menus_test::MenuFixture {
 protected:
  FrameFixture();

  // Starts a case of a table afresh: a new director, the reference row, the game's globals at
  // their launch values (coin-earning mode off), the help flag off, the recorded sounds and host
  // calls cleared.
  void newCase();
  // Runs a host scene, pushes a new game built with `row` (which must stay alive: use the
  // fixture's member), lets one frame pass and returns the game, which stays readable after
  // its scene is gone until the next case.
  FrameTestGame* start();
  // The game layer of the running scene, or null when the host is back.
  FrameTestGame* runningGame() const;
  // Touches the pause button (down, then up a frame later).
  void tapPause() { tap(700, 970); }
  // Seconds of the game's clock, in whole frames from now.
  void after(float s) { seconds(s); }

  MiniGameFrameRow row = referenceRow();
  stagekit::Scene* host = nullptr;
  FrameTestGame* game = nullptr;

 private:
  // Keeps the latest game alive after its scene is popped, so a test can still read it.
  stagekit::RefPtr<FrameTestGame> keptGame_;
};

}  // namespace frame_test
