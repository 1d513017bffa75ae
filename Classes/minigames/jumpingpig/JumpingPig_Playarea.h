// The jumping pig (mini-game 2): a river seen from above scrolls down under a pig that hops in
// place. Tilting the device slides the river down (the pig advances) and moves the pig sideways.
// Every hop ends over a stepping stone or in the water; a wooden tile close ahead makes the pig
// slide over it instead, and a crack of a tile under the pig sinks it. A landing after enough
// progress scores 2 points into `Current_Level_Score`. The game carries its own mini-game frame
// (display, overlays, countdown every 0.75 s, game over).
//
// A slide ends once the exit marker of the tile that started it is at or below the pig, however
// far the river moved in the last frame.
#pragma once

#include <array>
#include <string>

#include "minigames/frame/MiniGameFrame.h"
#include "minigames/jumpingpig/JumpingPigLayout.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/ActionPool.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

// The game's row of the mini-game frame's tables.
extern const MiniGameFrameRow kJumpingPigFrameRow;

class JumpingPig_Playarea : public stagekit::Layer, public MiniGamePlay {
 public:
  // A new scene holding a new game.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(JumpingPig_Playarea);

  JumpingPig_Playarea();
  ~JumpingPig_Playarea() override;
  bool init() override;
  // The end-of-slide test, every frame while the pig slides.
  void update(float dt) override;
  // Tilt steering.
  void onAcceleration(stagekit::Acceleration* acceleration, stagekit::Event* event) override;
  // A touch on the pause button pauses the game and opens the pause overlay.
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The frame's start: the countdown every 0.75 s and the crack test every frame (the frame
  // turns tilt on).
  void startPlay() override;

  // The landing test at the end of every hop: a stone, else a tile ahead, else the water.
  void chkIntersect();
  // The crack test, every frame once the game runs.
  void checkCreck(float dt);

  // The game's frame: its display shows `Current_Level_Score` and `timeLeft`.
  MiniGameFrame frame{this, this, kJumpingPigFrameRow};

  stagekit::Size windowSize;
  float SX = 1;
  float SY = 1;
  stagekit::Vec2 touchPoint;
  stagekit::Layer* worldLayer = nullptr;
  std::array<stagekit::Sprite*, 15> backgroundTiles{};
  stagekit::Sprite* startBank = nullptr;
  std::array<stagekit::Sprite*, 70> stones{};
  std::array<stagekit::Sprite*, 70> stoneRipples{};
  std::array<stagekit::Sprite*, 7> woodTiles{};
  std::array<std::array<stagekit::Sprite*, 4>, 7> tileCracks{};
  std::array<stagekit::Sprite*, 7> tileExits{};
  stagekit::Sprite* pig = nullptr;
  stagekit::Sprite* splash = nullptr;
  int fallen = 0;
  int sliding = 0;
  bool slideSoundArmed = true;
  stagekit::Vec2 lastScoringSpot;
  // The tile whose approach started the running slide (0 to 6).
  int slideTile = 0;

 private:
  void buildRiverPieces();
  // Places stone 1 and, from it, every further stone and the seven tiles with their exits.
  void layRiver();
  void startHopping();
  bool landOnStone();
  void startSlideIfTileAhead();
  // The splash, the shrink and the game-over panel 1.0 s later.
  void fall();
  stagekit::Vec2 worldPoint(const stagekit::Node* node) const;
  float meanScale() const { return (SX + SY) / 2; }

  // Actions run again rather than made anew, so play allocates nothing once warmed up: the
  // pig's hop and flapping frames (made once, started again after each slide), each tilt's two
  // moves, and each landing's stone dip and ripple (taken back once finished).
  stagekit::RefPtr<stagekit::RepeatForever> hop_, flap_;
  stagekit::ActionPool<stagekit::MoveTo> pigMoves_, worldMoves_;
  stagekit::ActionPool<stagekit::Sequence> stoneDips_, ripples_;
  // The landed stone's picture name as a string made once (each landing names it).
  const std::string landedStone_{JumpingPigLayout::kLandedStonePicture};
};
