// The end of a run: the game-over panel, the high score and the coin reward.
#include <string>

#include "core/Globals.h"
#include "core/QorMultiLanguageString.h"
#include "menus/shared/CoinWallet.h"
#include "menus/shared/DesignPicture.h"
#include "minigames/frame/MiniGameFrame.h"
#include "minigames/frame/MiniGameFrameLayout.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = MiniGameFrameLayout;

namespace {
constexpr const char* kTag = "MiniGameFrame";
}  // namespace

// The reward's delayed steps run on this node, and TimerMethod can wait for its actions to end. A
// game that names no node of its own gets the owner.
Node* MiniGameFrame::runner() const {
  Node* node = play_->rewardRunner();
  return node ? node : owner_;
}

// Setting over_ first makes a second call return at once, so the score is stored and the reward
// started a single time. A call before the overlay is built leaves over_ false and changes
// nothing.
void MiniGameFrame::Open_Game_Complete() {
  if (over_ || !PauseOverlay) return;
  over_ = true;
  pauseOpen_ = false;
  if (row_.tilt) owner_->setAccelerometerEnabled(false);
  if (row_.gameOverStopsEffects) AudioEngine::getInstance()->stopAllEffects();
  if (row_.gameOverPausesAll) pauseAll();
  if (row_.gameOverSound) AudioEngine::getInstance()->playEffect(row_.gameOverSound);

  PauseOverlay->setVisible(true);
  PauseOverlay->setTouchEnabled(true);

  // Copied because the row may clear Current_Level_Score further down, and that can be the very
  // holder score() refers to.
  const int finalScore = score();
  const IntKey& best = *row_.highScoreKey;
  // Stored before the label below reads it back: with a best of 40, a score of 55 is written and
  // both panels show 55. An equal score writes nothing.
  if (best.read() < finalScore) best.write(finalScore);

  if (coinEarning_) {
    overlayCoinBoard->setVisible(true);
    showBalance(overlayCoinLabel);
    highScoreLabel->setString(row_.targetText);
    // The threshold itself earns nothing: with 50 in the row, a score of 50 gets no reward and 51
    // does.
    if (finalScore > row_.rewardAbove) {
      // Marked before the delay starts, so leaving during the first 0.5 s still pays the coins.
      reward_ = CoinReward::Pending;
      runner()->runAction(Sequence::create(DelayTime::create(L::kRewardDelay),
                                           CallFunc::create([this] { showGetCoinLable(); }),
                                           nullptr));
    }
  } else {
    highScoreLabel->setString(std::to_string(best.read()));
  }
  yourScoreLabel->setString(std::to_string(finalScore));
  highScorePanel->setVisible(true);
  yourScorePanel->setVisible(true);
  restartMenu->setVisible(false);
  restartMenu->setEnabled(false);
  closeMenu->setVisible(false);
  closeMenu->setEnabled(false);
  quitMenu->setPositionY(L::kQuitYOnPanel * f_.sy);

  auto panelCaption = [&](const char* key, Vec2 at) {
    Label* label = Label::createWithSystemFont(QorMultiLanguageString(key), L::kCaptionFont,
                                               L::kPanelCaptionSize, Size::ZERO,
                                               TextHAlignment::CENTER, TextVAlignment::TOP);
    label->setPosition(f_.point(at.x, at.y));
    label->setScale(f_.sx, f_.sy);
    label->setColor(L::kButtonTextColour);
    PauseOverlay->addChild(label);
    return label;
  };
  highScoreCaption =
      panelCaption(coinEarning_ ? row_.targetCaptionKey : L::kHighScoreKey, L::kHighScoreCaptionAt);
  yourScoreCaption = panelCaption(L::kYourScoreKey, L::kYourScoreCaptionAt);
  if (row_.gameOverClearsLevelScore) Current_Level_Score = 0;
  AudioEngine::getInstance()->playEffect(L::kPopUp);
}

// Two actions run side by side on the label: the flight takes 0.8 s, and growing, waiting and
// shrinking take 0.1 + 0.8 + 0.1 = 1.0 s. The credit at 1.1 s therefore comes once the label has
// shrunk to nothing, 1.6 s after the panel opened.
void MiniGameFrame::showGetCoinLable() {
  SK_LOGD(kTag, "%s: the reward flies", row_.name);
  coinRewardLabel =
      Label::createWithSystemFont(L::kRewardText, row_.rewardLabelFont, L::kRewardFontSize,
                                  Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
  coinRewardLabel->setPosition(f_.point(kDesignWidth / 2, kDesignHeight / 2));
  coinRewardLabel->setColor(L::kRewardColour);
  coinRewardLabel->setScale(row_.rewardLabelStartScale);
  Node* parent = row_.rewardLabelOnOverlay ? static_cast<Node*>(PauseOverlay) : owner_;
  parent->addChild(coinRewardLabel, row_.rewardLabelZ);
  coinRewardLabel->runAction(
      MoveTo::create(L::kRewardFlightSeconds, overlayCoinBoard->getPosition()));
  coinRewardLabel->runAction(Sequence::create(
      ScaleTo::create(L::kRewardGrowSeconds, f_.s), DelayTime::create(L::kRewardHoldSeconds),
      ScaleTo::create(L::kRewardShrinkSeconds, 0.0f), nullptr));
  runner()->runAction(Sequence::create(DelayTime::create(L::kCreditDelay),
                                       CallFunc::create([this] { addCoin(); }), nullptr));
}

// The state changes before the coins are earned, so whichever of the timed step and the way out
// comes second finds the reward Paid and adds nothing.
void MiniGameFrame::addCoin() {
  if (reward_ != CoinReward::Pending) return;
  reward_ = CoinReward::Paid;
  SK_LOGD(kTag, "%s: %d coins paid", row_.name, L::kRewardCoins);
  CoinWallet::earn(L::kRewardCoins);
  showBalance(overlayCoinLabel);
}

void MiniGameFrame::payPendingReward() {
  addCoin();
}
