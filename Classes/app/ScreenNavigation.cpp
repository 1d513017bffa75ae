/*
 * Turns a Screen value into a running scene through one constant table that holds a log name and a
 * scene function per screen. The three switching functions first build the scene with
 * createScreenScene and go to the director only when that succeeds, so a false result means the
 * current scene was left alone. Two compile-time checks tie the table and the mini-game numbering
 * to the order of the Screen enumeration. The mini-game list is a layer, not a scene, and is made
 * outside the table.
 */
#include "core/ScreenNavigation.h"

#include <array>

#include "activity/care/CareView.h"
#include "activity/portrait/Design_Portrait.h"
#include "activity/doctor/DoctoreView.h"
#include "activity/dressup/DressUp.h"
#include "activity/finished/GameCompliteScreen.h"
#include "core/PersistentKeys.h"
#include "menus/home/HelloWorld.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "minigames/bicycle/Bicycle_Playarea.h"
#include "minigames/balloons/Bubblel_Shooter.h"
#include "minigames/falling/FallDown.h"
#include "minigames/jumpingpig/JumpingPig_Playarea.h"
#include "minigames/jelly/ShootTheJelly_Playarea.h"
#include "minigames/numbersum/SumOn_Playarea.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"
#include "stagekit/Transition.h"

namespace {
constexpr const char* kTag = "ScreenNavigation";

using SceneFunction = stagekit::Scene* (*)();

struct ScreenEntry {
  Screen screen;
  const char* name;
  // The screen's scene(); null until the screen is built.
  SceneFunction scene;
};

// The one table of screens. The work that builds a screen puts its scene function here.
constexpr std::array<ScreenEntry, 12> kScreens{{
    {Screen::CareView, "CareView", &CareView::scene},
    {Screen::DoctoreView, "DoctoreView", &DoctoreView::scene},
    {Screen::DressUp, "DressUp", &DressUp::scene},
    {Screen::FallDown, "FallDown", &FallDown::scene},
    {Screen::JumpingPig_Playarea, "JumpingPig_Playarea", &JumpingPig_Playarea::scene},
    {Screen::Bicycle_Playarea, "Bicycle_Playarea", &Bicycle_Playarea::scene},
    {Screen::Bubblel_Shooter, "Bubblel_Shooter", &Bubblel_Shooter::scene},
    {Screen::SumOn_Playarea, "SumOn_Playarea", &SumOn_Playarea::scene},
    {Screen::ShootTheJelly_Playarea, "ShootTheJelly_Playarea", &ShootTheJelly_Playarea::scene},
    {Screen::Design_Portrait, "Design_Portrait", &Design_Portrait::scene},
    {Screen::GameCompliteScreen, "GameCompliteScreen", &GameCompliteScreen::scene},
    {Screen::HelloWorld, "HelloWorld", &HelloWorld::scene},
}};

// Indexes without a bounds check, so the value must be a real enumerator; a new one needs its own
// row and a larger array size.
const ScreenEntry& entryOf(Screen screen) {
  return kScreens[static_cast<std::size_t>(screen)];
}

// The table is indexed by the enumeration: each row must stand at its screen's place.
constexpr bool tableInOrder() {
  for (std::size_t i = 0; i < kScreens.size(); ++i) {
    // A forgotten row is caught too: the array's unfilled tail is zero-initialised, so its screen
    // is value 0 and differs from its index.
    if (static_cast<std::size_t>(kScreens[i].screen) != i) return false;
  }
  return true;
}
static_assert(tableInOrder(), "kScreens rows must follow the order of Screen");
// Keeps the cast in miniGameScreen valid: FallDown stands at 3 and ShootTheJelly_Playarea at 8, so
// 8 - 3 + 1 gives 6 ids.
static_assert(static_cast<int>(Screen::ShootTheJelly_Playarea) -
                      static_cast<int>(Screen::FallDown) + 1 ==
                  PersistentKeys::kMiniGameCount,
              "one mini-game screen per MiniGameId");

}  // namespace

// Ids count from 1. On false, `screen` keeps the value the caller gave it.
bool miniGameScreen(int miniGameId, Screen& screen) {
  if (miniGameId < 1 || miniGameId > PersistentKeys::kMiniGameCount) return false;
  // Id 4 gives 3 + 4 - 1 = 6, which is Bubblel_Shooter.
  screen = static_cast<Screen>(static_cast<int>(Screen::FallDown) + miniGameId - 1);
  return true;
}

const char* screenName(Screen screen) {
  return entryOf(screen).name;
}

bool isScreenBuilt(Screen screen) {
  return entryOf(screen).scene != nullptr;
}

// Null has two causes, told apart by the log: a warning for a row without a scene function, an
// error when that function itself returned null.
stagekit::Scene* createScreenScene(Screen screen) {
  const ScreenEntry& entry = entryOf(screen);
  if (!entry.scene) {
    SK_LOGW(kTag, "%s is not built yet", entry.name);
    return nullptr;
  }
  stagekit::Scene* scene = entry.scene();
  if (!scene) SK_LOGE(kTag, "the scene of %s could not be created", entry.name);
  return scene;
}

bool replaceWithScreen(Screen screen, float fadeSeconds) {
  stagekit::Scene* scene = createScreenScene(screen);
  if (!scene) return false;
  // The director receives the transition, not the scene, which is why BannerRoomScale looks inside
  // a transition for the arriving scene. The director must already exist here.
  stagekit::Director::getInstance()->replaceScene(
      stagekit::TransitionFade::create(fadeSeconds, scene));
  return true;
}

bool replaceWithScreenNow(Screen screen) {
  stagekit::Scene* scene = createScreenScene(screen);
  if (!scene) return false;
  stagekit::Director::getInstance()->replaceScene(scene);
  return true;
}

// Unlike the replacing functions, this leaves the current scene on the director's stack, so a
// later pop returns to it.
bool pushScreen(Screen screen) {
  stagekit::Scene* scene = createScreenScene(screen);
  if (!scene) return false;
  stagekit::Director::getInstance()->pushScene(scene);
  return true;
}

stagekit::Layer* createMiniGameList() {
  return MiniGame_LevelScreen::create();
}
