// The balloon shooter (mini-game 4): a bow in the lower left corner turns toward every touch
// and, when loaded, looses an arrow along its line; balloons rise from below the bottom edge and
// pop for a point when an arrow meets their hidden hit box. The game carries its own mini-game
// frame (display, overlays, countdown, game over).
//
// The k-th balloon carries the tag 12000 + k and its hit box 10000 + k; the m-th shot's hit
// point 1 + m and its arrow 5000 + m. Spent nodes are hidden and parked far off screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/balloons/BalloonShooterLayout.h"
#include "minigames/frame/MiniGameFrame.h"
#include "minigames/frame/SpritePool.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/ActionPool.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/ParticleBursts.h"
#include "stagekit/Ref.h"

namespace stagekit {
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

// The game's row of the mini-game frame's tables.
extern const MiniGameFrameRow kBalloonShooterFrameRow;

class Bubblel_Shooter : public stagekit::Layer, public MiniGamePlay {
 public:
  // A new scene holding a new game.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(Bubblel_Shooter);

  Bubblel_Shooter();
  ~Bubblel_Shooter() override;
  bool init() override;
  // The hit test: every hit box below the top edge against every shot.
  void update(float dt) override;
  // Pauses on the pause button; anywhere else aims and shoots.
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  // Aims only.
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The frame's start: the first balloon at once, one every 1.0 s, the hit test and the
  // countdown.
  void startPlay() override;
  // The coin reward runs on the background, which the game never animates.
  stagekit::Node* rewardRunner() override;

  // Fires one arrow when the bow is loaded.
  void Shoot();
  // Reloads the bow.
  void isShootMethod();
  // Spawns one balloon with its hit box.
  void Create_Baloon(float dt = 0);

  // The game's frame: its display shows `gameScore` and `timeLeft`.
  MiniGameFrame frame{this, this, kBalloonShooterFrameRow};

  stagekit::Size windowSize;
  stagekit::Vec2 touchPoint;
  float SX = 1;
  float SY = 1;
  stagekit::Sprite* background = nullptr;
  stagekit::Layer* bowLayer = nullptr;
  stagekit::Sprite* bow = nullptr;
  stagekit::Sprite* rope = nullptr;
  stagekit::Sprite* bowArrow = nullptr;
  stagekit::Sprite* arrowTip = nullptr;
  stagekit::Sprite* aimPoint = nullptr;
  bool canShoot = true;
  int hitBoxTag = 0;
  int shotTag = 0;
  int balloonTag = 0;
  int flyingArrowTag = 0;

 private:
  // Turns the bow toward the touch point.
  void aim();
  // A wobble repeated forever around the scale (sx, sy).
  stagekit::RepeatForever* makeWobble() const;
  void wobble(stagekit::Node* node);
  // The rise to `end` over `seconds`.
  void rise(stagekit::Node* node, float seconds, stagekit::Vec2 end);
  void pop(int hitBox, int shot);

  // The shots of this frame, looked up once; kept between frames so a frame allocates nothing.
  std::vector<stagekit::Node*> shots_;
  // The balloons, hit boxes, shots' hit points and arrows of a run, made with the game.
  std::array<std::string, BalloonShooterLayout::kBalloonKinds> balloonPictures_;
  SpritePool<> balloonPool_, hitBoxPool_, hitPointPool_, arrowPool_;
  // Their actions, each run again once finished: the wobbles, the rises, the shots' flights
  // and the bow's reload.
  stagekit::ActionPool<stagekit::RepeatForever> wobbles_;
  stagekit::ActionPool<stagekit::MoveTo> rises_, flights_;
  stagekit::ActionPool<stagekit::Sequence> reloads_;
  // The pops' bursts, each started again once finished.
  stagekit::ParticleBursts popBursts_{BalloonShooterLayout::kBurstParticles};
};
