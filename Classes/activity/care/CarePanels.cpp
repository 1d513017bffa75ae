// The care screen's activities without a target to clean: the nail paint with its colour
// panel, the headphones, and the food panel with its six foods.
#include "activity/frame/ActivityGlobals.h"
#include "activity/care/CareView.h"
#include "core/Globals.h"
#include "menus/shared/CoinWallet.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Random.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = CareLayout;

namespace {
constexpr const char* kClick = "setting button.mp3";
constexpr const char* kResetKey = "resateFruit";
constexpr const char* kHeadphoneStopKey = "hadPhoneStop";

AudioEngine* audio() {
  return AudioEngine::getInstance();
}
void click() {
  audio()->playEffect(kClick);
}
}  // namespace

// A panel lands at the origin (in) or one window width to the left (out); a new slide stops
// a running one, so fast taps never leave it between the two.
void CareView::slidePanel(Node* panel, bool in) {
  panel->stopActionByTag(ToolColumn::kSlideActionTag);
  Action* move = MoveTo::create(L::kPanelSlideSeconds,
                                Vec2(in ? 0.0f : -kDesignWidth * f_.sx, panel->getPositionY()));
  move->setTag(ToolColumn::kSlideActionTag);
  panel->runAction(move);
}

void CareView::zoomCloseUp(Node* closeUp, float scale, float seconds, bool eased) {
  // Comes before both branches: a shut still running would otherwise go on changing a scale set at
  // once, such as cutterStep's full size.
  closeUp->stopActionByTag(L::kCloseUpZoomTag);
  if (seconds <= 0) {
    closeUp->setScale(scale);
    return;
  }
  ActionInterval* zoom = ScaleTo::create(seconds, scale);
  Action* action = eased ? static_cast<Action*>(EaseBackInOut::create(zoom)) : zoom;
  // The tag goes on the outer action, eased or not, because that is the one the node runs and
  // stopActionByTag can find.
  action->setTag(L::kCloseUpZoomTag);
  closeUp->runAction(action);
}

void CareView::pickNailPaint() {
  // Stopping comes first, or it would cut off the click and the paint sound.
  audio()->stopAllEffects();
  click();
  audio()->playEffect("Nail_Paint_working.mp3");
  // Stays 1 until the panel's close button clears it, so the column and the rinse shower take no
  // picks meanwhile.
  toolBusy = 1;
  // No tool follows the finger under the panel.
  unpickTool();
  column.slideOut(true, false);
  // The panel's close button and last brush are drawn over the scroll buttons, which stay.
  column.setScrollTouch(false);
  slidePanel(colourPanel, true);
  zoomCloseUp(nailCloseUp, 1.0f, L::kCloseUpOpenSeconds);
  colourPanelOpen = 1;
}

void CareView::pickHeadphones() {
  toolBusy = 1;
  // Hides the strip, so it has to run before the strip is shown for the headphones below.
  unpickTool();
  monkey.HappyExpression();
  audio()->stopAllEffects();
  click();
  audio()->pauseBackgroundMusic();
  headphone->setVisible(true);
  for (std::size_t i = 1; i < headphoneNotes.size(); ++i) headphoneNotes[i]->setVisible(true);
  // Gives 0, 1 or 2, so kTracks needs at least three entries.
  const uint32_t k = Random::getInstance()->next32() % 3;
  headphoneTrackId = audio()->playEffect(L::kTracks[k]);
  for (Node* layer : {static_cast<Node*>(monkey.faceLayer), static_cast<Node*>(monkey.headLayer)}) {
    layer->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(L::kSwayHalfSeconds, -L::kSwayDegrees),
                         RotateTo::create(L::kSwayHalfSeconds, L::kSwayDegrees), nullptr)));
  }
  for (std::size_t i = 1; i < headphoneNotes.size(); ++i) {
    Sprite* note = headphoneNotes[i];
    note->setLocalZOrder(L::kFlyingNotesZ);
    // Notes count from 1 and flights from 0: note 1 takes kNoteFlights[0]. A longer note list
    // needs a flight for each added note.
    const L::NoteFlight& flight = L::kNoteFlights[i - 1];
    note->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(flight.riseSeconds, f_.point(flight.top.x, flight.top.y)),
        MoveTo::create(flight.returnSeconds, f_.point(L::kNotesAt.x, L::kNotesAt.y)), nullptr)));
  }
  strip.ProgressBarDisplay(0, kHeadphones);
  strip.stripBar->runAction(ProgressFromTo::create(L::kHeadphoneSeconds, 0, 100));
  // Fires after the same time the bar takes to fill, and hadPhoneStop is what ends the endless
  // sway and note flights.
  scheduleOnce([this](float) { hadPhoneStop(); }, L::kHeadphoneSeconds, kHeadphoneStopKey);
}

void CareView::hadPhoneStop() {
  // The pick paused the music whatever the setting; it comes back only while music is 1.
  if (music == 1) audio()->resumeBackgroundMusic();
  audio()->stopEffect(headphoneTrackId);
  toolBusy = 0;
  headphone->setVisible(false);
  for (std::size_t i = 1; i < headphoneNotes.size(); ++i) {
    headphoneNotes[i]->setVisible(false);
    headphoneNotes[i]->stopAllActions();
  }
  // The head stops swaying upright.
  for (Node* layer : {static_cast<Node*>(monkey.headLayer), static_cast<Node*>(monkey.faceLayer)}) {
    layer->stopAllActions();
    layer->setRotation(0);
  }
}

void CareView::openFoodPanel() {
  audio()->stopAllEffects();
  audio()->playEffect(L::kFoodPanelSound);
  // 1 means the panel waits for a choice and 2 that a food is taken; panelTouchesBegan hands out
  // food only at 1.
  toolBusy = 1;
  unpickTool();
  column.slideOut(true, true);
  slidePanel(foodPanel, true);
  foodPanelOpen = 1;
}

// Handles a touch for whichever panel is open, using the touchPoint set by onTouchesBegan. Returns
// false when a locked brush or food sent the player to the shop, which skips the rest of the
// checks, close buttons included.
bool CareView::panelTouchesBegan() {
  auto hit = [this](const Node* node) { return node->getBoundingBox().containsPoint(touchPoint); };
  if (colourPanelOpen == 1) {
    for (int i = 1; i <= 6; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (hit(paintBrushes[k])) {
        click();
        if (i >= L::kFirstLockedBrush && !QORCoinInapp::IsCoinInapp(L::kBrushLockTool)) {
          frame.openToolShop();
          return false;
        }
        paintColour = L::kBrushColours[k - 1];
      }
      // There are six brushes but five nails, so index 6 has no target. The colour goes to the
      // close-up nail and to the same nail on both legs, whose arrays count from 0.
      if (i != 6 && hit(paintTargets[k])) {
        click();
        closeUpNails[k]->setColor(paintColour);
        monkey.legNailsL[k - 1]->setColor(paintColour);
        monkey.legNailsR[k - 1]->setColor(paintColour);
      }
    }
  }
  if (colourPanelOpen == 1 && hit(colourCloseButton)) {
    click();
    toolBusy = 0;
    column.slideOut(false, false);
    column.setScrollTouch(true);
    slidePanel(colourPanel, false);
    zoomCloseUp(nailCloseUp, 0.0f, L::kCloseUpOpenSeconds);
    colourPanelOpen = 0;
  }
  if (foodPanelOpen == 1 && toolBusy == 1) {
    for (int i = 1; i <= 6; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!hit(foodButtons[k])) continue;
      click();
      if (i >= L::kFirstLockedFood && !QORCoinInapp::IsCoinInapp(L::kFoodLockTool)) {
        frame.openToolShop();
        return false;
      }
      toolBusy = 2;
      foodButtons[k]->setScale(0);
      // Food 3 gives 13 - 1 + 3 = 15, the carrot; dragFood turns 15 back into 3.
      toolState = kFirstFood - 1 + i;
      strip.ProgressBarDisplay(0, toolState);
      if (const char* sound = L::kFoods[k - 1].pickSound) {
        audio()->stopAllEffects();
        audio()->playEffect(sound);
      }
    }
  }
  if (foodPanelOpen == 1 && hit(foodCloseButton)) {
    click();
    // A reset still pending would fire after the panel has shut and set toolBusy to 1, leaving the
    // column blocked. resateFruit is called directly instead, and toolBusy is cleared after it
    // because it sets 1.
    unschedule(kResetKey);
    resateFruit();
    toolBusy = 0;
    strip.ProgressBarHide();
    column.slideOut(false, true);
    slidePanel(foodPanel, false);
    foodPanelOpen = 0;
  }
  return true;
}

void CareView::dragFood() {
  // Runs on every move while the panel is open, so it must ignore moves with no food in hand,
  // including those after a bite.
  if (toolState < kFirstFood || toolState > kLastFood) return;
  const int i = toolState - kFirstFood + 1;
  const L::Food& food = L::kFoods[static_cast<std::size_t>(i - 1)];
  Sprite* item = foodItems[static_cast<std::size_t>(i)];
  item->setPosition(touchPoint);
  if (!item->getBoundingBox().intersectsRect(mouthTarget->getBoundingBox())) return;

  audio()->playEffect(L::kBiteSound);
  if (i == L::kMilk) monkey.mouth->setTexture(L::kOpenMouth);
  item->setPosition(f_.point(food.bitePlace.x, food.bitePlace.y));
  if (i != L::kMilk) monkey.EatingExpression();
  // Ends the drag so that further moves neither shift the food nor bite again; toolBusy stays 2
  // until the reset.
  toolState = kNoTool;
  std::vector<std::string> frames;
  for (const char* frame : food.frames) {
    if (frame) frames.emplace_back(frame);
  }
  item->runAction(Animate::create(Animation::createWithFileNames(frames, L::kBiteFrameSeconds)));
  if (food.turns) item->setRotation(food.biteRotation);
  if (food.rises) {
    // Both heights are measured from the bite place, as MoveTo takes absolute targets: in design
    // units, a place at y 200 with a step of 10 gives 210, then 220.
    const Vec2 first = f_.point(food.bitePlace.x, food.bitePlace.y + L::kRiseStep);
    const Vec2 second = f_.point(food.bitePlace.x, food.bitePlace.y + 2 * L::kRiseStep);
    item->runAction(Sequence::create(DelayTime::create(L::kRiseWaitSeconds),
                                     MoveTo::create(L::kRiseMoveSeconds, first),
                                     DelayTime::create(L::kRiseWaitSeconds),
                                     MoveTo::create(L::kRiseMoveSeconds, second), nullptr));
  }
  strip.stripBar->runAction(ProgressFromTo::create(L::kBiteBarSeconds, 0, 100));
  scheduleOnce([this](float) { resateFruit(); }, L::kFoodResetDelay, kResetKey);
}

void CareView::resateFruit() {
  strip.ProgressBarHide();
  // Back to waiting for a choice, as the panel is still open on the timed path; the close button
  // overrides this with 0.
  toolBusy = 1;
  monkey.mouth->setTexture(L::kRestMouth);
  for (int i = 1; i <= 6; ++i) {
    const auto k = static_cast<std::size_t>(i);
    foodButtons[k]->setScale(f_.sx, f_.sy);
    // A bite still animating stops, so the food comes back whole and upright.
    foodItems[k]->stopAllActions();
    foodItems[k]->setPosition(L::kParked);
    foodItems[k]->setRotation(L::kFoods[k - 1].restRotation);
    foodItems[k]->setTexture(L::kFoods[k - 1].frames[0]);
    toolState = kNoTool;
  }
}
