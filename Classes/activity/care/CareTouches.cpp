// The care screen's touch handlers: the conversion of every touch, the picks of the touch
// began and the put-backs of the touch ended; the working steps are in CareWashing.cpp and
// CareGrooming.cpp, the panels in CarePanels.cpp.
#include <string>

#include "activity/frame/ActivityGlobals.h"
#include "activity/care/CareView.h"
#include "core/Globals.h"
#include "menus/shared/CoinWallet.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = CareLayout;

namespace {
constexpr const char* kTag = "CareView";
constexpr const char* kClick = "setting button.mp3";
constexpr const char* kStartFaceSoundKey = "startFaceSound";

AudioEngine* audio() {
  return AudioEngine::getInstance();
}
void click() {
  audio()->playEffect(kClick);
}
void stopAll() {
  audio()->stopAllEffects();
}

void logTouch(const Vec2& p) {
  const std::string rule(44, '=');
  SK_LOGD(kTag, "%s", rule.c_str());
  SK_LOGD(kTag, " locationX=%2.0f", p.x);
  SK_LOGD(kTag, " locationY=%2.0f", p.y);
  SK_LOGD(kTag, "%s", rule.c_str());
}
}  // namespace

bool CareView::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  const Vec2 columnPoint = column.columnPoint(touch->getLocation());
  const int picked = toolState;

  if (rinseShower->getBoundingBox().containsPoint(touchPoint) && toolBusy == 0) pickRinse();
  if (column.slotHit(1, columnPoint) && toolBusy == 0) pickVacuum();
  for (int slot = 2; slot <= ToolColumn::kMaxSlots; ++slot) {
    if (!column.slotHit(slot, columnPoint) || toolBusy != 0) continue;
    if (!pickFromSlot(slot)) return true;
    break;
  }
  showerReplaced(picked);
  if (!panelTouchesBegan()) return true;
  return true;
}

void CareView::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  monkey.followTouch(touchPoint);
  workTool();
  if (foodPanelOpen == 1) dragFood();
}

void CareView::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  monkey.resetPupils();
  putBackTools();
  logTouch(touchPoint);
}

// --- Picks ------------------------------------------------------------------------------------

void CareView::stopLoops() {
  audio()->stopEffect(dryerSoundId);
  audio()->stopEffect(showerLoopId);
}

// A pick takes the place of a tool only while that tool has not moved yet (a moved tool keeps
// the column busy), so a shower replaced here went back unused and its loop is over: the back
// key must not play it again under the new tool.
void CareView::showerReplaced(int picked) {
  auto shower = [](int tool) { return tool == kDustShower || tool == kRinseShower; };
  if (shower(picked) && !shower(toolState)) isShowerIsOn = 0;
}

bool CareView::locked(int shopToolNumber) {
  if (QORCoinInapp::IsCoinInapp(shopToolNumber)) return false;
  frame.openToolShop();
  return true;
}

void CareView::handOver(int picked) {
  if (picked != kVacuum) showMarkers(mudMarkers.data(), 13, false);
  if (picked != kDustShower) showMarkers(dustMarkers.data(), 6, false);
  if (picked != kThornPlucker) showMarkers(thornMarkers.data(), 5, false);
  // Hand 1 points the shampoo at the head; it is the shampoo's alone.
  if (picked != kShampoo) strip.parkHand(1);
}

void CareView::unpickTool() {
  const int picked = toolState;
  toolState = kNoTool;
  showerReplaced(picked);
  strip.ProgressBarHide();
  handOver(kNoTool);
}

void CareView::pickRinse() {
  stopLoops();
  click();
  handOver(kRinseShower);
  toolState = kRinseShower;
  isShowerIsOn = 1;
  rinseProgress = 0;
  rinseDone = 0;
  strip.ProgressBarDisplay(0, 2);
  strip.parkHand(2);
}

void CareView::pickVacuum() {
  stopLoops();
  handOver(kVacuum);
  showMudIndication();
  stopAll();
  click();
  if (mud_var == 0) audio()->playEffect("Vaccum_working.mp3");
  toolState = kVacuum;
  strip.ProgressBarDisplay(mudProgress, 1);
}

bool CareView::pickFromSlot(int slot) {
  // The towel waits for the drops of a rinse; until then its slot takes nothing.
  if (slot == kTowel && dropCount <= 19) return true;
  stopLoops();
  switch (slot) {
    case kDustShower:
      isShowerIsOn = 1;
      showDustIndication();
      click();
      toolState = kDustShower;
      strip.ProgressBarDisplay(dustProgress, 2);
      break;
    case kToothBrush:
      stopAll();
      click();
      if (locked(1)) return false;
      if (teeth_var == 0) audio()->playEffect("Brush_Applying.mp3");
      toolState = kToothBrush;
      strip.ProgressBarDisplay(brushProgress, 3);
      break;
    case kShampoo:
      toolState = kShampoo;
      click();
      shampooProgress = 0;
      shampooDone = 0;
      strip.ProgressBarDisplay(0, 4);
      for (std::size_t i = 1; i < lather.size(); ++i) lather[i]->setOpacity(0);
      // The lather it clears may have been all the offered rinse had to wash.
      if (!somethingToRinse()) withdrawRinseOffer();
      // The hand may still bob from an earlier offer: it stops before it points at the head.
      strip.hintHands[0]->stopAllActions();
      strip.hintHands[0]->setPosition(f_.point(L::kShampooHintAt.x, L::kShampooHintAt.y));
      break;
    case kSponge:
      click();
      audio()->playEffect("Soap_applying.mp3");
      toolState = kSponge;
      remveBubalsSpong();
      spongeProgress = 0;
      strip.ProgressBarDisplay(0, 5);
      break;
    case kTowel:
      click();
      toolState = kTowel;
      for (std::size_t i = 1; i < spongeBubbles.size(); ++i) {
        resetFades(spongeBubbles[i], 0, kStainUntreated);
      }
      shampooDone = 0;
      for (std::size_t i = 1; i < lather.size(); ++i) lather[i]->setOpacity(0);
      strip.parkHand(2);
      for (Node* node : {static_cast<Node*>(rinseShower), static_cast<Node*>(showerDummy),
                         static_cast<Node*>(showerParticle)}) {
        node->setPosition(L::kParked);
      }
      spongeHits = 0;
      spongeDone = 0;
      towelDone = 0;
      towelProgress = 0;
      strip.ProgressBarDisplay(0, 6);
      break;
    case kHairDryer:
      click();
      if (locked(2)) return false;
      dryerSoundId = audio()->playEffect("Hair Dryer_working.mp3", true);
      toolState = kHairDryer;
      strip.ProgressBarDisplay(dryerProgress, 7);
      break;
    case kComb:
      stopAll();
      click();
      if (hairTufts[1]->getScaleX() != 0 || hairTufts[1]->getScaleY() != 0) {
        audio()->playEffect("Hair_comb_applying.mp3");
      }
      toolState = kComb;
      strip.ProgressBarDisplay(combProgress, 8);
      break;
    case kNailCutter:
      stopAll();
      click();
      if (locked(3)) return false;
      if (cutterDone == 0) audio()->playEffect("cuttin the nails.mp3");
      toolState = kNailCutter;
      strip.ProgressBarDisplay(cutterProgress, 9);
      break;
    case kThornPlucker:
      stopAll();
      click();
      if (thron_var == 0) audio()->playEffect("Twizzer.mp3");
      showThronIndication();
      toolState = kThornPlucker;
      strip.ProgressBarDisplay(pluckerProgress, 10);
      break;
    case kNailPaint:
      pickNailPaint();
      break;
    case kHeadphones:
      pickHeadphones();
      break;
    default:
      break;
  }
  handOver(toolState);
  return true;
}

// --- The drag sound ---------------------------------------------------------------------------

void CareView::dragSound(const char* sound, float delay) {
  if (toolSoundStarted != 0) return;
  toolSoundStarted = 1;
  if (music == 1) toolSoundId = audio()->playEffect(sound);
  // A slice is a fresh delay: the rinse finish and the dust put-back end a slice early and
  // leave its timer pending, whose old due time would otherwise hold the next slice.
  unschedule(kStartFaceSoundKey);
  scheduleOnce([this](float) { startFaceSound(); }, delay, kStartFaceSoundKey);
}

void CareView::startFaceSound() {
  audio()->stopEffect(toolSoundId);
  toolSoundStarted = 0;
}

// --- Put-backs --------------------------------------------------------------------------------

void CareView::putBack(int icon, std::initializer_list<Node*> parked) {
  stopAll();
  enableTool();
  if (icon != 0) column.toolIcons[static_cast<std::size_t>(icon)]->setVisible(true);
  for (Node* node : parked) node->setPosition(L::kParked);
  toolState = kNoTool;
  toolBusy = 0;
  strip.ProgressBarHide();
}

void CareView::putBackRinse() {
  isShowerIsOn = 0;
  startFaceSound();
  // The walk may still be carrying the shower and its water.
  rinseShower->stopAllActions();
  showerParticle->stopAllActions();
  putBack(0, {rinseShower, showerDummy, showerParticle});
}

void CareView::putBackTools() {
  // A rinse with nothing left to wash (its lather cleared by another pick) can never finish.
  if (toolState == kRinseShower && !somethingToRinse()) putBackRinse();
  if (toolState == kVacuum && mudProgress > 99) {
    vacuum->setTexture(L::kVacuum.picture);
    putBack(kVacuum, {vacuum, vacuumDummy});
  }
  if (toolState == kDustShower && dustProgress > 99) {
    isShowerIsOn = 0;
    startFaceSound();
    putBack(kDustShower, {dustShower, showerDummy, showerParticle});
  }
  if (toolState == kToothBrush && teethCloseUpOpen == 0) {
    putBack(kToothBrush, {toothBrush, brushDummy});
  }
  if (toolState == kShampoo && shampooProgress > 99) {
    strip.parkHand(1);
    putBack(kShampoo, {shampooBottle, shampooDummy});
  }
  if (toolState == kHairDryer && dryerProgress > 99) putBack(kHairDryer, {hairDryer, dryerBlow});
  if (toolState == kComb && combProgress > 99) putBack(kComb, {comb, combDummy});
  if (toolState == kNailCutter && closeUpOpen == 0) putBack(kNailCutter, {nailCutter, cutterDummy});
  if (toolState == kThornPlucker && pluckerProgress > 99) {
    putBack(kThornPlucker, {plucker, pluckerDummy});
  }
}
