// The stethoscope, the thermometer and the syringe: their drag blocks (one per toolState) and
// their put-away steps.
#include <cmath>

#include "activity/doctor/DoctoreView.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Menu.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = DoctorLayout;

namespace {

AudioEngine* audio() {
  return AudioEngine::getInstance();
}

// Compares the two boxes as they stand, with no conversion between coordinate spaces. The result
// is right only when both nodes' parents share one space, as the screen's own children do.
bool meets(const Node* a, const Node* b) {
  return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// `count` must be the true length of `names`, since the range is copied without an end marker; the
// callers pass std::size of the same array.
Animation* frames(const char* const* names, std::size_t count, float perFrame) {
  return Animation::createWithFileNames(std::vector<std::string>(names, names + count), perFrame);
}

}  // namespace

// --- Stethoscope ---------------------------------------------------------------------------

void DoctoreView::moveStethoscope() {
  // The head's hit box stays up and to the left of the finger. At scale 1 a finger at (723, 294)
  // puts it at (443, 428), the middle of the chest target, so the jump to the listening place
  // (740, 295) is small.
  stethoscopeHead->setPosition(touchPoint.x + L::kStethoscopeHeadOffset.x * f_.sx,
                               touchPoint.y + L::kStethoscopeHeadOffset.y * f_.sy);
  stethoscope->setPosition(touchPoint);
  strip.hintHands[0]->setVisible(true);
  if (!meets(chestTarget, stethoscopeHead)) return;

  // The id is kept because the loop has no end of its own; hideStethoscope needs it to stop the
  // sound.
  ecgSoundId = audio()->playEffect(L::kEcgLoop, true);
  monkey.NormalExpression();
  monkey.unschedule(&CharacterRig::jumpMonkey);
  strip.hintHands[0]->setVisible(false);
  // Takes later finger moves away from this block. If the state stayed at kStethoscopeDragged,
  // further moves over the chest would start more loops and put-away timers.
  toolState = kListening;
  ecgTrace->setVisible(true);
  stethoscope->setPosition(f_.point(L::kStethoscopeListening.x, L::kStethoscopeListening.y));
  const Vec2 rest{f_.sx, f_.sy};
  const Vec2 high{L::kPulseHigh * f_.sx, L::kPulseHigh * f_.sy};
  // hideStethoscope parks the stethoscope without stopping this pulse; if it still runs at the
  // next contact, pulse() adds no second one.
  pulse(stethoscope, high, rest, L::kPulseHalfSeconds);
  strip.stripBar->runAction(ProgressFromTo::create(L::kListeningSeconds, 0, 100));
  // The scales must be read before the pulses below start. A beat takes 2 s and the listening 5 s,
  // so the put-away comes two and a half beats in, near the 1.05 peak, and stopping the actions
  // alone would leave the monkey enlarged.
  bodyScaleAtContact = {monkey.body->getScaleX(), monkey.body->getScaleY()};
  headScaleAtContact = {monkey.headLayer->getScaleX(), monkey.headLayer->getScaleY()};
  faceScaleAtContact = {monkey.faceLayer->getScaleX(), monkey.faceLayer->getScaleY()};
  pulse(monkey.body, high, rest, L::kPulseHalfSeconds);
  pulse(monkey.headLayer, {L::kPulseHigh, L::kPulseHigh}, {1, 1}, L::kPulseHalfSeconds);
  pulse(monkey.faceLayer, {L::kPulseHigh, L::kPulseHigh}, {1, 1}, L::kPulseHalfSeconds);
  ecgTrace->runAction(RepeatForever::create(
      Animate::create(frames(L::kEcgFrames, std::size(L::kEcgFrames), L::kEcgFrameSeconds))));
  // The same 5 s as the bar's run from 0 to 100, so the bar is full when the tool goes away.
  scheduleOnce(SK_SCHEDULE_SELECTOR(DoctoreView::hideStethoscope), L::kListeningSeconds);
}

void DoctoreView::hideStethoscope(float) {
  audio()->stopEffect(ecgSoundId);
  sinkAutoComplete();
  stethoscope->setPosition(L::kParked);
  stethoscopeHead->setPosition(L::kParked);
  // The monkey stops pulsing at the size it had when the listening began.
  monkey.body->stopAllActions();
  monkey.headLayer->stopAllActions();
  monkey.faceLayer->stopAllActions();
  monkey.body->setScale(bodyScaleAtContact.x, bodyScaleAtContact.y);
  monkey.headLayer->setScale(headScaleAtContact.x, headScaleAtContact.y);
  monkey.faceLayer->setScale(faceScaleAtContact.x, faceScaleAtContact.y);
  // Hopping was unscheduled at the contact and comes back only after the scales are restored.
  monkey.schedule(&CharacterRig::jumpMonkey, L::kHopPeriod);
  ecgTrace->stopAllActions();
  ecgTrace->setVisible(false);
  toolBusy = 0;
  strip.ProgressBarHide();
  celebrate();
}

// --- Thermometer ---------------------------------------------------------------------------

void DoctoreView::moveThermometer() {
  // Hopping stops with the first drag move, not at the contact as for the stethoscope: the mouth
  // test below holds only while the rig rests.
  monkey.unschedule(&CharacterRig::jumpMonkey);
  thermometerTip->setPosition(touchPoint.x + L::kThermometerTipOffset.x * f_.sx,
                              touchPoint.y + L::kThermometerTipOffset.y * f_.sy);
  thermometer->setPosition(touchPoint);
  strip.hintHands[1]->setVisible(true);
  // The mouth's box is in its face layer's space, which is the screen's while the rig rests.
  if (!meets(thermometerTip, monkey.mouth)) return;

  strip.hintHands[1]->setVisible(false);
  audio()->playEffect(L::kThermometerWorking);
  thermometerSoundId = audio()->playEffect(L::kThermometerLoop, true);
  thermometer->setPosition(f_.point(L::kThermometerReading.x, L::kThermometerReading.y));
  // Ends the drag, so the contact work runs once, while toolBusy is left alone until
  // hideThermometer clears it 1.5 s later.
  toolState = kNoTool;
  Animation* scale =
      frames(L::kThermometerFrames, std::size(L::kThermometerFrames), L::kThermometerFrameSeconds);
  strip.stripBar->runAction(ProgressFromTo::create(L::kReadingSeconds, 0, 100));
  // Seven frames of 0.2 s take 1.4 s, so the scale reaches its last picture just before the 1.5 s
  // reading ends.
  thermometer->runAction(Animate::create(scale));
  monkey.mouth->setTexture(L::kMouthReading);
  scheduleOnce(SK_SCHEDULE_SELECTOR(DoctoreView::hideThermometer), L::kReadingSeconds);
}

void DoctoreView::hideThermometer(float) {
  audio()->stopEffect(thermometerSoundId);
  monkey.mouth->setTexture(L::kMouthRest);
  monkey.schedule(&CharacterRig::jumpMonkey, L::kHopPeriod);
  // Back to the lowest reading, since the animation has run up to the last picture.
  thermometer->setTexture(L::kThermometerFrames[0]);
  toolBusy = 0;
  thermometer->setPosition(L::kParked);
  thermometerTip->setPosition(L::kParked);
  strip.ProgressBarHide();
  celebrate();
}

// --- Syringe -------------------------------------------------------------------------------

void DoctoreView::moveSyringe() {
  monkey.unschedule(&CharacterRig::jumpMonkey);
  // Barrel and plunger share one position until the pushing starts; the medicine and the needle
  // box have offsets of their own.
  const Vec2 barrel{touchPoint.x + L::kSyringeBarrelOffset.x * f_.sx,
                    touchPoint.y + L::kSyringeBarrelOffset.y * f_.sy};
  syringeBarrel->setPosition(barrel);
  syringePlunger->setPosition(barrel);
  syringeMedicine->setPosition(touchPoint.x + L::kSyringeMedicineOffset.x * f_.sx,
                               touchPoint.y + L::kSyringeMedicineOffset.y * f_.sy);
  // The needle box runs 144 units above the finger. With the target at (305, 480) and scale 1, a
  // finger at (305, 336) is a direct hit; the barrel is then at height 436 and settles at 432.
  needleTip->setPosition(touchPoint.x + L::kNeedleTipOffset.x * f_.sx,
                         touchPoint.y + L::kNeedleTipOffset.y * f_.sy);
  if (!meets(needleTip, injectionTarget)) return;

  monkey.LeftEyeCloseExpression();
  monkey.scheduleOnce(&CharacterRig::SadExpression, L::kSadFaceDelay);
  needleTip->setPosition(L::kParked);
  const Vec2 in = f_.point(L::kSyringeBarrelIn.x, L::kSyringeBarrelIn.y);
  syringeBarrel->setPosition(in);
  syringePlunger->setPosition(in);
  syringeMedicine->setPosition(f_.point(L::kSyringeMedicineIn.x, L::kSyringeMedicineIn.y));
  // From here finger moves go to pushPlunger, and the syringe no longer follows the finger.
  toolState = kPlunger;
}

// Only an upward move inside the plunger's area counts; the area rises with the plunger, so
// the finger has to keep pushing up with it.
void DoctoreView::pushPlunger(const Vec2& previous) {
  if (!plungerArea->getBoundingBox().containsPoint(touchPoint)) return;
  if (!(touchPoint.y > previous.y)) return;

  monkey.LeftEyeCloseExpression();
  // Plunger and touch area must rise by the same amount, or the area would drift away from the
  // plunger it stands for.
  const float rise = L::kPlungerPush * f_.sy;
  syringePlunger->setPositionY(syringePlunger->getPositionY() + rise);
  plungerArea->setPositionY(plungerArea->getPositionY() + rise);
  strip.ProgressBarIncreement2(L::kPushPercent);
  // From a scale of 1 with SY 1, 18 counted moves leave 0.10 and the 19th leaves 0.05, below the
  // 0.07 limit. The limit itself is not multiplied by SY, so the number of moves varies with the
  // window.
  const double lowered = static_cast<double>(syringeMedicine->getScaleY()) -
                         static_cast<double>(L::kMedicinePerPush) * f_.sy;
  syringeMedicine->setScaleY(static_cast<float>(lowered));
  if (syringeMedicine->getScaleY() >= L::kMedicineEmpty) return;

  // In that example 19 moves of 5 percent make 95, so the bar is set to 100 outright.
  strip.ProgressBarDisplay(100, kSyringeDragged);
  // Removes the last sliver of medicine. hideInjection does not restore the scale, so the medicine
  // needs its scale set again before another injection.
  syringeMedicine->setScale(0);
  // Stops further moves from counting during the half second before the put-away, which would
  // otherwise be scheduled again.
  toolState = kNoTool;
  scheduleOnce(SK_SCHEDULE_SELECTOR(DoctoreView::hideInjection), L::kEmptySeconds);
}

void DoctoreView::hideInjection(float) {
  monkey.schedule(&CharacterRig::jumpMonkey, L::kHopPeriod);
  toolBusy = 0;
  syringeMedicine->setPosition(L::kParked);
  syringeBarrel->setPosition(L::kParked);
  syringePlunger->setPosition(L::kParked);
  injectionTarget->setPosition(L::kParked);
  needleTip->setPosition(L::kNeedleParked);
  strip.ProgressBarHide();
  celebrate();
}

// --- Shared --------------------------------------------------------------------------------

void DoctoreView::pulse(Node* node, Vec2 first, Vec2 second, float half) {
  // While a tagged pulse runs, a new call is ignored even if its scales or timing differ. To
  // change a pulse, stop the running one first.
  if (node->getActionByTag(L::kPulseActionTag)) return;
  Action* beat = RepeatForever::create(Sequence::create(
      ScaleTo::create(half, first.x, first.y), ScaleTo::create(half, second.x, second.y), nullptr));
  beat->setTag(L::kPulseActionTag);
  node->runAction(beat);
}
