// The grooming steps of the care screen's touch moved: the towel, the hair dryer, the comb,
// the nail cutter with its file, and the thorn plucker.
#include <algorithm>
#include <cstdio>
#include <string>

#include "activity/care/CareView.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Layer.h"
#include "stagekit/Random.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = CareLayout;
namespace G = CareLayout::Grooming;

namespace {
AudioEngine* audio() {
  return AudioEngine::getInstance();
}
}  // namespace

// Shared ending for the towel, dryer, comb and plucker; icon is a CareToolId used as an index into
// toolIcons. Clearing toolState keeps putBackTools from returning the tool a second time, and
// clearing toolBusy lets onTouchesBegan accept a new pick.
void CareView::finishGrooming(int icon, Node* tool, Node* area) {
  column.toolIcons[static_cast<std::size_t>(icon)]->setVisible(true);
  tool->setPosition(L::kParked);
  area->setPosition(L::kParked);
  toolState = kNoTool;
  toolBusy = 0;
  hideStripSoon();
}

// --- Towel ------------------------------------------------------------------------------------

void CareView::towelStep() {
  dragSound(G::kTowelSound, G::kTowelSoundSeconds);
  toolBusy = 1;
  desableTool();
  column.toolIcons[kTowel]->setVisible(false);
  towel->setPosition(touchPoint);
  towelDummy->setPosition(touchPoint);
  for (std::size_t k = 1; k < waterDrops.size(); ++k) {
    Sprite* drop = waterDrops[k];
    // The tag makes a drop count once, however long the towel stays on it. Two fresh drops under
    // the towel in one move add two steps.
    if (!meetsBox(towelDummy, drop) || drop->getTag() != kStainUntreated) continue;
    dryDrop(drop);
    towelProgress = strip.ProgressBarIncreement2(G::kTowelStep);
  }
  if (towelProgress > 99 && towelDone == 0) {
    towelDone = 1;
    showPartical();
    finishGrooming(kTowel, towel, towelDummy);
  }
}

void CareView::dryDrop(Sprite* drop) {
  monkey.WeiredExpression();
  drop->setTag(kStainTreated);
  // A drop the rinse still fades in would come back after the towel took it.
  drop->stopAllActions();
  drop->runAction(FadeOut::create(0));
  // pickFromSlot refuses the towel at 19 drops or fewer: with 20 drops, the first one dried leaves
  // 19, so the towel can't be picked again until the count goes back up.
  --dropCount;
}

// --- Hair dryer -------------------------------------------------------------------------------

void CareView::dryerStep() {
  remveBubalsSpong();
  desableTool();
  toolBusy = 1;
  column.toolIcons[kHairDryer]->setVisible(false);
  hairDryer->setPosition(touchPoint);
  placeAt(dryerBlow, G::kBlowOffset);
  for (std::size_t k = 1; k < hairTufts.size(); ++k) {
    Sprite* tuft = hairTufts[k];
    if (!holds(dryerBlow, tuft)) continue;
    monkey.ConfusedExpression();
    tuft->runAction(Sequence::create(RotateTo::create(G::kWiggleSeconds, -G::kWiggleDegrees),
                                     RotateTo::create(G::kWiggleSeconds, G::kWiggleDegrees),
                                     nullptr));
  }
  // Stands outside the loop, so a move adds a step whether or not a tuft is in the blow; the loop
  // only drives the wiggle and the face.
  dryerProgress = strip.ProgressBarIncreement2(G::kDryerStep);
  // Needs the strip to return exactly 100, so a new kDryerStep must still land on that value. If a
  // finished dryer is picked again, dryerDone skips this ending and putBackTools returns it.
  if (dryerProgress == 100 && dryerDone == 0) {
    audio()->stopEffect(dryerSoundId);
    dryerDone = 1;
    showPartical();
    finishGrooming(kHairDryer, hairDryer, dryerBlow);
  }
}

// --- Comb -------------------------------------------------------------------------------------

void CareView::combStep() {
  remveBubalsSpong();
  desableTool();
  toolBusy = 1;
  column.toolIcons[kComb]->setVisible(false);
  comb->setPosition(touchPoint);
  placeAt(combDummy, G::kCombDummyOffset);
  dragSound(G::kCombSound, G::kCombSoundSeconds);
  for (std::size_t k = 1; k < hairTufts.size(); ++k) {
    Sprite* tuft = hairTufts[k];
    if (!meetsSquare(combDummy, tuft) || tuft->getTag() != kStainUntreated) continue;
    combTuft(tuft);
    combProgress = strip.ProgressBarIncreement(G::kCombStep);
  }
  if (combProgress == 100 && combDone == 0) {
    combDone = 1;
    showPartical();
    finishGrooming(kComb, comb, combDummy);
  }
}

void CareView::combTuft(Sprite* tuft) {
  monkey.WeiredExpression();
  // Set before the shrink, because the tuft keeps some size until that ends and later moves over
  // it would count it again.
  tuft->setTag(kStainTreated);
  tuft->runAction(ScaleTo::create(G::kTuftShrinkSeconds, 0.0f));
}

// --- Nail cutter and file ---------------------------------------------------------------------

void CareView::cutterStep() {
  monkey.ConfusedExpression();
  remveBubalsSpong();
  desableTool();
  toolBusy = 1;
  column.toolIcons[kNailCutter]->setVisible(false);
  nailCutter->setPosition(touchPoint);
  placeAt(cutterDummy, G::kCutterDummyOffset);
  // A finished cutter still follows the finger but neither opens the close-up nor cuts; with
  // closeUpOpen at 0, putBackTools parks it when the touch ends.
  if (cutterDone == 1) return;
  if (meetsBox(cutterDummy, monkey.leftLeg)) {
    // Zero seconds makes zoomCloseUp set the scale at once, so the full-size test in the loop
    // below can pass in this same move. closeUpOpen then keeps putBackTools from taking the cutter
    // away between touches.
    zoomCloseUp(nailCloseUp, 1.0f, 0);
    closeUpOpen = 1;
  }
  for (int k = 1; k <= 5; ++k) {
    Sprite* nail = closeUpNails[static_cast<std::size_t>(k)];
    if (!meetsBox(cutterDummy, nail) || nail->getTag() != kStainUntreated ||
        nailCloseUp->getScaleX() != 1.0f) {
      continue;
    }
    cutNail(k);
    cutterProgress = strip.ProgressBarIncreement(G::kNailStep);
  }
  // fileNails raises cutterProgress itself, so the test after it can finish in the same move.
  // Before filing only cuts raise it, so the five together must pass kFileFrom.
  if (cutterProgress > G::kFileFrom) fileNails();
  if (cutterProgress > 99) finishCutter();
}

void CareView::cutNail(int k) {
  audio()->playEffect(G::kCutSound);
  Sprite* nail = closeUpNails[static_cast<std::size_t>(k)];
  nail->setTag(kStainTreated);
  char name[32];
  std::snprintf(name, sizeof name, G::kPerfectNailFormat, k);
  nail->setTexture(name);
  nailCutter->runAction(Animate::create(Animation::createWithFileNames(
      {G::kCutterFrames[0], G::kCutterFrames[1]}, G::kCutterFrameSeconds)));
  Sprite* clipping = nailClippings[static_cast<std::size_t>(k)];
  const Vec2 at = cutterDummy->getPosition();
  clipping->setPosition(at);
  // The clipping flies diagonally, then drops straight down to kClippingFall below its start. With
  // sample values, a start of (300, 400), a flight of 50, a fall of 200 and scale 1, it passes
  // (350, 450) and ends at (350, 200).
  const Vec2 away = at + Vec2(G::kClippingFlight * f_.sx, G::kClippingFlight * f_.sy);
  clipping->runAction(Sequence::create(
      MoveTo::create(G::kClippingStepSeconds, away),
      MoveTo::create(G::kClippingStepSeconds, Vec2(away.x, at.y - G::kClippingFall)), nullptr));
  const float angle = static_cast<float>(Random::getInstance()->next32() % 361);
  clipping->runAction(RotateTo::create(2 * G::kClippingStepSeconds, angle));
}

void CareView::fileNails() {
  nailCutter->setTexture(G::kFilePicture);
  dragSound(G::kFileSound, G::kFileSoundSeconds);
  // The shine brightens in steps and stays bright: it never wraps past full.
  if (nailShine->getOpacity() != 255) {
    // The sum is an int and is capped before the cast: 250 plus a step of 10 gives 260, stored as
    // 255, where a bare cast would give 4.
    nailShine->setOpacity(
        static_cast<uint8_t>(std::min(nailShine->getOpacity() + G::kShineStep, 255)));
  }
  cutterProgress = strip.ProgressBarIncreement(G::kFileStep);
}

// Does the work of finishGrooming and also shuts the close-up. cutterDone is set while the eased
// zoom still runs, so a later cutterStep returns before it could open the close-up again.
void CareView::finishCutter() {
  zoomCloseUp(nailCloseUp, 0.0f, G::kCloseUpShutSeconds, true);
  cutterDone = 1;
  closeUpOpen = 0;
  column.toolIcons[kNailCutter]->setVisible(true);
  nailCutter->setPosition(L::kParked);
  cutterDummy->setPosition(L::kParked);
  toolState = kNoTool;
  toolBusy = 0;
  showPartical();
  hideStripSoon();
}

// --- Thorn plucker ----------------------------------------------------------------------------

void CareView::pluckerStep() {
  remveBubalsSpong();
  desableTool();
  column.toolIcons[kThornPlucker]->setVisible(false);
  placeAt(plucker, G::kPluckerOffset);
  placeAt(pluckerDummy, G::kPluckerDummyOffset);
  toolBusy = 1;
  for (std::size_t k = 1; k < thorns.size(); ++k) {
    Sprite* thorn = thorns[k];
    // One thorn at a time: pullThorn sets thornCarried, so a second thorn under the plucker in the
    // same loop stays in place.
    if (!holds(pluckerDummy, thorn) || thorn->getTag() != kStainUntreated || thornCarried != 0) {
      continue;
    }
    pullThorn(thorn);
  }
  // Progress grows on the drop, not on the pull. A thorn stays carried when the finger lifts on
  // the way, as putBackTools leaves the plucker alone until progress passes 99.
  if (thornCarried == 1 && trayMeets(pluckerDummy)) dropThorn();
  if (pluckerProgress == 100 && pluckerDone == 0) {
    pluckerDone = 1;
    showPartical();
    thron_var = 1;
    finishGrooming(kThornPlucker, plucker, pluckerDummy);
  }
}

void CareView::pullThorn(Sprite* thorn) {
  audio()->playEffect(G::kPullSound);
  monkey.SadExpression();
  plucker->setTexture(G::kPluckerCarrying);
  thorn->setPosition(L::kParked);
  thorn->setTag(kStainTreated);
  thornCarried = 1;
  // The tray may still be sliding out after the last drop; two moves at once would pull it both
  // ways.
  thornTray->stopAllActions();
  thornTray->runAction(MoveTo::create(G::kTrayInSeconds, f_.point(L::kTrayAt.x, L::kTrayAt.y)));
}

// The drop square's top right corner is the tray's drop point, wherever the tray is.
bool CareView::trayMeets(const Node* area) const {
  const Vec2 p = worldPoint(trayDropPoint);
  const Rect square(p.x - G::kDropSquare * f_.sx, p.y - G::kDropSquare * f_.sy,
                    G::kDropSquare * f_.sx, G::kDropSquare * f_.sy);
  return area->getBoundingBox().intersectsRect(square);
}

void CareView::dropThorn() {
  monkey.HappyExpression();
  trayThorn->setVisible(true);
  trayThorn->runAction(
      Sequence::create(DelayTime::create(G::kTrayThornSeconds), Hide::create(), nullptr));
  thornTray->runAction(
      MoveTo::create(G::kTrayOutSeconds, f_.point(L::kTrayParkedAt.x, L::kTrayParkedAt.y)));
  plucker->setTexture(L::kPlucker.picture);
  thornCarried = 0;
  pluckerProgress = strip.ProgressBarIncreement(G::kThornStep);
}
