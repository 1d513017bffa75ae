// The washing steps of the care screen's touch moved: the rinse shower, the vacuum, the dust
// shower, the tooth brush, the shampoo and the sponge, and the wash reset they share.
#include <algorithm>
#include <cstdio>
#include <string>

#include "activity/care/CareView.h"
#include "core/Globals.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Layer.h"
#include "stagekit/Log.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = CareLayout;
namespace W = CareLayout::Washing;

namespace {
constexpr const char* kTag = "CareView";

AudioEngine* audio() {
  return AudioEngine::getInstance();
}
}  // namespace

// Goes through the parent because a node's position is stored in its parent's space. The target
// must therefore already be attached to a parent.
Vec2 CareView::worldPoint(const Node* target) {
  return target->getParent()->convertToWorldSpace(target->getPosition());
}

// Tests one point only, the target's position, so a stain whose edge is under the tool but whose
// position is outside the box doesn't count. The target's size and scale play no part.
bool CareView::holds(const Node* area, const Node* target) {
  return area->getBoundingBox().containsPoint(worldPoint(target));
}

// Builds a square centred on the target's world point and tests that for overlap, which is more
// forgiving than holds(). The side is fixed and the target's own size and scale are ignored. The
// axes scale separately: with a side of 40, sx 2 and sy 1, the area is 80 wide and 40 high,
// starting 40 left of and 20 below the point.
bool CareView::meetsSquare(const Node* area, const Node* target) const {
  const Vec2 p = worldPoint(target);
  const float half = L::kSquareSide / 2;
  const Rect square(p.x - half * f_.sx, p.y - half * f_.sy, L::kSquareSide * f_.sx,
                    L::kSquareSide * f_.sy);
  return area->getBoundingBox().intersectsRect(square);
}

// Compares the two boxes as they are, with no conversion, so both nodes have to live in the same
// coordinate space.
bool CareView::meetsBox(const Node* area, const Node* target) {
  return area->getBoundingBox().intersectsRect(target->getBoundingBox());
}

void CareView::hideStripSoon() {
  strip.ProgressBarHideAfter(L::kStripHideDelay);
}

// Only the offset is scaled, since touchPoint is already in the layer's coordinates. An offset of
// (10, -5) with both scales at 2 puts the node 20 to the right of the finger and 10 below it.
void CareView::placeAt(Node* node, Vec2 offset) {
  node->setPosition(touchPoint + Vec2(offset.x * f_.sx, offset.y * f_.sy));
}

// Runs one step of the tool in hand. The finish methods set toolState to kNoTool, so once a tool
// has finished, further calls fall to the default and do nothing until another tool is taken.
void CareView::workTool() {
  switch (toolState) {
    case kRinseShower:
      rinseStep();
      break;
    case kVacuum:
      vacuumStep();
      break;
    case kDustShower:
      dustStep();
      break;
    case kToothBrush:
      brushStep();
      break;
    case kShampoo:
      shampooStep();
      break;
    case kSponge:
      spongeStep();
      break;
    case kTowel:
      towelStep();
      break;
    case kHairDryer:
      dryerStep();
      break;
    case kComb:
      combStep();
      break;
    case kNailCutter:
      cutterStep();
      break;
    case kThornPlucker:
      pluckerStep();
      break;
    default:
      break;
  }
}

// The actions are stopped before the opacity is set; a fade still running would otherwise go on
// changing the opacity after the reset.
void CareView::resetFades(Sprite* sprite, uint8_t opacity, int tag) {
  sprite->stopAllActions();
  sprite->setOpacity(opacity);
  sprite->setTag(tag);
}

// Lather sprite 1 speaks for the whole lather, because setLather gives them all one opacity. Entry
// 0 of these lists isn't used, so a start of 0 or below is raised to 1 before the cast to an
// unsigned type. A start past the end leaves just the lather test.
bool CareView::somethingToRinse(int fromBubble) const {
  if (lather[1]->getOpacity() != 0) return true;
  for (std::size_t k = static_cast<std::size_t>(std::max(fromBubble, 1)); k < spongeBubbles.size();
       ++k) {
    if (spongeBubbles[k]->getTag() == kStainTreated) return true;
  }
  return false;
}

// Throws away a wash in progress: foam, drops, lather, the rinse offer and the counters. The
// vacuum, dust shower and tooth brush steps call it each time they run, so using one of those
// tools means shampoo and sponge start again.
void CareView::remveBubalsSpong() {
  for (std::size_t k = 1; k < spongeBubbles.size(); ++k) {
    // The untreated tag is what lets spongeStep foam this bubble again.
    resetFades(spongeBubbles[k], 0, kStainUntreated);
    resetFades(waterDrops[k], 0, 0);
  }
  shampooDone = 0;
  for (std::size_t i = 1; i < lather.size(); ++i) lather[i]->setOpacity(0);
  withdrawRinseOffer();
  spongeHits = 0;
  spongeDone = 0;
  dropCount = 0;
  towelDone = 0;
}

// The shower dummy and particle are parked too, and the dust shower uses the same two nodes. A
// step that needs them has to place them after this call.
void CareView::withdrawRinseOffer() {
  strip.parkHand(2);
  for (Node* node : {static_cast<Node*>(rinseShower), static_cast<Node*>(showerDummy),
                     static_cast<Node*>(showerParticle)}) {
    node->setPosition(L::kParked);
  }
}

void CareView::offerRinse() {
  Sprite* hand = strip.hintHands[1];
  // Whatever the hand was still running is stopped first, so that it can't carry the hand away
  // from the position set next.
  hand->stopAllActions();
  hand->setPosition(f_.point(W::kRinseHintAt.x, W::kRinseHintAt.y));
  strip.indication();
  rinseShower->setPosition(f_.point(W::kRinseOfferAt.x, W::kRinseOfferAt.y));
}

// Takes an int so that callers can add or subtract a step without wrapping a byte. With a step of
// 20, 250 becomes 270 and is held at 255, and 10 becomes -10 and is held at 0. The clamp is also
// what makes the exact tests for 255 and 0 elsewhere reachable.
void CareView::setLather(int opacity) {
  const int clamped = std::clamp(opacity, 0, 255);
  for (std::size_t i = 1; i < lather.size(); ++i)
    lather[i]->setOpacity(static_cast<uint8_t>(clamped));
}

// --- Rinse shower -----------------------------------------------------------------------------

void CareView::rinseStep() {
  desableTool();
  toolBusy = 1;
  dragSound(W::kShowerSound, W::kShowerSoundSeconds);
  // Left of this limit the shower keeps its last x and follows the finger only up and down. The
  // particle and dummy get the same treatment, so the three stay together.
  if (touchPoint.x > W::kRinseFollowMinX * f_.sx) {
    rinseShower->setPosition(touchPoint);
    placeAt(showerParticle, W::kShowerParticleOffset);
    placeAt(showerDummy, W::kShowerDummyOffset);
  } else {
    rinseShower->setPositionY(touchPoint.y);
    showerParticle->setPositionY(touchPoint.y + W::kShowerParticleOffset.y * f_.sy);
    showerDummy->setPositionY(touchPoint.y + W::kShowerDummyOffset.y * f_.sy);
  }
  rinseLather();
  for (std::size_t k = 1; k < spongeBubbles.size(); ++k) {
    Sprite* bubble = spongeBubbles[k];
    // Only foamed bubbles count. The tag is turned back before the fade starts, so a bubble still
    // fading out under the shower on the next move isn't counted twice.
    if (!meetsBox(showerDummy, bubble) || bubble->getTag() != kStainTreated) continue;
    bubble->setTag(kStainUntreated);
    bubble->runAction(FadeOut::create(W::kBubbleRinseSeconds));
    waterDrops[k]->runAction(FadeIn::create(W::kDropFadeInSeconds));
    rinseProgress = strip.ProgressBarIncreement2(W::kRinseBubbleStep);
    waterDrops[k]->setTag(kStainUntreated);
    ++dropCount;
  }
  // rinseProgress can stay above 99 after the last bubble, so rinseDone is what keeps the finish
  // from running again.
  if (rinseProgress > 99 && rinseDone == 0) finishRinse();
}

void CareView::rinseLather() {
  // Once the lather is at 0 the method stops here, so holding the shower over clean hair adds no
  // more progress.
  if (lather[1]->getOpacity() == 0) return;
  // Touching any one of the first three lather sprites is enough, and the whole lather then fades
  // by one step, wherever the shower is.
  if (!meetsSquare(showerDummy, lather[1]) && !meetsSquare(showerDummy, lather[2]) &&
      !meetsSquare(showerDummy, lather[3])) {
    return;
  }
  setLather(lather[1]->getOpacity() - W::kLatherStep);
  rinseProgress = strip.ProgressBarIncreement2(W::kRinseLatherStep);
  SK_LOGD(kTag, "ShowerProgress2= %d", rinseProgress);
}

void CareView::finishRinse() {
  isShowerIsOn = 0;
  startFaceSound();
  // The two sounds are stopped by id, which leaves other effects playing, unlike the shampoo and
  // sponge finishes, which stop all of them.
  audio()->stopEffect(toolSoundId);
  audio()->stopEffect(showerLoopId);
  for (Node* node : {static_cast<Node*>(rinseShower), static_cast<Node*>(showerDummy),
                     static_cast<Node*>(showerParticle)}) {
    node->setPosition(L::kParked);
  }
  rinseDone = 1;
  showPartical();
  toolState = kNoTool;
  toolBusy = 0;
  hideStripSoon();
}

// --- Vacuum -----------------------------------------------------------------------------------

void CareView::vacuumStep() {
  dragSound(W::kVacuumSound, W::kVacuumSoundSeconds);
  remveBubalsSpong();
  desableTool();
  toolBusy = 1;
  // The icon is hidden while the tool itself is under the finger; finishVacuum shows it again.
  column.toolIcons[kVacuum]->setVisible(false);
  placeAt(vacuum, W::kVacuumOffset);
  placeAt(vacuumDummy, W::kVacuumDummyOffset);
  // The hop stops for good, and a hop under way stops with it: the monkey rests at the origin.
  monkey.unschedule(&CharacterRig::jumpMonkey);
  monkey.rigRoot->stopAllActions();
  monkey.rigRoot->setPosition(Vec2::ZERO);
  for (std::size_t k = 1; k < mudStains.size(); ++k) {
    Sprite* stain = mudStains[k];
    // The tag is changed on the first hit, so each mud stain adds kMudStep once, however long the
    // vacuum stays over it.
    if (!holds(vacuumDummy, stain) || stain->getTag() != kStainUntreated) continue;
    stain->setTag(kStainTreated);
    stain->setScale(0);
    // The working picture stays on after the first hit, until finishVacuum puts the idle one back.
    vacuum->setTexture(W::kVacuumWorking);
    mudProgress = strip.ProgressBarIncreement(W::kMudStep);
    monkey.HappyExpression();
  }
  SK_LOGD(kTag, "%d", mudProgress);
  if (mudProgress > 99 && mudDone == 0) finishVacuum();
}

void CareView::finishVacuum() {
  mud_var = 1;
  showPartical();
  mudDone = 1;
  column.toolIcons[kVacuum]->setVisible(true);
  vacuum->setPosition(L::kParked);
  vacuumDummy->setPosition(L::kParked);
  vacuum->setTexture(L::kVacuum.picture);
  toolState = kNoTool;
  toolBusy = 0;
  hideStripSoon();
}

// --- Dust shower ------------------------------------------------------------------------------

void CareView::dustStep() {
  dragSound(W::kShowerSound, W::kShowerSoundSeconds);
  // Has to come before the placing below: the reset parks the shower particle and dummy, and
  // running it later would leave the dummy away from the finger, where it meets no stain.
  remveBubalsSpong();
  desableTool();
  toolBusy = 1;
  column.toolIcons[kDustShower]->setVisible(false);
  dustShower->setPosition(touchPoint);
  placeAt(showerParticle, W::kShowerParticleOffset);
  placeAt(showerDummy, W::kShowerDummyOffset);
  for (std::size_t k = 1; k < dustStains.size(); ++k) {
    Sprite* stain = dustStains[k];
    if (!meetsSquare(showerDummy, stain) || stain->getTag() != kStainUntreated) continue;
    dissolveDust(stain);
    dustProgress = strip.ProgressBarIncreement(W::kDustStep);
  }
  SK_LOGD(kTag, "%d", dustProgress);
  if (dustProgress > 99 && dustDone == 0) finishDust();
}

void CareView::dissolveDust(Sprite* stain) {
  monkey.HappyExpression();
  // A third tag, neither untreated nor treated, marks the stain at once, so the moves that follow
  // pass over it while its animation still runs.
  stain->setTag(kStainDissolving);
  std::vector<std::string> frames;
  for (int n : W::kDustFrames) {
    char name[32];
    // The write is bounded by the buffer: a name of more than 31 characters would be cut short and
    // no longer match its picture.
    std::snprintf(name, sizeof name, W::kDustFrameFormat, n);
    frames.emplace_back(name);
  }
  dustAnimation = Animate::create(Animation::createWithFileNames(frames, W::kDustFrameSeconds));
  // The frames play to the end before the shrink starts; at scale 0 the stain is no longer
  // visible. The nullptr closes the argument list.
  stain->runAction(Sequence::create(static_cast<FiniteTimeAction*>(dustAnimation.get()),
                                    ScaleTo::create(W::kDustShrinkSeconds, 0.0f), nullptr));
}

void CareView::finishDust() {
  dust_var = 1;
  isShowerIsOn = 0;
  audio()->stopEffect(toolSoundId);
  audio()->stopEffect(showerLoopId);
  for (Node* node : {static_cast<Node*>(dustShower), static_cast<Node*>(showerParticle),
                     static_cast<Node*>(showerDummy)}) {
    node->setPosition(L::kParked);
  }
  column.toolIcons[kDustShower]->setVisible(true);
  dustDone = 1;
  showPartical();
  toolState = kNoTool;
  toolBusy = 0;
  hideStripSoon();
}

// --- Tooth brush ------------------------------------------------------------------------------

void CareView::brushStep() {
  remveBubalsSpong();
  toolBusy = 1;
  column.toolIcons[kToothBrush]->setVisible(false);
  placeAt(toothBrush, W::kBrushOffset);
  placeAt(brushDummy, W::kBrushDummyOffset);
  desableTool();
  // Comes after the placing, so the brush still follows the finger when the teeth are already
  // white, but it no longer opens the close-up or earns progress. It also guards the finish, which
  // has no done test of its own.
  if (brushDone == 1 || teeth_var == 1) return;
  if (meetsBox(brushDummy, monkey.mouth)) {
    zoomCloseUp(teethCloseUp, 1.0f, 0);
    teethCloseUpOpen = 1;
  }
  // Only a scale of exactly 1 counts as open, so bubbles can't be worked while the close-up is
  // part of the way through a zoom.
  const bool open = teethCloseUp->getScaleX() == 1.0f;
  for (std::size_t k = 1; k < teethBubbles.size(); ++k) {
    Sprite* bubble = teethBubbles[k];
    if (!open || !meetsBox(brushDummy, bubble) || bubble->getTag() != kStainUntreated) continue;
    placeAt(brushParticle, W::kBrushParticleOffset);
    bubble->setTag(kStainTreated);
    bubble->runAction(FadeIn::create(W::kFoamFadeInSeconds));
    brushProgress = strip.ProgressBarIncreement(W::kTeethStep);
  }
  // The teeth area is given in design units and scaled here by hand, because it is a plain
  // rectangle and not a node.
  const Rect teeth(W::kTeethArea.origin.x * f_.sx, W::kTeethArea.origin.y * f_.sy,
                   W::kTeethArea.size.width * f_.sx, W::kTeethArea.size.height * f_.sy);
  if (toolSoundStarted == 0 && open && brushDummy->getBoundingBox().intersectsRect(teeth)) {
    dragSound(W::kBrushSound, W::kBrushSoundSeconds);
  }
  if (brushProgress > 99) finishBrush();
}

void CareView::finishBrush() {
  // The foam still fading in would come back on the white teeth.
  for (std::size_t k = 1; k < teethBubbles.size(); ++k) {
    // Passes the bubble's own tag back in, so only the fade and the opacity are reset and the
    // bubble stays marked as treated.
    resetFades(teethBubbles[k], 0, teethBubbles[k]->getTag());
  }
  for (std::size_t k = 1; k < teethDirt1.size(); ++k) teethDirt1[k]->setPosition(L::kParked);
  for (std::size_t k = 1; k < teethDirt2.size(); ++k) teethDirt2[k]->setPosition(L::kParked);
  teethPicture->setTexture(W::kWhiteTeeth);
  teeth_var = 1;
  zoomCloseUp(teethCloseUp, 0.0f, W::kCloseUpShutSeconds, true);
  for (Node* node : {static_cast<Node*>(brushParticle), static_cast<Node*>(toothBrush),
                     static_cast<Node*>(brushDummy)}) {
    node->setPosition(L::kParked);
  }
  column.toolIcons[kToothBrush]->setVisible(true);
  teethCloseUpOpen = 0;
  brushDone = 1;
  toolState = kNoTool;
  toolBusy = 0;
  // The celebration comes a second late; the column is free now, and the auto-complete button
  // sinks with the finish, so no walk can start without a tool in use.
  enableTool();
  scheduleOnce(
      [this](float) {
        // By then another tool may be in use: its dimmed column and raised button stay.
        strip.showPartical(toolState, monkey, [this] {
          if (toolBusy == 0) enableTool();
        });
      },
      W::kBrushCelebrationDelay, "showPartical");
  hideStripSoon();
}

// --- Shampoo ----------------------------------------------------------------------------------

void CareView::shampooStep() {
  // Clears just the sponge's foam and the rinse offer. The full wash reset can't be used here,
  // since it zeroes the lather that this step builds up from one move to the next.
  spongeHits = 0;
  spongeDone = 0;
  for (std::size_t k = 1; k < spongeBubbles.size(); ++k) {
    resetFades(spongeBubbles[k], 0, kStainUntreated);
  }
  withdrawRinseOffer();
  desableTool();
  toolBusy = 1;
  column.toolIcons[kShampoo]->setVisible(false);
  placeAt(shampooBottle, W::kBottleOffset);
  placeAt(shampooDummy, W::kBottleDummyOffset);
  placeAt(shampooDrop, W::kDropOffset);
  if (holds(shampooDummy, lather[1])) {
    monkey.SadExpression();
    shampooDrop->runAction(ScaleTo::create(W::kDropGrowSeconds, f_.s));
    strip.parkHand(1);
    // At full lather the sound and the progress stop, though the bottle still follows the finger.
    if (lather[1]->getOpacity() != 255) {
      dragSound(W::kShampooSound, W::kShampooSoundSeconds);
      setLather(lather[1]->getOpacity() + W::kLatherStep);
      shampooProgress = strip.ProgressBarIncreement2(W::kShampooStep);
    }
  }
  // The finish depends on the lather's opacity and not on shampooProgress. shampooDone keeps it to
  // one run per lathering; the wash reset clears it.
  if (lather[1]->getOpacity() == 255 && shampooDone == 0) finishShampoo();
}

void CareView::finishShampoo() {
  audio()->stopAllEffects();
  shampooDone = 1;
  showPartical();
  column.toolIcons[kShampoo]->setVisible(true);
  shampooBottle->setPosition(L::kParked);
  shampooDummy->setPosition(L::kParked);
  // The drop isn't parked like the bottle; it is moved behind siblings that have a higher z.
  shampooDrop->setLocalZOrder(-1);
  toolState = kNoTool;
  toolBusy = 0;
  offerRinse();
  hideStripSoon();
}

// --- Sponge -----------------------------------------------------------------------------------

void CareView::spongeStep() {
  toolBusy = 1;
  desableTool();
  column.toolIcons[kSponge]->setVisible(false);
  sponge->setPosition(touchPoint);
  dragSound(W::kSpongeSound, W::kSpongeSoundSeconds);
  for (std::size_t k = 1; k < spongeBubbles.size(); ++k) {
    Sprite* bubble = spongeBubbles[k];
    // Nothing is reset in this step, so lather from the shampoo stays and can be rinsed off
    // together with the foam.
    if (!meetsBox(sponge, bubble) || bubble->getTag() != kStainUntreated) continue;
    monkey.SadExpression();
    bubble->setTag(kStainTreated);
    bubble->runAction(FadeIn::create(W::kFoamFadeInSeconds));
    ++spongeHits;
    spongeProgress = strip.ProgressBarIncreement2(W::kSpongeStep);
  }
  // The resets zero spongeHits but not spongeProgress, which may still hold an old value above 99.
  // The count makes sure that 20 bubbles have been foamed since the last reset.
  if (spongeProgress > 99 && spongeDone == 0 && spongeHits > 19) finishSponge();
}

void CareView::finishSponge() {
  audio()->stopAllEffects();
  spongeDone = 1;
  showPartical();
  column.toolIcons[kSponge]->setVisible(true);
  sponge->setPosition(L::kParked);
  toolState = kNoTool;
  toolBusy = 0;
  // Foam is left on the monkey at this point, so the rinse shower is set out as the next step,
  // just as after the shampoo.
  offerRinse();
  hideStripSoon();
}
