// The progress strip of the care and doctor screens (a frame, a bar growing from its right
// edge, the picture of the active tool), the task-complete celebration and the two pointing
// hint hands.
//
// A member of its screen (`ProgressStrip strip{this, kCareStrip};`), configured by the screen's
// row; its nodes are children of the owner (strip and particles z 100, hands z 90) and its
// actions the owner's.
//
// The owner shows the strip when a tool is picked (ProgressBarDisplay), advances it while the
// tool works (ProgressBarIncreement returns the accumulated target, which may pass 100 while
// the bar stops there) and hides it when the tool is put away, or a moment after its task
// ends. `progressTarget` restarts at 0 with every display, so the animated advance counts from
// the start of the current tool.
#pragma once

#include <array>
#include <functional>

#include "core/ScreenScale.h"
#include "stagekit/Geometry.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Ref.h"

class CharacterRig;

namespace stagekit {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace stagekit

// What tells one screen's strip, celebration and hands apart.
struct ProgressStripRow {
  // The strip picture of a tool number ("%d").
  const char* iconFormat;
  // The doctor's celebration: the happy pose before the jingle, and the random pose's period
  // changed to this many seconds (0: left alone; the care screen plays the jingle first).
  bool poseBeforeJingle;
  float randomPosePeriod;
  // The hint hands at creation: rotation, design point (unless parked) and visibility.
  std::array<float, 2> handRotation;
  bool handsParked;
  std::array<stagekit::Vec2, 2> handAt;
  bool handsVisible;
};

class ProgressStrip {
 public:
  static constexpr stagekit::Vec2 kFrameAt{461, 978};
  static constexpr stagekit::Vec2 kBarAt{442, 978};
  static constexpr stagekit::Vec2 kIconAt{485, 978};
  static constexpr int kZ = 100;
  static constexpr int kHandZ = 90;
  static constexpr float kIncreaseSeconds = 0.5f;
  // The hands bob 50 design units either side of where they stood, 1 s each way.
  static constexpr float kBobHeight = 50;
  static constexpr float kBobSeconds = 1.0f;
  static constexpr int kBobActionTag = 4105;
  // The owner's timer of a hide after a finish.
  static constexpr const char* kHideKey = "ProgressBarHide";
  // Parked nodes stand at this raw point.
  static constexpr stagekit::Vec2 kParked{100000, 100000};

  ProgressStrip(stagekit::Node* owner, const ProgressStripRow& row) : owner_(owner), row_(row) {}
  ProgressStrip(const ProgressStrip&) = delete;
  ProgressStrip& operator=(const ProgressStrip&) = delete;

  // The two hands, as the row says (the owner makes them right after its monkey).
  void createHintHands();
  // The frame, the bar (percentage 0) and the icon, all hidden.
  void build();

  // Shows the strip with the tool's picture and the bar at `percent` at once; the target
  // starts again at 0. A hide still pending from the last tool's finish is cancelled, so a
  // pick right after a finish keeps its strip.
  void ProgressBarDisplay(int percent, int toolNumber);
  void ProgressBarHide();
  // Hides the strip `seconds` from now (a finish), counted afresh from this call.
  void ProgressBarHideAfter(float seconds);
  // Adds `step` to the target, animates the bar there over 0.5 s from what it shows, and
  // returns the target (not clamped).
  int ProgressBarIncreement(int step);
  // Adds `step` to what the bar shows at once (clamped to 100) and returns the new shown
  // percentage truncated; the target is left alone.
  int ProgressBarIncreement2(int step);
  // The percentage the bar shows now.
  float percentage() const;
  bool isShown() const;

  // The celebration: a praise voice when `toolState` is even, the jingle "copmlition.mp3",
  // the monkey's happy pose, `enableTool`, and a burst of stars at the screen centre that
  // removes itself when done.
  void showPartical(int toolState, CharacterRig& monkey, const std::function<void()>& enableTool);
  // Starts the bob of both hands about where they stand; a hand already bobbing keeps its bob.
  void indication();
  // Stops a hand's actions and parks it (hand 1 or 2).
  void parkHand(int hand);

  stagekit::Sprite* stripFrame = nullptr;
  stagekit::ProgressTimer* stripBar = nullptr;
  stagekit::Sprite* stripIcon = nullptr;
  int progressTarget = 0;
  // The burst of the latest celebration, held while it lives.
  stagekit::RefPtr<stagekit::ParticleSystem> celebrationParticle;
  // Hand 1 and hand 2 (index 0 is hand 1).
  std::array<stagekit::Sprite*, 2> hintHands{};

 private:
  stagekit::Node* owner_;
  ProgressStripRow row_;
  ScreenScale f_;
};
