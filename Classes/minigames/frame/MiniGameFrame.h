// The frame every mini-game wears: the heads-up display (time left, score, in coin-earning mode
// the target), the pause button, the PauseOverlay that is both the pause menu and the game-over
// panel, the how-to-play HintOverlay, the countdown, the back key, the high score and the coin
// reward.
//
// Ownership. Each game layer carries its own MiniGameFrame as a member, built with the owner,
// the owner's hooks and the game's row of the frame's tables (MiniGameFrameRow.h):
//   class SumOn_Playarea : public stagekit::Layer, public MiniGamePlay {
//     MiniGameFrame frame{this, this, kSumOnFrame};
//     void startPlay() override;   // what Hint_Method starts
//   };
// and in init(), once the game's own content is built:
//   frame.Create_Gameover_PauseScreen();   // HUD, overlays, then the how-to-play test
//   frame.listenForInput(this);            // back key (on 2.0 s later) and touches
// Every node the frame makes is a child (or grandchild) of the owner and dies with it; its
// timers (TimerMethod, EnableKeyBack) are timers of the owner's layer, keyed by those names,
// so they obey the scheduler's rules and stop with the owner. The frame never removes a node.
// It must not outlive its owner; as a member of it, it cannot.
//
// The run. waiting (HintOverlay up while the help flag is true) -> running (Hint_Method calls
// the game's startPlay) -> paused (Open_Pause_Screen, back by Close_Pause_Screen) -> over
// (Open_Game_Complete: only the quit button is left) -> left (quit or back key pop the scene to
// the host that holds the mini-game list; restart replaces it with a new instance).
//
// The coin reward. In coin-earning mode a final score above the row's threshold makes the
// reward pending; 0.5 s later a "+10" flies to the overlay's coin board and 1.1 s after that
// addCoin pays 10 coins through CoinWallet. Leaving the scene (quit, back key) while the reward
// is pending pays it at once, before the pop; addCoin pays only a pending reward, so the coins
// are paid exactly once.
#pragma once

#include <string>
#include <vector>

#include "core/ScreenScale.h"
#include "minigames/frame/MiniGameFrameRow.h"
#include "stagekit/Event.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Layer.h"
#include "stagekit/Touch.h"

namespace stagekit {
class Label;
class Menu;
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace stagekit

// The state of the coin reward of one game instance.
enum class CoinReward { None, Pending, Paid };

class MiniGameFrame {
 public:
  // A frame for `owner` (the game layer it hangs on and whose timers it uses), reaching the game
  // through `play` and configured by `row` (which must outlive the frame: a constant).
  MiniGameFrame(stagekit::Layer* owner, MiniGamePlay* play, const MiniGameFrameRow& row);
  MiniGameFrame(const MiniGameFrame&) = delete;
  MiniGameFrame& operator=(const MiniGameFrame&) = delete;

  stagekit::Layer* owner() const { return owner_; }
  const MiniGameFrameRow& row() const { return row_; }
  // The window factors, read at Create_Gameover_PauseScreen.
  const ScreenScale& factors() const { return f_; }

  // --- Build ----------------------------------------------------------------------------------
  // Builds the HUD, PauseOverlay and HintOverlay on the owner (all at z 50, in that order),
  // resets the member score and time where the row says so, reads coin-earning mode once, and
  // ends with the how-to-play test: help flag false runs Hint_Method at once. Called once.
  void Create_Gameover_PauseScreen();
  // Creates backKeyListener on the owner, disabled, and schedules EnableKeyBack 2.0 s later
  // (on the owner's time); then binds the game's touch handlers, `onTouchesBegan`,
  // `onTouchesMoved` and `onTouchesEnded` (Touch*, Event*), with one-by-one, swallowing
  // touches. A cancelled touch runs the game's ended handler, during which pauseTouched()
  // never opens the pause menu.
  template <class Game>
  void listenForInput(Game* game);

  // --- Game values ----------------------------------------------------------------------------
  // The score and time left of the row's holders (a global, or the members below).
  int& score();
  int& time();
  // Rewrites scoreLabel / timerLabel with "%d" of the score / time left.
  void showScore();
  void showTime();
  // The games' own score and time, for the rows that keep them on the game (ScoreHolder::
  // gameScore, TimeHolder::timeLeft).
  int gameScore = 0;
  int timeLeft = 60;

  // --- How-to-play and countdown --------------------------------------------------------------
  // Dismisses HintOverlay (click, help flag false and flushed, menu disabled and hidden) and
  // starts the game through MiniGamePlay::startPlay. The tap target of hintItem.
  void Hint_Method();
  // One countdown tick: time left - 1, timerLabel rewritten; exactly 0 ends the run as the row
  // says (the stop, the game's countdownEnded, then Open_Game_Complete).
  void TimerMethod();
  // Schedules TimerMethod with the row's period on the owner (a pending one only changes its
  // period); stopCountdown unschedules it, so the next start counts a full period.
  void startCountdown();
  void stopCountdown();
  bool isCountingDown() const;

  // --- Pause ----------------------------------------------------------------------------------
  // For the game's touch handlers: in the row's pause phase, a touch inside pauseButton's box
  // plays the click (when the row has it), holds what the row says and opens the pause menu;
  // returns true when it did. Any other phase, a touch elsewhere, a cancelled touch, or a
  // frame already paused or over: false and nothing happens.
  bool pauseTouched(stagekit::Touch* touch, PausePhase phase);
  // Shows PauseOverlay as the pause menu: coin board hidden, its box and three buttons bounce
  // from 0.8 to full size in 0.5 s, the countdown stops where the row says, "pop up_2.mp3".
  void Open_Pause_Screen();
  // Hides PauseOverlay and resumes what the pause held (the countdown anew where the row says).
  void Close_Pause_Screen();
  // The tap target of the overlay's buttons, by tag: 2222 close, 2223 restart, 2224 quit;
  // anything else (the blocker) does nothing. Once the game is on its way out (quit, restart,
  // back key), nothing more: only one way out is taken.
  void PauseGameMethods(stagekit::Ref* sender);
  bool isPaused() const { return pauseOpen_; }
  // True from the moment a way out (quit, restart, back key) is taken: the game's own delayed
  // steps must then leave the scene stack alone.
  bool isLeaving() const { return leaving_; }

  // --- Looping sounds -------------------------------------------------------------------------
  // Plays the effect `name` looping for the game and keeps its id; every way out of the game
  // (quit, restart, back key) stops the loops started here. Returns the effect's id.
  unsigned playLoop(const char* name);
  // Stops every loop started through playLoop (those already stopped are skipped).
  void stopLoops();

  // --- Back key -------------------------------------------------------------------------------
  void EnableKeyBack();
  // The back key (6) leaves the game: the row's resets, effects stopped and help flag set where
  // the row says, a pending reward paid, the game's leavingByBackKey, then the pop. No click, no
  // advertisement. Other keys, and a back press once the game is on its way out, do nothing.
  void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode, stagekit::Event* event);

  // --- Game over and reward -------------------------------------------------------------------
  // Turns PauseOverlay into the game-over panel (quit is its only button), stores a new high
  // score with a flush, shows the high score or (coin-earning mode) the target, and starts the
  // reward when the score is above the row's threshold. Once per instance; a second call does
  // nothing.
  void Open_Game_Complete();
  // Makes the "+10" and flies it to overlayCoinBoard; arms addCoin 1.1 s later.
  void showGetCoinLable();
  // Pays a pending reward: 10 coins through CoinWallet (stored and flushed), overlayCoinLabel
  // rewritten, the reward Paid. Does nothing unless the reward is pending.
  void addCoin();
  CoinReward reward() const { return reward_; }
  bool isOver() const { return over_; }
  // Coin-earning mode as read at build.
  bool coinEarning() const { return coinEarning_; }

  // --- Nodes (owned by the owner's scene graph; plain handles) --------------------------------
  stagekit::Sprite* hudPanel = nullptr;
  stagekit::Sprite* pauseButton = nullptr;
  stagekit::Sprite* clockPanel = nullptr;
  stagekit::Label* timerLabel = nullptr;
  stagekit::Sprite* scorePanel = nullptr;
  stagekit::Label* scoreCaption = nullptr;
  stagekit::Label* scoreLabel = nullptr;
  // Coin-earning mode only; null otherwise.
  stagekit::Sprite* targetPanel = nullptr;
  stagekit::Label* targetCaption = nullptr;
  stagekit::Label* targetLabel = nullptr;

  stagekit::Layer* PauseOverlay = nullptr;
  stagekit::MenuItemImage* overlayBlocker = nullptr;
  stagekit::Sprite* pauseBox = nullptr;
  stagekit::Sprite* overlayCoinBoard = nullptr;
  stagekit::Label* overlayCoinLabel = nullptr;
  stagekit::MenuItemImage* closeButton = nullptr;
  stagekit::Menu* closeMenu = nullptr;
  stagekit::MenuItemImage* restartButton = nullptr;
  stagekit::Label* restartText = nullptr;
  stagekit::Menu* restartMenu = nullptr;
  stagekit::MenuItemImage* quitButton = nullptr;
  stagekit::Label* quitText = nullptr;
  stagekit::Menu* quitMenu = nullptr;
  stagekit::Sprite* highScorePanel = nullptr;
  stagekit::Label* highScoreLabel = nullptr;
  stagekit::Sprite* yourScorePanel = nullptr;
  stagekit::Label* yourScoreLabel = nullptr;
  // Made by Open_Game_Complete.
  stagekit::Label* highScoreCaption = nullptr;
  stagekit::Label* yourScoreCaption = nullptr;

  stagekit::Menu* HintOverlay = nullptr;
  stagekit::MenuItemImage* hintItem = nullptr;
  stagekit::Sprite* hintPicture = nullptr;

  // The "+10"; null until showGetCoinLable.
  stagekit::Label* coinRewardLabel = nullptr;
  stagekit::EventListenerKeyboard* backKeyListener = nullptr;

 private:
  void buildHud();
  void buildPauseOverlay();
  void buildHintOverlay();
  void holdForPause(bool hold);
  void pauseAll();
  void restart();
  void quit();
  // The common first step of every way out once it is sure to be taken: the game's loops
  // stop and the game cancels what it scheduled that would change the scene stack.
  void stopForLeaving();
  // Pays a pending reward; the way out of the scene calls it before the pop.
  void payPendingReward();
  stagekit::Node* runner() const;
  void bindBackKey();

  stagekit::Layer* owner_;
  MiniGamePlay* play_;
  const MiniGameFrameRow& row_;
  ScreenScale f_;
  bool coinEarning_ = false;
  bool pauseOpen_ = false;
  bool over_ = false;
  bool cancellingTouch_ = false;
  // Set by quit, restart and the back key: the scene is on its way out, and a second way out
  // in the same frame (a quit and a back press together) would take the host with it.
  bool leaving_ = false;
  CoinReward reward_ = CoinReward::None;
  // Ids of the loops started through playLoop and not yet known to be stopped.
  std::vector<unsigned> loops_;
};

template <class Game>
void MiniGameFrame::listenForInput(Game* game) {
  bindBackKey();
  auto* listener = stagekit::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [game](stagekit::Touch* t, stagekit::Event* e) {
    return game->onTouchesBegan(t, e);
  };
  listener->onTouchMoved = [game](stagekit::Touch* t, stagekit::Event* e) {
    game->onTouchesMoved(t, e);
  };
  listener->onTouchEnded = [game](stagekit::Touch* t, stagekit::Event* e) {
    game->onTouchesEnded(t, e);
  };
  listener->onTouchCancelled = [this, game](stagekit::Touch* t, stagekit::Event* e) {
    cancellingTouch_ = true;
    game->onTouchesEnded(t, e);
    cancellingTouch_ = false;
  };
  owner_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner_);
}
