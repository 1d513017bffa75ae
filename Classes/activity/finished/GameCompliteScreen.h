// The finished picture, the last station of the activity chain: the portrait as its Next saved
// it in "Image_Save.png", read afresh (an empty picture when there is none or it cannot be
// read), with two buttons. Replay clears the progress of the whole run (the ten activity
// progress values) and returns to the activity picker; share saves this screen without its
// buttons into "Image_Save.png" and, only when that worked, opens the share sheet. The back
// key, live 2.0 s after arrival, returns to the picker and clears nothing.
#pragma once

#include "activity/frame/ScreenCapture.h"
#include "stagekit/Event.h"
#include "stagekit/Layer.h"
#include "stagekit/Ref.h"

namespace stagekit {
class EventListenerKeyboard;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace stagekit

class GameCompliteScreen : public stagekit::Layer {
 public:
  // A new scene whose only child is a new finished-picture screen.
  static stagekit::Scene* scene();
  SK_CREATE_FUNC(GameCompliteScreen);

  GameCompliteScreen();
  ~GameCompliteScreen() override;

  bool init() override;
  virtual void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);

  void Share();
  void replayGame();
  void EnableKeyBack();

  stagekit::Sprite* picture = nullptr;
  stagekit::MenuItemImage* replayItem = nullptr;
  stagekit::Menu* replayMenu = nullptr;
  stagekit::MenuItemImage* shareItem = nullptr;
  stagekit::Menu* shareMenu = nullptr;
  stagekit::EventListenerKeyboard* keyboardListener = nullptr;

 private:
  ScreenCapture capture_;
};
