// The number-sum game (mini-game 5): a board of 9, 12 or 16 numbered boxes settles under
// gravity in a Box2D world; the player taps boxes until their numbers add up to the target at
// the top. Passing the target drops the selection; meeting it clears the selected boxes (2
// points each) and draws a new target from the boxes still in play, 1.0 s later. A cleared
// board is replaced by a new one, without a transition; score and countdown (the globals
// var_score and var_timer) carry on.
//
// The game wears its MiniGameFrame (display, how-to-play, countdown, pause, game over, reward,
// back key); Hint_Method starts the countdown and the physics step. Every random draw goes
// through the engine's random source.
#pragma once

#include <array>
#include <memory>

#include "minigames/frame/MiniGameFrame.h"
#include "minigames/numbersum/SumOnLayout.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Ref.h"

class AddBox;
class b2Body;
class b2World;

namespace stagekit {
class Label;
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

class SumOn_Playarea : public stagekit::Layer, public MiniGamePlay {
 public:
  // A new scene holding a new game layer (null when it cannot be made).
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(SumOn_Playarea);

  SumOn_Playarea();
  ~SumOn_Playarea() override;
  bool init() override;

  // Picks a layout, builds its edges, the boxes and their copies, and draws the first target.
  void createNoofBox();
  // Adds one edge, in design points, to groundBody.
  void createEdge(float x1, float y1, float x2, float y2, int groupIndex);
  // 1.0 s after a match: the next target, or a new board when no box is left (unless the game
  // is already leaving: the scene on top is then no longer this board's).
  void createNextTarget(float dt);
  // 1.5 s after a match: taps on boxes count again.
  void getingTouch(float dt);
  // The physics step; boxes follow their bodies (position only).
  void update(float dt) override;

  // A touch selects every box in play under it, in tag order, until a match clears; the pause
  // button opens the pause menu whether or not boxes take taps.
  bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The frame's start: countdown every 1.0 s and the per-frame step.
  void startPlay() override;
  // A way out of the game is taken: the next target (and with it a new board) is cancelled.
  void leaving() override;

  MiniGameFrame frame;

  stagekit::Size windowSize;
  float SX = 1;
  float SY = 1;
  stagekit::Vec2 touchPoint;
  stagekit::Sprite* background = nullptr;
  stagekit::Sprite* sumTargetPanel = nullptr;
  stagekit::Label* sumTargetLabel = nullptr;
  stagekit::Sprite* gridMarker = nullptr;
  int layoutNumber = 0;
  int gridColumns = 0;
  int gridRows = 0;
  int boxCount = 0;
  int lastBoxTag = SumOnLayout::kFirstBoxTag;
  int lastCopyTag = SumOnLayout::kFirstCopyTag;
  int boxIndex = 0;
  int targetSum = 0;
  int selectedSum = 0;
  int tapsEnabled = 1;
  std::array<int, SumOnLayout::kBoxSlots> boxInPlay{};
  std::array<AddBox*, SumOnLayout::kBoxSlots> boxes{};
  std::array<stagekit::Label*, SumOnLayout::kLabelSlots> boxLabels{};
  std::array<stagekit::Label*, SumOnLayout::kLabelSlots> copyLabels{};
  std::unique_ptr<b2World> world;
  b2Body* groundBody = nullptr;
  // The burst of the last accepted tap. Each burst removes itself once its particles are gone;
  // this keeps the last one alive, so it never points at a freed node.
  stagekit::RefPtr<stagekit::ParticleSystem> tapParticle;

 private:
  void buildBox(int row, int column, const stagekit::Vec2& origin, const stagekit::Size& cell);
  // Handles one box under the finger; true when its tap made a match.
  bool tapBox(AddBox* box, int index);
  void setSelection(AddBox* box, int index, int opacity);
  void clearSelected();
  void clearBox(AddBox* box, int index);
  void showTarget();
};

// The number-sum game's row of the frame's tables.
extern const MiniGameFrameRow kSumOnFrame;
