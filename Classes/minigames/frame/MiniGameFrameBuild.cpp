// The frame's construction: the heads-up display, PauseOverlay and HintOverlay, and the
// game values the frame shows.
#include <string>

#include "core/Globals.h"
#include "core/QorMultiLanguageString.h"
#include "menus/shared/DesignPicture.h"
#include "menus/shared/MenuGlobals.h"
#include "minigames/frame/MiniGameFrame.h"
#include "minigames/frame/MiniGameFrameLayout.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/Label.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = MiniGameFrameLayout;

namespace {

// Serves two kinds of number: the HUD passes a line width of 20, the overlay's score panels pass
// 0.
Label* numberLabel(const std::string& text, int lineWidth) {
  return Label::createWithBMFont(L::kNumberFont, text, TextHAlignment::LEFT, lineWidth);
}

// Callers pass a key for QorMultiLanguageString, not finished text. Scale and colour are left to
// them: a HUD caption takes the window factors itself, while a button's text is a child of its
// button and scales with it.
Label* caption(const char* key, float size) {
  return Label::createWithSystemFont(QorMultiLanguageString(key), L::kCaptionFont, size, Size::ZERO,
                                     TextHAlignment::CENTER, TextVAlignment::TOP);
}

}  // namespace

// Stores its arguments and calls nothing on `owner`, because the frame is a member of the game
// layer and is built while that layer is still under construction. The node handles stay null
// until Create_Gameover_PauseScreen.
MiniGameFrame::MiniGameFrame(Layer* owner, MiniGamePlay* play, const MiniGameFrameRow& row)
    : owner_(owner), play_(play), row_(row) {}

// Gives a reference into the holder the row picks, so a write through it changes the value itself.
// Two of the holders are globals and keep their value from one game instance to the next until
// something resets them.
int& MiniGameFrame::score() {
  switch (row_.score) {
    case ScoreHolder::var_score:
      return var_score;
    case ScoreHolder::Current_Level_Score:
      return Current_Level_Score;
    case ScoreHolder::gameScore:
      break;
  }
  return gameScore;
}

// TimerMethod counts down through this reference. Every row that does not name var_timer gets the
// member.
int& MiniGameFrame::time() {
  return row_.time == TimeHolder::var_timer ? var_timer : timeLeft;
}

// The null test lets a game call this before the HUD exists; buildHud writes the first text
// itself.
void MiniGameFrame::showScore() {
  if (scoreLabel) scoreLabel->setString(std::to_string(score()));
}

void MiniGameFrame::showTime() {
  if (timerLabel) timerLabel->setString(std::to_string(time()));
}

void MiniGameFrame::Create_Gameover_PauseScreen() {
  f_ = ScreenScale::current();
  // Copied so that one instance keeps one mode even if the global changes during the run: buildHud
  // decides by it whether the target group exists, and Open_Game_Complete picks the target or the
  // high score by it.
  coinEarning_ = isComeFromToolsShopScreen;
  // The window factors and the mode must be read before these calls, which use them. HintOverlay
  // has to exist before the test below, since Hint_Method disables and hides it without a null
  // test and then starts the game on the finished frame.
  buildHud();
  buildPauseOverlay();
  buildHintOverlay();
  // The how-to-play test: without the help flag the game starts during its own creation.
  if (!row_.helpKey->read()) Hint_Method();
}

void MiniGameFrame::buildHud() {
  // A game on its own member score starts every instance from 0, shown "00"; one on its own
  // member time from 60.
  const bool memberScore = row_.score == ScoreHolder::gameScore;
  // A row on a global score skips this reset, so a value left there is shown as it stands: a
  // var_score of 12 starts the label at "12".
  if (memberScore) gameScore = 0;
  hudPanel = addDesignPicture(owner_, L::kHudPanel, L::kHudPanelAt, L::kZ, f_);
  pauseButton = addDesignPicture(owner_, L::kPauseButton, L::kPauseButtonAt, L::kZ, f_);
  // pauseTouched tests touches against this node's bounding box, so its scale and position also
  // set the area that can be tapped.
  pauseButton->setScale(f_.s);
  clockPanel = addDesignPicture(owner_, L::kClockPanel, L::kClockPanelAt, L::kZ, f_);
  // Must come before the label is made, because the label's first text is read from time().
  if (row_.time == TimeHolder::timeLeft) timeLeft = L::kStartTime;
  timerLabel = numberLabel(std::to_string(time()), L::kNumberLineWidth);
  timerLabel->setPosition(f_.point(L::kTimerAt.x, L::kTimerAt.y));
  timerLabel->setScale(L::kTimerScale * f_.sx, L::kTimerScale * f_.sy);
  owner_->addChild(timerLabel, L::kZ);

  // Panel, caption and number share this x, so the whole group moves from 384 to 500 when the
  // target group needs the room at 300.
  const float scoreX = coinEarning_ ? L::kScoreXBesideTarget : L::kScoreX;
  scorePanel = addDesignPicture(owner_, L::kScorePanel, {scoreX, L::kPanelY}, L::kZ, f_);
  scoreCaption = caption(L::kScoreKey, L::kCaptionSize);
  scoreCaption->setPosition(f_.point(scoreX, L::kCaptionY));
  scoreCaption->setScale(f_.sx, f_.sy);
  owner_->addChild(scoreCaption, L::kZ);
  // The "00" is just the opening text. The first showScore replaces it with the plain number, so a
  // score of 7 reads "7", not "07".
  scoreLabel = numberLabel(memberScore ? "00" : std::to_string(score()), L::kNumberLineWidth);
  scoreLabel->setPosition(f_.point(scoreX, L::kNumberY));
  scoreLabel->setScale(L::kNumberScale * f_.sx, L::kNumberScale * f_.sy);
  owner_->addChild(scoreLabel, L::kZ);
  // Outside coin-earning mode the three target handles stay null, so code that touches them must
  // check the mode first.
  if (!coinEarning_) return;

  targetPanel = addDesignPicture(owner_, L::kScorePanel, {L::kTargetX, L::kPanelY}, L::kZ, f_);
  targetCaption = caption(L::kTargetKey, L::kCaptionSize);
  targetCaption->setPosition(f_.point(L::kTargetX, L::kCaptionY));
  targetCaption->setScale(f_.sx, f_.sy);
  owner_->addChild(targetCaption, L::kZ);
  targetLabel = numberLabel(row_.targetText, L::kNumberLineWidth);
  targetLabel->setPosition(f_.point(L::kTargetX, L::kNumberY));
  targetLabel->setScale(L::kNumberScale * f_.sx, L::kNumberScale * f_.sy);
  owner_->addChild(targetLabel, L::kZ);
}

void MiniGameFrame::buildPauseOverlay() {
  PauseOverlay = Layer::create();
  owner_->addChild(PauseOverlay, L::kZ);
  const Vec2 centre = f_.point(kDesignWidth / 2, kDesignHeight / 2);
  // The overlay's buttons share this handler and are told apart by tag, so a new button needs its
  // own tag here and a case in PauseGameMethods. The blocker gets no tag in this method.
  auto onTap = [this](Ref* sender) { PauseGameMethods(sender); };

  // Added before the box and the buttons so that they lie over it.
  overlayBlocker = addPictureButton(PauseOverlay, L::kBlocker, centre, 0, onTap);
  overlayBlocker->setScale(f_.sx, f_.sy + L::kBlockerExtraScaleY);
  pauseBox = Sprite::create(L::kPauseBox);
  pauseBox->setPosition(centre);
  pauseBox->setScale(f_.sx, f_.sy);
  PauseOverlay->addChild(pauseBox);

  overlayCoinBoard = addDesignPicture(PauseOverlay, L::kCoinBoard, L::kCoinBoardAt, 0, f_);
  overlayCoinBoard->setVisible(false);
  overlayCoinLabel = addBalanceLabel(
      overlayCoinBoard,
      {L::kCoinFont, L::kCoinFontSize, L::kCoinColour, L::kCoinLabelInBoard, L::kCoinLabelZ});

  closeButton = addPictureButton(PauseOverlay, L::kCloseButton,
                                 f_.point(L::kCloseAt.x, L::kCloseAt.y), 0, onTap, &closeMenu);
  closeButton->setScale(f_.sx, f_.sy);
  closeButton->setTag(L::kCloseTag);

  // `text` and `menu` are references to the frame's members, so the call fills those handles as
  // well as returning the button. The caption is centred in the button's unscaled content size,
  // since a child is placed in its parent's own space: a 200 by 80 button puts it at (100, 40),
  // whatever the window factors are.
  auto captionedButton = [&](Vec2 at, int tag, const char* key, float size, Label*& text,
                             Menu*& menu) {
    MenuItemImage* button =
        addPictureButton(PauseOverlay, L::kOverlayButton, f_.point(at.x, at.y), 0, onTap, &menu);
    button->setScale(f_.sx, f_.sy);
    button->setTag(tag);
    text = caption(key, size);
    text->setColor(L::kButtonTextColour);
    const Size& box = button->getContentSize();
    text->setPosition(box.width / 2, box.height / 2);
    button->addChild(text);
    return button;
  };
  restartButton = captionedButton(L::kRestartAt, L::kRestartTag, L::kRestartKey,
                                  L::kRestartTextSize, restartText, restartMenu);
  quitButton =
      captionedButton(L::kQuitAt, L::kQuitTag, L::kQuitKey, L::kQuitTextSize, quitText, quitMenu);

  // Dividing the height by 2.5 puts the number a little below the middle: at 40 in a panel 100
  // high. Open_Game_Complete replaces the placeholder text before it shows the panels.
  auto scorePanelAt = [&](Vec2 at, Label*& number) {
    Sprite* panel = addDesignPicture(PauseOverlay, L::kScorePanelPicture, at, 0, f_);
    number = numberLabel(L::kPanelPlaceholder, 0);
    const Size& box = panel->getContentSize();
    number->setPosition(box.width / 2, box.height / L::kPanelNumberHeightDivisor);
    panel->addChild(number);
    panel->setVisible(false);
    return panel;
  };
  highScorePanel = scorePanelAt(L::kHighScorePanelAt, highScoreLabel);
  yourScorePanel = scorePanelAt(L::kYourScorePanelAt, yourScoreLabel);

  // Visibility and touch are switched together here and wherever the overlay opens or closes; keep
  // them paired, so that a hidden overlay is not left taking touches.
  PauseOverlay->setVisible(false);
  PauseOverlay->setTouchEnabled(false);
}

void MiniGameFrame::buildHintOverlay() {
  const Vec2 centre = f_.point(kDesignWidth / 2, kDesignHeight / 2);
  // Hangs on the game layer, not on PauseOverlay, so the two overlays are shown and hidden
  // independently. It is built visible even when the help flag is false; Hint_Method then hides it
  // at once.
  hintItem = addPictureButton(
      owner_, L::kBlocker, centre, L::kZ, [this](Ref*) { Hint_Method(); }, &HintOverlay);
  // With window factors of 1 the button stands at scale 1.2. The picture is its child and grows
  // with it, so the raise of 44 becomes 52.8 on the game layer.
  hintItem->setScale(f_.sx + L::kHintExtraScale, f_.sy + L::kHintExtraScale);
  hintPicture = Sprite::create(row_.hintPicture);
  const Size& box = hintItem->getContentSize();
  hintPicture->setPosition(box.width / 2, box.height / 2 + L::kHintPictureRaise);
  hintItem->addChild(hintPicture);
}
