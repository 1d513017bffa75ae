// The doctor screen's construction, its touch handlers and the picks of the four tools.
#include "activity/doctor/DoctoreView.h"

#include <string>

#include "menus/shared/CoinWallet.h"
#include "menus/shared/ScreenInput.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = DoctorLayout;

namespace {
constexpr const char* kTag = "DoctoreView";

AudioEngine* audio() {
  return AudioEngine::getInstance();
}
}  // namespace

Scene* DoctoreView::scene() {
  return sceneWith<DoctoreView>();
}

DoctoreView::DoctoreView() = default;
DoctoreView::~DoctoreView() = default;

void DoctoreView::onExit() {
  Layer::onExit();
  // The X-ray id can belong to either of two loops, so lensOverBone chooses the file that goes
  // with it: 1 gives kXrayOverBone, any other value kXraySearching.
  heldLoops_.hold({{&ecgSoundId, L::kEcgLoop},
                   {&thermometerSoundId, L::kThermometerLoop},
                   {&xraySoundId, lensOverBone == 1 ? L::kXrayOverBone : L::kXraySearching}});
}

void DoctoreView::onEnter() {
  Layer::onEnter();
  heldLoops_.release();
}

bool DoctoreView::init() {
  if (!Layer::init()) return false;
  // Must be set before the tools are built, because addToolNode takes both positions and scales
  // from it.
  f_ = ScreenScale::current();

  backdrop.scheduleEntrySound(L::kEntryJingle, L::kEntryJingleDelay);
  backdrop.build();
  monkey.Character_Create();
  monkey.Character_Position();
  monkey.schedule(&CharacterRig::RandomExpression, randomPosePeriod);
  monkey.schedule(&CharacterRig::jumpMonkey, L::kHopPeriod);
  strip.createHintHands();
  strip.indication();
  column.createToolPanalMethod();
  coinBoard.build();
  strip.build();
  buildTools();
  buildXray();

  // The entry jingle starts after a delay, so leaving by next or previous has to cancel it, or it
  // could still be pending when the screen changes.
  frame.hooks.beforeNext = [this] { backdrop.cancelEntrySound(); };
  frame.hooks.beforePrev = [this] { backdrop.cancelEntrySound(); };
  // The list is made when it is asked for, not here. That matters because the auto-complete button
  // it names is built only further down.
  frame.capture.captureHideList = [this] {
    return std::vector<Node*>{frame.shareButton,     frame.soundButton,
                              frame.homeButton,      frame.chainNextButton,
                              frame.chainPrevButton, frame.settingsButton,
                              frame.miniGameButton,  column.autoCompleteButton,
                              column.columnLocks[0], column.columnLocks[1]};
  };
  frame.build();
  column.buildAutoCompleteButton([this](Ref*) { autoComplited(); });
  frame.buildMiniGameButton();
  column.startAutoCompletePulse();
  frame.addLock(L::kThermometerTool, column.columnLocks[0]);
  frame.addLock(L::kXrayTool, column.columnLocks[1]);
  // Called once directly and then scheduled, so the locks are right from the start and don't wait
  // for the first tick. updateCoin is handled the same way below.
  removeLock();
  schedule(SK_SCHEDULE_SELECTOR(DoctoreView::removeLock));
  frame.listenForBackKey();

  listenForActivityTouches(this);

  updateCoin();
  schedule(SK_SCHEDULE_SELECTOR(DoctoreView::updateCoin));
  return true;
}

Sprite* DoctoreView::addToolNode(const L::ToolNode& node) {
  Sprite* sprite = Sprite::create(node.picture);
  sprite->setAnchorPoint(node.anchor);
  // A raw node's position is used as it stands; the others are in design units and go through the
  // screen scale. The picture is scaled in both cases.
  sprite->setPosition(node.raw ? node.position : f_.point(node.position.x, node.position.y));
  sprite->setScale(f_.sx, f_.sy);
  addChild(sprite, node.z);
  return sprite;
}

void DoctoreView::buildTools() {
  stethoscope = addToolNode(L::kStethoscope);
  chestTarget = addToolNode(L::kChestTarget);
  stethoscopeHead = addToolNode(L::kStethoscopeHead);
  ecgTrace = addToolNode(L::kEcgTrace);
  ecgTrace->setVisible(false);
  thermometer = addToolNode(L::kThermometer);
  thermometerTip = addToolNode(L::kThermometerTip);
  needleTip = addToolNode(L::kNeedleTip);
  plungerArea = addToolNode(L::kPlungerArea);
  // Replaces the screen scale that addToolNode has just set, so this area's scale comes from the
  // layout alone.
  plungerArea->setScale(L::kPlungerAreaScale.x, L::kPlungerAreaScale.y);
  syringeMedicine = addToolNode(L::kSyringeMedicine);
  syringePlunger = addToolNode(L::kSyringePlunger);
  syringeBarrel = addToolNode(L::kSyringeBarrel);
  injectionTarget = addToolNode(L::kInjectionTarget);
}

void DoctoreView::updateCoin(float) {
  coinBoard.refresh();
  frame.miniGameBadge.refresh();
}

void DoctoreView::removeLock(float) {
  frame.removeLock();
}

void DoctoreView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  frame.onKeyReleased(keyCode);
}

// --- Touches -------------------------------------------------------------------------------

bool DoctoreView::onTouchesBegan(Touch* touch, Event*) {
  const Vec2 glPoint = touch->getLocation();
  // The same touch is needed in two spaces: the column's for hitting a slot, and this layer's for
  // the tools and the bone.
  const Vec2 columnPoint = column.columnPoint(glPoint);
  touchPoint = convertToNodeSpace(glPoint);

  for (int slot = 1; slot <= 4; ++slot) {
    // toolBusy is tested again for every slot. A pick sets it to 1, so one touch can take one tool
    // at most, and none while a tool is in use.
    if (toolBusy != 0 || !column.slotHit(slot, columnPoint)) continue;
    // Only slots 2 and 4 can be locked. A touch on a locked one opens the shop and returns early,
    // so it neither picks the tool nor reaches tapBone.
    const bool lockedTool = (slot == 2 && !QORCoinInapp::IsCoinInapp(L::kThermometerTool)) ||
                            (slot == 4 && !QORCoinInapp::IsCoinInapp(L::kXrayTool));
    if (lockedTool) {
      audio()->playEffect(L::kClick);
      openShop();
      return true;
    }
    pick(slot);
  }
  tapBone();
  return true;
}

void DoctoreView::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  // Only the plunger needs the previous point; the other tools work from touchPoint.
  const Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
  monkey.followTouch(touchPoint);
  // A block that changes toolState is seen by the blocks after it in the same move.
  if (toolState == kStethoscopeDragged) moveStethoscope();
  if (toolState == kThermometerDragged) moveThermometer();
  if (toolState == kSyringeDragged) moveSyringe();
  if (toolState == kPlunger) pushPlunger(previous);
  if (toolState == kLensInUse) moveLens();
}

void DoctoreView::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertToNodeSpace(touch->getLocation());
  monkey.resetPupils();
  // Lifting the finger matters only for the lens, and only once the X-ray is done; the other tools
  // keep their state between touches.
  if (toolState == kLensInUse && xrayDone == 1) endHealedLook();
  logTouchLocation(kTag, touchPoint);
}

// --- Picks ---------------------------------------------------------------------------------

void DoctoreView::pick(int slot) {
  switch (slot) {
    case 1:
      return pickStethoscope();
    case 2:
      return pickThermometer();
    case 3:
      return pickSyringe();
    case 4:
      return pickXray();
  }
}

void DoctoreView::pickStethoscope() {
  audio()->playEffect(L::kHeartbeatPick);
  audio()->playEffect(L::kClick);
  monkey.ConfusedExpression();
  // The timed random expression is switched off so that it can't replace the one just shown while
  // the tool is in use.
  monkey.unschedule(&CharacterRig::RandomExpression);
  // Set before desableTool, which reads toolState to work out its argument. The other picks keep
  // the same order.
  toolState = kStethoscopeDragged;
  toolBusy = 1;
  strip.ProgressBarDisplay(0, kStethoscopeDragged);
  desableTool();
}

// The thermometer's pick has no pick sound of its own (the click came with the ownership
// check); the monkey looks sad at it, as at the syringe.
void DoctoreView::pickThermometer() {
  audio()->playEffect(L::kClick);
  monkey.unschedule(&CharacterRig::RandomExpression);
  monkey.SadExpression();
  toolState = kThermometerDragged;
  toolBusy = 1;
  strip.ProgressBarDisplay(0, kThermometerDragged);
  desableTool();
}

void DoctoreView::pickSyringe() {
  // Comes first, since stopping all effects any later would cut off the click and the pick sound
  // started here.
  audio()->stopAllEffects();
  audio()->playEffect(L::kClick);
  audio()->playEffect(L::kInjectionPick);
  monkey.unschedule(&CharacterRig::RandomExpression);
  monkey.SadExpression();
  toolState = kSyringeDragged;
  toolBusy = 1;
  strip.ProgressBarDisplay(0, kSyringeDragged);
  desableTool();
  injectionTarget->setPosition(f_.point(L::kInjectionTargetPlace.x, L::kInjectionTargetPlace.y));
  plungerArea->setPosition(f_.point(L::kPlungerAreaPlace.x, L::kPlungerAreaPlace.y));
  // Gives the medicine back the scale it was built with, so each pick starts from the same size.
  syringeMedicine->setScale(f_.sx, f_.sy);
  // Swings the target between two sizes, both multiplied by the uniform scale: a low of 0.8 and a
  // high of 1.2 at f_.s 2 would run between 1.6 and 2.4.
  pulse(injectionTarget, {L::kTargetPulseLow * f_.s, L::kTargetPulseLow * f_.s},
        {L::kTargetPulseHigh * f_.s, L::kTargetPulseHigh * f_.s}, L::kPulseHalfSeconds);
}

void DoctoreView::pickXray() {
  audio()->playEffect(L::kClick);
  // The searching sound loops, so its id is kept; onExit needs it to hold the loop.
  xraySoundId = audio()->playEffect(L::kXraySearching, true);
  audio()->playEffect(L::kXrayPicked);
  monkey.unschedule(&CharacterRig::RandomExpression);
  monkey.WeiredExpression();
  toolState = kLensInUse;
  toolBusy = 1;
  desableTool();
  // The bar opens at the progress already made, where the other three tools start from 0.
  strip.ProgressBarDisplay(xrayProgress, kLensInUse);
  lensFrame->setVisible(true);
  lensMask->setVisible(true);
  scheduleOnce(SK_SCHEDULE_SELECTOR(DoctoreView::showXrayBody), L::kShowSkeletonDelay);
  schedule(SK_SCHEDULE_SELECTOR(DoctoreView::xray_view));
}

void DoctoreView::openShop() {
  frame.openToolShop();
}

// --- Column and celebration ----------------------------------------------------------------

void DoctoreView::desableTool() {
  // The argument is true only while the lens is in use and the X-ray isn't done, which fits
  // autoComplited: it has work to do for the lens alone.
  column.desableTool(toolState == kLensInUse && xrayDone != 1);
}

void DoctoreView::enableTool() {
  column.enableTool(false, false);
}

void DoctoreView::sinkAutoComplete() {
  // Lowering the z changes only what is drawn in front; the menu is disabled as well so that it
  // takes no presses.
  column.autoCompleteMenu->setLocalZOrder(ToolColumn::kSunkZ);
  column.autoCompleteMenu->setEnabled(false);
}

// Passes on the tool in hand, so it has to be called before toolState is cleared. The column is
// freed in the callback, not here.
void DoctoreView::celebrate() {
  strip.showPartical(toolState, monkey, [this] { enableTool(); });
  // Only the stored period changes, and it takes effect the next time RandomExpression is
  // scheduled with it.
  randomPosePeriod = L::kRandomPosePeriodAfterCelebration;
}

void DoctoreView::autoComplited() {
  // With no tool in hand the press is silent, with one of the first three tools it only clicks,
  // and with the lens it goes on.
  if (toolState == kNoTool) return;
  audio()->playEffect(L::kClick);
  if (toolState != kLensInUse) return;
  const Vec2 bone = brokenBone->getPosition();
  // Each of the three nodes gets a MoveTo of its own, because one action can't drive several
  // nodes. With equal times and one target they arrive together.
  for (Node* node : {static_cast<Node*>(lensProbe), static_cast<Node*>(lensMask),
                     static_cast<Node*>(lensFrame)}) {
    node->runAction(MoveTo::create(L::kLensGlideSeconds, bone));
  }
  // The healing runs on its own timer and doesn't wait for the glide, so this delay must be at
  // least kLensGlideSeconds if the lens is to reach the bone first.
  scheduleOnce(SK_SCHEDULE_SELECTOR(DoctoreView::autoCompliteXray), L::kAutoHealDelay);
}
