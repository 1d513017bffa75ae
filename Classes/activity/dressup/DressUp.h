// The dress-up screen, third screen of the activity chain: the player dresses the monkey from
// a wardrobe of five categories (ribbon, cap, dress, goggles, shoes), fifteen items each; a
// press puts on the next item with its sounds and a particle burst. Items 4 to 15 of a
// category need its tool from the shop, which a press past item 3 opens instead.
//
// What is worn lives in the ActivityProgress globals, so it stays on for the rest of the run.
// Next saves the screen capture (the dressed monkey without the frame, the panel, the buttons
// and the coin board) for the portrait screen, then moves on.
//
// The screen carries its own monkey (CharacterRig, RigOwner::DressUp), garden, coin board and
// activity frame; its buttons are menus, so its touch handlers only move the pupils.
#pragma once

#include "activity/frame/ActivityFrame.h"
#include "activity/frame/CoinBoard.h"
#include "activity/dressup/DressUpLayout.h"
#include "activity/dressup/DressUpWardrobe.h"
#include "activity/frame/GardenBackdrop.h"
#include "core/ScreenScale.h"
#include "rig/CharacterRig.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"

namespace stagekit {
class Scene;
class Touch;
}  // namespace stagekit

class DressUp : public stagekit::Layer {
 public:
  // A new scene whose only child is a new dress-up screen.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(DressUp);

  DressUp();
  ~DressUp() override;
  bool init() override;

  // The back key (6): this screen's tool shop, else a mini-game list, else the picker.
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);
  virtual bool onTouchesBegan(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesMoved(stagekit::Touch* touch, stagekit::Event* event);
  virtual void onTouchesEnded(stagekit::Touch* touch, stagekit::Event* event);

  // The five category buttons' callbacks.
  void rebinSet();
  void CapSet();
  void DressSet();
  void gogalsSet();
  void shoesSet();

  // Per frame: the coin label and the badge count; the locks of bought categories parked.
  void updateCoin(float dt = 0);
  void removeLock(float dt = 0);

  stagekit::Vec2 touchPoint;
  GardenBackdrop backdrop{this};
  CharacterRig monkey{this, RigOwner::DressUp};
  CoinBoard coinBoard{this};
  DressUpWardrobe wardrobe;
  ActivityFrame frame{this, DressUpLayout::kFrame};

 private:
  // The press rule of a category; a refused press opens the tool shop.
  void pressCategory(WardrobeCategory category);

  ScreenScale f_;
};
