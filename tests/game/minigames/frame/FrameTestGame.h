// A small game that wears the mini-game frame with a row given by the test: it counts its
// starts, frames and touches, and keeps one direct child running a long move, so tests can see
// what the frame holds and releases.
#pragma once

#include "minigames/frame/MiniGameFrame.h"
#include "stagekit/Layer.h"

namespace stagekit {
class Scene;
class Sprite;
}  // namespace stagekit

namespace frame_test {

class FrameTestGame : public stagekit::Layer, public MiniGamePlay {
 public:
  // The row the next instance is built with; set by the test before creating one.
  static const MiniGameFrameRow* nextRow;
  // How many instances have been made since the test began.
  static int instances;

  SK_CREATE_FUNC(FrameTestGame);
  static stagekit::Scene* scene();
  bool init() override;

  bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  void startPlay() override;
  stagekit::Node* rewardRunner() override { return runnerNode; }
  void countdownEnded() override { ++countdownEnds; }
  void leavingByBackKey() override { ++backKeyLeaves; }
  void leaving() override { ++leavings; }
  void update(float dt) override;

  MiniGameFrame frame;
  // A direct child running a 100 s move to the right, started at creation.
  stagekit::Sprite* mover = nullptr;
  // Where the reward's delays run; null for the game layer.
  stagekit::Node* runnerNode = nullptr;
  int starts = 0;
  int updates = 0;
  int touchesEnded = 0;
  int countdownEnds = 0;
  int backKeyLeaves = 0;
  int leavings = 0;

  FrameTestGame();
};

}  // namespace frame_test
