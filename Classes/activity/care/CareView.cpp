/*
 * Builds the care screen and wires its pieces together. init() lays down backdrop, monkey, tool
 * column, panels and held tools in a fixed order, because later steps read what earlier ones made;
 * buildFrame() then registers the shop locks and gives the frame its callbacks for leaving,
 * opening a mini-game or capturing. Scheduled callbacks refresh locks and coins, and small
 * forwarders pass key, coin and tool events to the member pieces. The global isShowerIsOn ties a
 * running shower to those callbacks, and leaving clears it.
 */
#include "activity/care/CareView.h"

#include <string>

#include "activity/frame/ActivityGlobals.h"
#include "core/Globals.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shared/ScreenInput.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = CareLayout;

int isShowerIsOn = 0;

namespace {
constexpr const char* kTag = "CareView";
}

Scene* CareView::scene() {
  return sceneWith<CareView>();
}

CareView::CareView() = default;
CareView::~CareView() = default;

void CareView::onExit() {
  Layer::onExit();
  heldLoops_.hold(
      {{&autoCompleteLoopId, autoCompleteLoopSound}, {&showerLoopId, L::Washing::kShowerSound}});
}

void CareView::onEnter() {
  Layer::onEnter();
  heldLoops_.release();
}

bool CareView::init() {
  if (!Layer::init()) return false;
  f_ = ScreenScale::current();
  setTouchEnabled(true);
  // The jingle is left out only when all three flags are 1; a single flag with another value is
  // enough to schedule it.
  if (!(mud_var == 1 && dust_var == 1 && teeth_var == 1)) {
    backdrop.scheduleEntrySound(L::kEntryJingle, L::kEntryJingleDelay);
  }
  backdrop.build();

  monkey.Character_Create();
  monkey.Character_Position();
  monkey.schedule(&CharacterRig::RandomExpression, L::kRandomPosePeriod);
  monkey.schedule(&CharacterRig::jumpMonkey, L::kHopPeriod);

  strip.createHintHands();
  createTargets();
  column.createToolPanalMethod();
  createShowers();
  coinBoard.build();
  strip.build();
  createHeldTools();
  monkey.makeToeNails();
  createColourPanel();
  createHeadphones();
  fruitIntigration();
  // Has to follow the colour and food panels: it registers toolLocks 4 to 11, and a slot not
  // filled by then would be registered as a null pointer.
  buildFrame();

  frame.removeLock();
  schedule([this](float) { frame.removeLock(); }, "removeLock");
  frame.listenForBackKey();
  listenForTouches();
  updateCoin();
  schedule([this](float) { updateCoin(); }, "updateCoin");
  return true;
}

void CareView::buildFrame() {
  frame.build();
  column.buildAutoCompleteButton([this](Ref*) { autoComplited(); });
  frame.buildMiniGameButton();
  column.startAutoCompletePulse();

  // The index shifts by one because toolLocks leaves slot 0 unused: columnLocks[0] lands in
  // toolLocks[1].
  for (std::size_t k = 0; k < column.columnLocks.size(); ++k) {
    toolLocks[k + 1] = column.columnLocks[k];
    frame.addLock(L::kColumn.lockTools[k], column.columnLocks[k]);
  }
  for (int i = 4; i <= 7; ++i)
    frame.addLock(L::kBrushLockTool, toolLocks[static_cast<std::size_t>(i)]);
  for (int i = 8; i <= 11; ++i)
    frame.addLock(L::kFoodLockTool, toolLocks[static_cast<std::size_t>(i)]);

  column.onScrollPastLast = [this] { openFoodPanel(); };
  frame.capture.captureHideList = [this] { return captureHideList(); };
  frame.hooks.beforeNext = [this] {
    isShowerIsOn = 0;
    backdrop.cancelEntrySound();
  };
  frame.hooks.beforeLeaving = [] { isShowerIsOn = 0; };
  frame.hooks.beforeMiniGame = [this] { AudioEngine::getInstance()->stopEffect(dryerSoundId); };
  frame.hooks.listClosedByBack = [this] {
    if (isShowerIsOn == 1)
      showerLoopId = AudioEngine::getInstance()->playEffect(L::Washing::kShowerSound, true);
  };
}

std::vector<Node*> CareView::captureHideList() const {
  std::vector<Node*> nodes{frame.shareButton,         frame.soundButton,    frame.homeButton,
                           frame.chainNextButton,     frame.settingsButton, frame.miniGameButton,
                           column.autoCompleteButton, strip.hintHands[0],   strip.hintHands[1]};
  // Starts at 1 because slot 0 is never filled and would put a null node in the list.
  for (std::size_t i = 1; i < toolLocks.size(); ++i) nodes.push_back(toolLocks[i]);
  return nodes;
}

void CareView::listenForTouches() {
  listenForActivityTouches(this);
}

void CareView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  frame.onKeyReleased(keyCode);
}

void CareView::updateCoin() {
  coinBoard.refresh();
  frame.miniGameBadge.refresh();
}

void CareView::desableTool() {
  // Relies on the order of the tool ids: everything from kVacuum to kTowel counts as washing, so
  // an id inserted between them joins in. kRinseShower is tested by itself.
  const bool washing = (toolState >= kVacuum && toolState <= kTowel) || toolState == kRinseShower;
  column.desableTool(strip.percentage() < 100 && washing);
}

void CareView::enableTool() {
  column.enableTool(dropCount == 0);
}

void CareView::showPartical() {
  strip.showPartical(toolState, monkey, [this] { enableTool(); });
}
