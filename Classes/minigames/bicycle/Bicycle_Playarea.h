// The bicycle race (mini-game 3): the rider stays near the left edge while the road scrolls
// left; hurdles, watches and arrows come in three lanes, and the Up and Down buttons move the
// rider one lane. Every hurdle that has scrolled past the left edge scores a point, a watch adds
// 4 s to the shared countdown `var_timer`, an arrow starts a 5 s speed-up and a hurdle met ends
// one. The race carries its own mini-game frame (display, overlays, countdown, game over).
//
// Objects carry running tags per kind (hurdles from 10000, watches from 20000, arrows from
// 30000) and are found again by tag. Objects that have scrolled far behind the left edge (or
// were parked when met) are removed and their kind's first tag advanced, and no new hurdle is
// laid while the newest is far beyond the right edge; the score counts the removed hurdles, so
// a long race keeps a steady frame cost and shows what an unbounded one would.
#pragma once

#include <array>
#include <string>

#include "minigames/frame/MiniGameFrame.h"
#include "minigames/frame/SpritePool.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/ActionPool.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class Label;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

// The game's row of the mini-game frame's tables.
extern const MiniGameFrameRow kBicycleFrameRow;

class Bicycle_Playarea : public stagekit::Layer, public MiniGamePlay {
 public:
  // A new scene holding a new race.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(Bicycle_Playarea);

  Bicycle_Playarea();
  ~Bicycle_Playarea() override;
  bool init() override;
  // Keeps the shadow under the rider.
  void update(float dt) override;
  // A touch beginning on the pause button pauses the race and opens the pause overlay.
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The frame's start: the race, unless a lane button started it already.
  void startPlay() override;
  // The back key clears the start.
  void leavingByBackKey() override;

  // Starts the race's timers, the wheels and the pedalling; run once, after `gameStarted` is
  // set to 1.
  void fun_Start_game();
  // The lane buttons: one lane up or down (and the start when the race has not started).
  void fun_btn_UpAction();
  void fun_btn_DownAction();

  // Timers.
  void fun_backGround_Move(float dt);
  void fun_SpeedAction(float dt);
  void fun_Reset_Speed(float dt);
  void fun_Generate_Pattern(float dt);
  void fun_Check_InterSect(float dt);
  void fun_ProgressFill(float dt);

  // The race's frame: its display shows `var_timer` and `Current_Level_Score`.
  MiniGameFrame frame{this, this, kBicycleFrameRow};

  stagekit::Vec2 touchPoint;
  int gameStarted = 0;
  // 1 bottom, 2 middle, 3 top.
  int currentLane = 1;
  int hurdleTagNext = 0;
  int hurdleTagFirst = 0;
  int watchTagNext = 0;
  int watchTagFirst = 0;
  int arrowTagNext = 0;
  int arrowTagFirst = 0;
  // Hurdles removed behind the left edge: each had scored and still counts.
  int retiredHurdles = 0;
  stagekit::Layer* bgLayer = nullptr;
  std::array<stagekit::Sprite*, 4> bgTiles{};
  stagekit::MenuItemImage* upButton = nullptr;
  stagekit::Menu* upMenu = nullptr;
  stagekit::MenuItemImage* downButton = nullptr;
  stagekit::Menu* downMenu = nullptr;
  // Object heights of lanes 3, 2 and 1, in this order.
  std::array<stagekit::Vec2, 3> lanePoints{};
  // The object of each kind made last; null once it has been retired.
  stagekit::Sprite* newHurdle = nullptr;
  stagekit::Sprite* newWatch = nullptr;
  stagekit::Sprite* newArrow = nullptr;
  stagekit::Label* timeBonusLabel = nullptr;
  stagekit::Sprite* rider = nullptr;
  stagekit::Sprite* frontWheel = nullptr;
  stagekit::Sprite* backWheel = nullptr;

 private:
  void buildBackground();
  void buildRider();
  void buildLaneButtons();
  stagekit::Sprite* addObject(SpritePool<>& pool, const std::string& picture,
                              stagekit::Vec2 position, int& tagNext);
  // Lays a watch or an arrow 200 to 800 beyond `hurdleX` in a random lane.
  stagekit::Sprite* addPickup(SpritePool<>& pool, const std::string& picture, float hurdleX,
                              int& tagNext);
  // One scroll step of `distance`: tiles, then hurdles, watches and arrows.
  void scrollBy(float distance);
  void scrollRange(int first, int next, float distance);
  // The lane change by `step` (+1 up, -1 down) through `button`.
  void changeLane(int step, stagekit::MenuItemImage* button);
  void startPedalling();
  // True when an object is met by the rider in its lane's window.
  bool meets(const stagekit::Node* object) const;
  bool meetHurdle();
  bool meetWatch();
  bool meetArrow();
  // Removes the objects of one kind far behind the left edge, advancing `first`; returns how
  // many went. `keepNewest` never removes the tag next - 1. `newest` (the kind's newHurdle,
  // newWatch or newArrow) becomes null when its object goes, so it never dangles.
  int retireRange(int& first, int next, bool keepNewest, stagekit::Sprite*& newest,
                  SpritePool<>& pool);
  // One step's move of a tile or an object, taken back from the moves of earlier steps once
  // they have finished, so scrolling allocates nothing once the road is warmed up.
  void scrollMove(stagekit::Node* node, float distance);
  stagekit::ActionPool<stagekit::MoveBy> scrollMoves_;
  // The hurdles, watches and arrows, made with the race and reused once retired, and the
  // pictures they show, named once.
  SpritePool<> hurdles_, watches_, arrows_;
  std::array<std::string, 4> hurdlePictures_;
  std::string watchPicture_, arrowPicture_;
  // A met hurdle's turn and drop, the same each time, run again once finished.
  stagekit::ActionPool<stagekit::RotateTo> hurdleTurns_;
  stagekit::ActionPool<stagekit::MoveBy> hurdleDrops_;
  static stagekit::RotateTo* makeHurdleTurn();
  static stagekit::MoveBy* makeHurdleDrop();
  // The time bonus label's rise from a met watch, run again once finished, and a new one
  // (placed anew when run).
  stagekit::ActionPool<stagekit::Sequence> timeBonusRises_;
  static stagekit::Sequence* makeTimeBonusRise();
  // A lane button's squash, the wheels' turning and the rider's pedalling, run again once
  // stopped.
  stagekit::ActionPool<stagekit::Sequence> laneSquashes_;
  stagekit::ActionPool<stagekit::RepeatForever> wheelTurns_, pedalling_;
};
