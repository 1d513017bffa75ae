#include "minigames/list/MiniGame_LevelScreen.h"

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/demoClass.h"
#include "menus/shared/MenuGlobals.h"
#include "core/ScreenNavigation.h"
#include "minigames/list/MiniGameListLayout.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Menu.h"
#include "stagekit/Scene.h"

using namespace stagekit;
namespace L = MiniGameListLayout;

MiniGame_LevelScreen::~MiniGame_LevelScreen() = default;

bool MiniGame_LevelScreen::init() {
  if (!Layer::init()) return false;

  windowSize = Director::getInstance()->getWinSize();
  demoClass::ShowFullScreenAd();
  SX = windowSize.width / 768;
  SY = windowSize.height / 1024;
  const float M = (SX + SY) / 2;

  auto onTap = [this](Ref* sender) { Menu(sender); };
  for (std::size_t i = 0; i < L::kButtons.size(); ++i) {
    const L::Button& item = L::kButtons[i];
    MenuItemImage* button = MenuItemImage::create(item.picture, item.picture, onTap);
    if (item.tag == L::kCloseTag) {
      button->setScale(1.0f, M * BtnScaleY);
    } else {
      button->setScale(SX, SY);
    }
    if (item.tag != L::kNoTag) button->setTag(item.tag);
    button->setPosition(Vec2::ZERO);
    stagekit::Menu* menu = stagekit::Menu::createWithItem(button);
    menu->setPosition(item.centred ? Vec2(windowSize.width / 2, windowSize.height / 2)
                                   : Vec2(item.position.x * SX, item.position.y * SY));
    addChild(menu);
    buttons[i] = button;
    menus[i] = menu;
  }

  // A freshly opened list shows each game's how-to-play overlay first.
  for (const BoolKey* help : {&PersistentKeys::FallDownHelp, &PersistentKeys::SumOnHelp,
                              &PersistentKeys::BicycleHelp, &PersistentKeys::ShootJellyHelp,
                              &PersistentKeys::BubbleHelp, &PersistentKeys::JumpingpigHelp}) {
    help->write(true);
  }
  // Laid over its screen without a switch: a finger landing as it opens (a double tap on the
  // button that opened it) waits, as on a new scene.
  Director::getInstance()->settleTouches();
  return true;
}

void MiniGame_LevelScreen::Menu(Ref* sender) {
  auto* button = dynamic_cast<Node*>(sender);
  if (!button) return;
  const int tag = button->getTag();
  if (tag == L::kCloseTag) {
    close();
  } else if (tag >= L::kFirstGameTag && tag < L::kFirstGameTag + PersistentKeys::kMiniGameCount) {
    openGame(tag - L::kFirstGameTag + 1);
  }
}

// The game is marked opened and the click plays before its scene is built; a game whose scene
// cannot be made (not built yet, or failing) is only not pushed.
void MiniGame_LevelScreen::openGame(int miniGameId) {
  Screen screen;
  if (!miniGameScreen(miniGameId, screen)) return;
  const IntKey& counter = PersistentKeys::RemainingMiniGameToPlay(miniGameId);
  if (counter.read() == 0) counter.writeWithoutFlush(1);
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
  if (Scene* game = createScreenScene(screen)) Director::getInstance()->pushScene(game);
}

void MiniGame_LevelScreen::close() {
  if (isShowMoreButton == 1) {
    isShowMoreButton = 0;
    demoClass::QORPromotion_ShowMoreButton();
  }
  if (isShowMoreButton == 2) {
    isShowMoreButton = 0;
    demoClass::ShowFullScreenAd();
    demoClass::QORPromotion_ShowMoreButton();
  }
  setPosition(L::kParkedPosition);
  // What it uncovers settles too (the home screen's sound button lies under the close).
  Director::getInstance()->settleTouches();
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
}
