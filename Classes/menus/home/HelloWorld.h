// The home screen, the game's first scene: garden, title with its jingle, welcome sign, the
// monkey, birds, coin board, play button, the rocking mini-game and language buttons and the
// sound switch. It wipes the activity progress, loads the mini-game badge count and counts the
// player's daily visits.
#pragma once

#include <array>
#include <vector>

#include "rig/CharacterRig.h"
#include "core/ScreenScale.h"
#include "menus/shared/DesignPicture.h"
#include "menus/home/HelloWorldLayout.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class EventListenerKeyboard;
class Label;
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

class HelloWorld : public stagekit::Layer {
 public:
  // A new scene whose only child is a new home screen.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(HelloWorld);

  HelloWorld();
  ~HelloWorld() override;
  bool init() override;

  // The back key (6): closes a mini-game list, else the language popup, else only tells the
  // Java side (getInstance). Other keys do nothing.
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);
  virtual bool onTouchBegan(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchEnded(stagekit::Touch* touch, stagekit::Event* event);
  // A touch the system took: the monkey's eyes come back to rest and nothing is pressed.
  virtual void onTouchCancelled(stagekit::Touch* touch, stagekit::Event* event);

  // Timed operations.
  void updateCoin(float dt);
  void hidemore(float dt);
  void Create_Birds(float dt);
  void titleSound2(float dt);
  void titleSound(float dt);
  void startPlayButton(float dt);
  void EnableKeyBack(float dt);

  // The monkey (home copy).
  CharacterRig monkey;
  // The last touch point in the screen's space.
  stagekit::Vec2 touchPoint;

  stagekit::Sprite* background = nullptr;
  stagekit::Sprite* title = nullptr;
  stagekit::Sprite* welcomeSign = nullptr;
  stagekit::Sprite* playButton = nullptr;
  stagekit::Sprite* soundButton = nullptr;
  stagekit::Sprite* miniGameButton = nullptr;
  stagekit::Sprite* languageButton = nullptr;
  // Invisible tap targets of the mini-game and language buttons.
  stagekit::Sprite* miniGameHitArea = nullptr;
  stagekit::Sprite* languageHitArea = nullptr;
  // 1 while the title ignores taps.
  int titleBusy = 0;
  // The birds of the latest flock (kept alive while in a slot; each removes itself after its
  // flight).
  std::array<stagekit::RefPtr<stagekit::Sprite>, HomeLayout::kBirdsPerFlock> birdSlots;
  // Every bird made so far with its flapping and its flight (pause, crossing, leaving); one
  // without a parent has left and flies again with the next flock. The flap is one animation.
  struct FlyingBird {
    stagekit::RefPtr<stagekit::Sprite> sprite;
    stagekit::RefPtr<stagekit::Action> flap;
    stagekit::RefPtr<stagekit::Sequence> flight;
  };
  std::vector<FlyingBird> flock;
  stagekit::RefPtr<stagekit::Animation> birdFlap;
  std::array<stagekit::Sprite*, 3> soundNotes{};
  stagekit::Sprite* coinBoard = nullptr;
  stagekit::Label* coinLabel = nullptr;
  stagekit::EventListenerKeyboard* backKeyListener = nullptr;

 private:
  // A bird that has left (its picture back to the first frame), or a new one.
  FlyingBird& freeBird();
  FlyingBird& makeBird();
  void buildCoinBoard();
  void buildTitle();
  void buildButtons();
  void buildSoundSwitch();
  void countDailyVisit();
  void listenForInput();
  // A sprite at a design point with the per-axis window scale.
  stagekit::Sprite* addPicture(const PicturePlacement& placement);
  // Applies the sound switch's state at creation.
  void applySoundState();
  void toggleSound();
  void startNotes();
  void stopNotes();
  void wobbleTitle();

  ScreenScale f_;
};
