/*
 * Builds a game layer around a frame and connects the two. init makes the moving child, then lets
 * the frame build its screens and listen for touches; the touch handlers pass presses and lifts
 * back to the frame. The frame in turn calls startPlay, at once or after the how-to-play tap,
 * which begins the countdown and the per-frame update.
 */
#include "game/minigames/frame/FrameTestGame.h"

#include "stagekit/ActionInterval.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace frame_test {

const MiniGameFrameRow* FrameTestGame::nextRow = nullptr;
int FrameTestGame::instances = 0;

// Dereferences nextRow, so it must point to a row before create() or scene() is called.
FrameTestGame::FrameTestGame() : frame(this, this, *nextRow) {}

Scene* FrameTestGame::scene() {
  Scene* scene = Scene::create();
  scene->addChild(create());
  return scene;
}

bool FrameTestGame::init() {
  if (!Layer::init()) return false;
  ++instances;
  mover = Sprite::create("Arroow.png");
  mover->setPosition(100, 500);
  addChild(mover, 1);
  mover->runAction(MoveBy::create(100, Vec2(1000, 0)));
  frame.Create_Gameover_PauseScreen();
  frame.listenForInput(this);
  return true;
}

bool FrameTestGame::onTouchesBegan(Touch* touch, Event*) {
  frame.pauseTouched(touch, PausePhase::Began);
  return true;
}

void FrameTestGame::onTouchesMoved(Touch*, Event*) {}

void FrameTestGame::onTouchesEnded(Touch* touch, Event*) {
  ++touchesEnded;
  frame.pauseTouched(touch, PausePhase::Ended);
}

void FrameTestGame::startPlay() {
  ++starts;
  frame.startCountdown();
  scheduleUpdate();
}

void FrameTestGame::update(float) {
  ++updates;
}

}  // namespace frame_test
