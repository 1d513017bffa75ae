// Canned animations any screen may start on a sprite, menu item or menu: four move-ins, four
// move-outs, a press pulse, a shake and a squash.
#pragma once

namespace stagekit {
class Node;
}

// The effect number. Values outside 0..10 start nothing.
enum ActionEffects : int {
  MoveInFromTop = 0,      // from one window height above its place, back-out easing
  MoveInFromBottom = 1,   // from one window height below, back-out easing
  MoveInFromLeft = 2,     // from one window width left, back-out easing
  BounceInFromRight = 3,  // from one window width right, bounce-out easing
  MoveOutToTop = 4,       // by one window height upwards, back-in easing
  MoveOutToBottom = 5,    // by one window height downwards, back-in easing
  MoveOutToLeft = 6,      // by one window width to the left, back-in easing
  MoveOutToRight = 7,     // by one window width to the right, back-in easing
  PressPulse = 8,         // to 0.8 of the screen scale and back, `duration` each
  Shake = 9,              // 16 jumps around its place, 0.03 s each; `duration` unused
  Squash = 10,            // (0.7, 0.8), (0.8, 0.7), (0.8, 0.8) of the screen scale; no delay
};

class QORActionEffects {
 public:
  QORActionEffects() = delete;

  // Starts the effect on `sprite` as one action sequence, after waiting `delay` seconds (Squash
  // ignores the delay); each move or scale step lasts `duration` seconds. Move-ins put the
  // sprite outside the window at once; move-outs leave it where they end, visible. The window
  // factors are read at the call.
  static void QOREntryAction(stagekit::Node* sprite, float duration, float delay,
                             ActionEffects effect);
  // The same with delay 0.
  static void QOREntryAction(stagekit::Node* sprite, float duration, ActionEffects effect);
};
