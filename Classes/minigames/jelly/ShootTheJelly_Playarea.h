// The jelly shooter (mini-game 6): a character with a gun at the bottom centre turns toward a
// touch in the firing band and shoots; dragging fires a stream, one bullet as soon as the
// previous one has climbed high enough (or its flight has ended). A bullet that meets a jelly
// destroys it for two points; a jelly that falls to the gun's height ends the run. The game
// carries its own mini-game frame (display, overlays, countdown, game over).
//
// Jellies carry the tags 10000 upward and bullets 1 upward; hit ones are hidden and parked far
// off screen. A cancelled touch ends the stream and resets the character as a lifted one does
// (the frame hands it to the ended handler).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/frame/MiniGameFrame.h"
#include "minigames/frame/SpritePool.h"
#include "minigames/jelly/JellyShooterLayout.h"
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
extern const MiniGameFrameRow kJellyShooterFrameRow;

class ShootTheJelly_Playarea : public stagekit::Layer, public MiniGamePlay {
 public:
  // A new scene holding a new game.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(ShootTheJelly_Playarea);

  ShootTheJelly_Playarea();
  ~ShootTheJelly_Playarea() override;
  bool init() override;
  // The hit test, then the loss test.
  void update(float dt) override;
  // In the band: aims, adds the busy loops and, below the fire line, shoots. Once the run is
  // over, nothing.
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  // In the band: aims and, below the fire line, shoots and keeps a per-frame stream on. Once
  // the run is over, nothing.
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  // Ends the stream, opens the pause overlay over the pause button (not for a cancelled
  // touch), resets the character.
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The frame's start: the countdown, a jelly every 1.7 s and the per-frame tests.
  void startPlay() override;
  // The countdown's end hides the jellies before the game-over panel.
  void countdownEnded() override;

  // Adds the busy loops of the six parts.
  void characterAction();
  // Fires one bullet when the gate allows; also the per-frame stream's timer.
  void Shoot(float dt = 0);
  // Spawns one jelly.
  void Create_Jelly(float dt = 0);
  // Hides every jelly spawned so far (the end of a run).
  void hideJellies();

  // The game's frame: its display shows `gameScore` and `timeLeft`.
  MiniGameFrame frame{this, this, kJellyShooterFrameRow};

  stagekit::Size windowSize;
  stagekit::Vec2 touchPoint;
  float SX = 1;
  float SY = 1;
  float m = 1;
  stagekit::Sprite* background = nullptr;
  stagekit::Layer* characterLayer = nullptr;
  // Shoes, cloth, left hand, right hand, gun, hair.
  std::array<stagekit::Sprite*, 6> parts{};
  stagekit::Sprite* muzzlePoint = nullptr;
  stagekit::Sprite* aimPoint = nullptr;
  int jellyTag = 0;
  int bulletTag = 0;

 private:
  void aim();
  bool inBand() const;
  bool belowFireLine() const;
  // The gate: true when no bullet is out or the latest has climbed to the gate or landed.
  bool gateOpen() const;
  void startIdleLoops();
  // Ends the stream, stops every part's loops, puts the parts back and restarts the idle loops.
  void resetCharacter();
  void hit(stagekit::Node* jelly, stagekit::Node* bullet);
  stagekit::RepeatForever* makeWobble() const;

  // This frame's bullets and jellies, looked up once; kept so a frame allocates nothing.
  std::vector<stagekit::Node*> bullets_, jellies_;
  // Each part's idle and busy loops, run again once stopped.
  std::array<stagekit::ActionPool<stagekit::RepeatForever>, 6> idleLoops_, busyLoops_;
  // The jellies and bullets of a run, made with the game, and their wobbles, falls and
  // flights, each run again once finished.
  std::array<std::string, JellyShooterLayout::kJellyKinds> jellyPictures_;
  SpritePool<> jellyPool_, bulletPool_;
  stagekit::ActionPool<stagekit::RepeatForever> wobbles_;
  stagekit::ActionPool<stagekit::MoveTo> falls_, flights_;
  // The muzzle's and the hits' bursts, each started again once finished.
  stagekit::ParticleBursts muzzleBursts_{JellyShooterLayout::kMuzzleParticles};
  stagekit::ParticleBursts hitBursts_{JellyShooterLayout::kBurstParticles};
};
