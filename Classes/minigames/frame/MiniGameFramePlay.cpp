// The run inside the frame: the how-to-play dismissal, the countdown, the pause menu and its
// three buttons, and the back key.
#include <string>
#include <vector>

#include "core/demoClass.h"
#include "menus/shared/ScreenInput.h"
#include "minigames/frame/MiniGameFrame.h"
#include "minigames/frame/MiniGameFrameLayout.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Transition.h"

using namespace stagekit;
namespace L = MiniGameFrameLayout;

namespace {
constexpr const char* kTag = "MiniGameFrame";

void playEffect(const char* name) {
  AudioEngine::getInstance()->playEffect(name);
}
}  // namespace

// Runs from a tap on the overlay or straight from the build; both ways play the click and write
// the flag. A restart leaves the flag false, so the new game skips the how-to-play; quit sets it
// true again for the next visit. startPlay comes last, once the overlay is out of the way.
void MiniGameFrame::Hint_Method() {
  playEffect(L::kClick);
  row_.helpKey->write(false);
  if (row_.tilt) owner_->setAccelerometerEnabled(true);
  HintOverlay->setEnabled(false);
  HintOverlay->setVisible(false);
  play_->startPlay();
}

void MiniGameFrame::startCountdown() {
  // The tick ignores the elapsed time it is handed and takes off exactly one, so the row's period
  // sets the speed: from 60, a period of 1 s gives a 60 s run.
  owner_->schedule([this](float) { TimerMethod(); }, row_.countdownPeriod, L::kTimerKey);
}

void MiniGameFrame::stopCountdown() {
  owner_->unschedule(L::kTimerKey);
}

bool MiniGameFrame::isCountingDown() const {
  return owner_->isScheduled(L::kTimerKey);
}

void MiniGameFrame::TimerMethod() {
  int& left = time();
  --left;
  showTime();
  if (left != 0) return;
  if (row_.countdownEndWaitsForIdleRunner && runner()->getNumberOfRunningActions() > 0) return;
  // Follows showTime, so the label still reads 0 while the holder is back at 60 for countdownEnded
  // and whatever reads it next.
  if (row_.countdownEndResetsTime) left = L::kStartTime;
  // The stronger stop pauses the direct children too and removes the owner's timers, the countdown
  // among them; the other branch pauses the owner alone.
  if (row_.countdownEndStopsEverything) {
    pauseAll();
    owner_->unscheduleAllCallbacks();
  } else {
    owner_->pause();
  }
  // The game's hook runs before the panel opens, so a score it changes here still counts as the
  // final one.
  play_->countdownEnded();
  Open_Game_Complete();
}

void MiniGameFrame::pauseAll() {
  owner_->pause();
  for (Node* child : owner_->getChildren()) child->pause();
}

// Pause and release both go through here and branch on the same constant row, so what was held is
// what is released. With PauseHold::Nothing the loops play on under the menu.
void MiniGameFrame::holdForPause(bool hold) {
  if (row_.pauseHold == PauseHold::Nothing) return;
  // A game held under the menu holds its loops too (the pig's slide sound with its slide).
  AudioEngine* audio = AudioEngine::getInstance();
  if (hold) {
    owner_->pause();
    for (unsigned id : loops_) audio->pauseEffect(id);
  } else {
    owner_->resume();
    for (unsigned id : loops_) audio->resumeEffect(id);
  }
  if (row_.pauseHold != PauseHold::GameLayerAndChildren) return;
  for (Node* child : owner_->getChildren()) {
    if (hold) {
      child->pause();
    } else {
      child->resume();
    }
  }
}

bool MiniGameFrame::pauseTouched(Touch* touch, PausePhase phase) {
  if (cancellingTouch_ || phase != row_.pausePhase || pauseOpen_ || over_ || leaving_ ||
      !pauseButton) {
    return false;
  }
  // The button is a child of the owner, so its bounding box is in the owner's space and the touch
  // has to be converted to that space before the test.
  const Vec2 point = owner_->convertTouchToNodeSpace(touch);
  if (!pauseButton->getBoundingBox().containsPoint(point)) return false;
  if (row_.pauseClick) playEffect(L::kClick);
  // Open_Pause_Screen does not hold the game itself; the hold is taken here and released in
  // Close_Pause_Screen.
  holdForPause(true);
  Open_Pause_Screen();
  return true;
}

void MiniGameFrame::Open_Pause_Screen() {
  pauseOpen_ = true;
  PauseOverlay->setVisible(true);
  PauseOverlay->setTouchEnabled(true);
  overlayCoinBoard->setVisible(false);
  if (row_.tilt) owner_->setAccelerometerEnabled(false);
  for (Node* node : {static_cast<Node*>(pauseBox), static_cast<Node*>(closeButton),
                     static_cast<Node*>(restartButton), static_cast<Node*>(quitButton)}) {
    // The scale is set back on every opening, so the bounce always starts from the same size: with
    // factors of 1.5 it grows from 1.2 to 1.5.
    node->setScale(L::kPauseEntryScale * f_.sx, L::kPauseEntryScale * f_.sy);
    node->runAction(EaseBounceOut::create(ScaleTo::create(L::kPauseEntrySeconds, f_.sx, f_.sy)));
  }
  // Just the timer is dropped, not the time left: a pause at 37 goes on from 37, with a full
  // period before the next tick.
  if (row_.freshCountdownOnClose) stopCountdown();
  playEffect(L::kPopUp);
}

void MiniGameFrame::Close_Pause_Screen() {
  pauseOpen_ = false;
  if (row_.tilt) owner_->setAccelerometerEnabled(true);
  PauseOverlay->setTouchEnabled(false);
  PauseOverlay->setVisible(false);
  holdForPause(false);
  if (row_.freshCountdownOnClose) startCountdown();
}

void MiniGameFrame::PauseGameMethods(Ref* sender) {
  // A null sender, or one that is not a Node, gives null here and is ignored.
  auto* button = dynamic_cast<Node*>(sender);
  if (!button || leaving_) return;
  switch (button->getTag()) {
    case L::kCloseTag:
      playEffect(L::kClick);
      Close_Pause_Screen();
      break;
    case L::kRestartTag:
      restart();
      break;
    case L::kQuitTag:
      quit();
      break;
    default:
      break;
  }
}

unsigned MiniGameFrame::playLoop(const char* name) {
  AudioEngine* audio = AudioEngine::getInstance();
  // Loops that have already ended are dropped first, so the list does not grow as a game starts
  // and stops sounds, and a pause handles few stale ids.
  std::erase_if(loops_, [audio](unsigned id) { return !audio->isEffectPlaying(id); });
  const unsigned id = audio->playEffect(name, true);
  loops_.push_back(id);
  return id;
}

void MiniGameFrame::stopLoops() {
  AudioEngine* audio = AudioEngine::getInstance();
  for (unsigned id : loops_) audio->stopEffect(id);
  loops_.clear();
}

void MiniGameFrame::stopForLeaving() {
  stopLoops();
  play_->leaving();
}

void MiniGameFrame::restart() {
  leaving_ = true;
  // Reset before row_.scene() makes the new game, because a HUD on these globals takes its first
  // texts from them.
  if (row_.restartResetsGlobals) {
    var_timer = L::kStartTime;
    var_score = 0;
  }
  playEffect(L::kClick);
  Scene* next = row_.scene ? row_.scene() : nullptr;
  // On failure the current game stays: clearing leaving_ lets the overlay's buttons and the back
  // key work again. stopForLeaving waits until after this test for the same reason, so a dropped
  // restart has not stopped the loops or cancelled the game's steps.
  if (!next) {
    SK_LOGE(kTag, "%s: a new game could not be made; the restart is dropped", row_.name);
    leaving_ = false;
    return;
  }
  stopForLeaving();
  Director::getInstance()->replaceScene(TransitionFade::create(L::kRestartFadeSeconds, next));
}

void MiniGameFrame::quit() {
  leaving_ = true;
  stopForLeaving();
  // Covers a quit before the "+10" has landed; with no reward pending it does nothing.
  payPendingReward();
  if (row_.leaveResetsTimer) var_timer = L::kStartTime;
  if (row_.leaveResetsScore) var_score = 0;
  demoClass::ShowFullScreenAd();
  row_.helpKey->write(true);
  playEffect(L::kClick);
  Director::getInstance()->popScene();
}

void MiniGameFrame::bindBackKey() {
  backKeyListener = addDisabledKeyListener(
      owner_, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
  owner_->scheduleOnce([this](float) { EnableKeyBack(); }, L::kBackKeyDelay, L::kEnableKeyBackKey);
}

void MiniGameFrame::EnableKeyBack() {
  if (backKeyListener) backKeyListener->setEnabled(true);
}

// Works with the pause menu open and after game over as well, since leaving_ is the one state it
// tests. Unlike quit, it sets the help flag just where the row asks, and the game's own hook runs
// last before the pop, when the reward is already paid.
void MiniGameFrame::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  if (keyCode != EventKeyboard::KeyCode::KEY_BACK || leaving_) return;
  leaving_ = true;
  stopForLeaving();
  if (row_.leaveResetsTimer) var_timer = L::kStartTime;
  if (row_.leaveResetsScore) var_score = 0;
  if (row_.backStopsEffects) AudioEngine::getInstance()->stopAllEffects();
  if (row_.backSetsHelp) row_.helpKey->write(true);
  payPendingReward();
  play_->leavingByBackKey();
  Director::getInstance()->popScene();
}
