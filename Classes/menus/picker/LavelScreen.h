// The activity picker: three activity cards sliding in from the left (care, doctor, dress-up),
// a back button, a language button, the mini-game button with its badge, and the coin board.
// A card opens its activity through a 1.0 s fade; back returns to the home screen.
#pragma once

#include "menus/picker/LavelScreenLayout.h"
#include "menus/shared/MiniGameBadge.h"
#include "core/ScreenScale.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class EventListenerKeyboard;
class Label;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
}  // namespace stagekit

class LavelScreen : public stagekit::Layer {
 public:
  // A new scene holding one new picker.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(LavelScreen);

  ~LavelScreen() override;
  bool init() override;

  // The back key (6): closes a mini-game list, else the language popup, else goes home.
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);
  virtual bool onTouchBegan(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchEnded(stagekit::Touch* touch, stagekit::Event* event);

  // Per frame: the coin label, then the badge count (MiniGameBadge).
  void updateCoin(float dt);
  void EnableKeyBack(float dt);

  stagekit::Vec2 touchPoint;
  stagekit::Sprite* background = nullptr;
  stagekit::Sprite* welcome = nullptr;
  stagekit::Sprite* backButton = nullptr;
  stagekit::Sprite* miniGameButton = nullptr;
  stagekit::Sprite* languageButton = nullptr;
  stagekit::Sprite* badge = nullptr;
  stagekit::Label* badgeLabel = nullptr;
  stagekit::Sprite* careCard = nullptr;
  stagekit::Sprite* dressUpCard = nullptr;
  stagekit::Sprite* doctorCard = nullptr;
  stagekit::ParticleSystem* careBurst = nullptr;
  stagekit::ParticleSystem* doctorBurst = nullptr;
  stagekit::ParticleSystem* dressUpBurst = nullptr;
  stagekit::Sprite* coinBoard = nullptr;
  stagekit::Label* coinLabel = nullptr;
  stagekit::EventListenerKeyboard* backKeyListener = nullptr;
  MiniGameBadge miniGameBadge;

 private:
  stagekit::Sprite* addPicture(const PickerLayout::Placement& placement);
  void buildButtons();
  stagekit::Sprite* buildCard(const PickerLayout::Card& card);
  void slideCard(stagekit::Sprite* sprite, const PickerLayout::Card& card);
  void listenForInput();
  // The card's burst, then the step to its activity through a fade.
  stagekit::ParticleSystem* openCard(const PickerLayout::Card& card);

  ScreenScale f_;
};
