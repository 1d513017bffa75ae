// The falling game (mini-game 1): a round character rolls and drops down an endless shaft of
// ledges under Box2D physics while the whole scene rises at a steady pace, so ledges come up
// from below and carry the character with them. Tilting steers it through the gaps; stars and
// candies above some ledges give 2 points each when it passes within reach. The run ends when
// the character leaves the screen (top or bottom) or the countdown runs out.
//
// The game wears its MiniGameFrame; Hint_Method starts the frame step, a background tile every
// 7 s, a ledge row every 1 s and the countdown. The display is held still on the screen while
// the layer rises. Ledges are ObjectsSprite sprites with shapes from the shape loader.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "minigames/falling/FallDownLayout.h"
#include "minigames/frame/MiniGameFrame.h"
#include "minigames/frame/SpritePool.h"
#include "minigames/physics/ObjectsSprite.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"

class b2Body;
class b2World;

namespace stagekit {
class ParticleSystem;
class Scene;
class Sprite;
class SpriteBatchNode;
class Touch;
}  // namespace stagekit

// The y of the next ledge row (design units times SY): 500 at set-up, 180 lower each row.
extern float HurdlePosInterval;

class FallDown : public stagekit::Layer, public MiniGamePlay {
 public:
  // A new scene holding a new game layer (null when it cannot be made).
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(FallDown);

  FallDown();
  ~FallDown() override;
  bool init() override;

  // The world, its walls, the character, the frame, the background tiles and the first rows.
  void initPhysics();
  // Adds one edge, in design points, to groundBody.
  void createEdge(float x1, float y1, float x2, float y2, int group);
  // Appends one background tile, 2 window heights below the last.
  void SetBackground(float dt);
  // Adds one ledge row at HurdlePosInterval, then lowers it by 180 SY.
  void Create_Hurdles(float dt);
  // One ledge of the loaded shape `name` at (x, y) (already scaled), perhaps with pickups.
  void createObject(float x, float y, const std::string& name);
  // The frame step: physics, sprites on their bodies, the rise, the end test, one pickup at
  // most, and the clean-up of ledges above the screen.
  void update(float dt) override;
  // Tilt steering: gravity (a.x SX 150, -70).
  void onAcceleration(stagekit::Acceleration* acceleration, stagekit::Event* event) override;

  bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  // The pause opens when a finger lifts over the pause button.
  void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The frame's start: the frame step, tiles, rows and the countdown.
  void startPlay() override;
  // The reward's delays run on the background batch.
  stagekit::Node* rewardRunner() override;

  MiniGameFrame frame;

  stagekit::Size windowSize;
  float SX = 1;
  float SY = 1;
  stagekit::Vec2 touchPoint;
  std::unique_ptr<b2World> world;
  b2Body* groundBody = nullptr;
  stagekit::Sprite* characterSprite = nullptr;
  b2Body* characterBody = nullptr;
  stagekit::SpriteBatchNode* backgroundBatch = nullptr;
  float nextBackgroundY = 0;
  int nextPickupTag = FallDownLayout::kFirstPickupTag;
  stagekit::ParticleSystem* sparkles = nullptr;

 private:
  void buildCharacter();
  void addPickups(FallDownLayout::Ledge ledge, float x, float y);
  void addPickup(const std::array<std::string, 3>& pictures, float x, float y);
  // Moves the display by dy so it stays put on the screen while the layer rises.
  void holdDisplay(float dy);
  bool collectPickup(const stagekit::Vec2& character);
  void cleanUpLedges();

  // The ledges, pickups and background tiles a run brings, made with the game: a ledge goes
  // back when it is cleaned up and comes again as a new one; pickups and tiles stay.
  SpritePool<ObjectsSprite> ledges_;
  SpritePool<> pickups_;
  SpritePool<> tiles_;
  // The pictures, named once: the ledges' ("Level2_Hurdle1.png" ...), the stars' and candies'.
  std::array<std::string, 4> ledgePictures_;
  std::array<std::string, 3> starPictures_;
  std::array<std::string, 3> candyPictures_;
};

// The falling game's row of the frame's tables.
extern const MiniGameFrameRow kFallDownFrame;
