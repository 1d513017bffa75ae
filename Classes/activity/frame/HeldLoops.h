// The looping effects an activity screen stops while a mini-game stands over it, and plays
// again when the screen is back on top. A screen pushed over holds its timers and actions, so
// the step that would end a loop (the stethoscope's put-away, the lens's) waits with it, and
// the loop would otherwise play on through the whole game. The screen's state is held with it,
// so a loop played again fits what the screen shows when it is back.
//
// The owner calls hold() from its onExit (pushed over, or left for good: then nothing plays any
// more and nothing is kept) and release() from its onEnter.
#pragma once

#include <initializer_list>
#include <vector>

class HeldLoops {
 public:
  // A loop of the owner: where it keeps its effect id, and the sound it loops now.
  struct Loop {
    unsigned* id;
    const char* sound;
  };

  // Stops each loop that plays and keeps it.
  void hold(std::initializer_list<Loop> loops);
  // Plays each kept loop again under a new id in its place, and forgets them.
  void release();
  bool holding() const { return !held_.empty(); }

 private:
  std::vector<Loop> held_;
};
