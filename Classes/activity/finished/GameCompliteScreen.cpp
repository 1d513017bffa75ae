/*
 * Shows the saved capture with a replay and a share button, and leads back to the picker. init
 * loads the picture, wires the buttons and the capture callbacks, then starts the timer that wakes
 * the back key. Sharing goes through capture_, whose callbacks keep the buttons out of the saved
 * image; replay and the back key both replace the scene, but only replay resets the progress.
 */
#include "activity/finished/GameCompliteScreen.h"

#include "activity/frame/ActivityFrame.h"
#include "activity/finished/GameCompliteScreenLayout.h"
#include "core/ScreenScale.h"
#include "core/demoClass.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shared/ScreenInput.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"

using namespace stagekit;
namespace L = GameCompliteLayout;

namespace {
constexpr const char* kTag = "GameCompliteScreen";
void click() {
  AudioEngine::getInstance()->playEffect(ActivityFrame::kClick);
}
}  // namespace

Scene* GameCompliteScreen::scene() {
  return sceneWith<GameCompliteScreen>();
}

GameCompliteScreen::GameCompliteScreen() = default;
GameCompliteScreen::~GameCompliteScreen() = default;

bool GameCompliteScreen::init() {
  if (!Layer::init()) return false;
  demoClass::ShowFullScreenAd();
  demoClass::QORPromotion_ShowMoreButton();
  // The capture keeps one file name while its contents change, so cached textures are dropped
  // before loadPicture runs.
  if (TextureCache* cache = TextureCache::getInstance()) cache->removeAllTextures();

  const Size window = Director::getInstance()->getWinSize();
  const ScreenScale f = ScreenScale::forWindow(window);
  picture = ScreenCapture::loadPicture();
  // An empty sprite stands in when nothing could be loaded, so the placing and adding below need
  // no null test.
  if (!picture) picture = Sprite::create();
  picture->setPosition(window.width / 2, window.height / 2);
  addChild(picture);

  // The scale is captured by reference because addButton is used only inside init; onTap is copied
  // into the item, which lives on after it.
  auto addButton = [this, &f](const char* file, Vec2 at, std::function<void()> onTap, Menu** menu) {
    MenuItemImage* item = MenuItemImage::create(file, file, [onTap](Ref*) { onTap(); });
    item->setScale(f.s);
    *menu = Menu::createWithItem(item);
    (*menu)->setPosition(f.point(at.x, at.y));
    addChild(*menu);
    return item;
  };
  replayItem = addButton(
      L::kReplayPicture, L::kReplayAt, [this] { replayGame(); }, &replayMenu);
  shareItem = addButton(
      L::kSharePicture, L::kShareAt, [this] { Share(); }, &shareMenu);

  // The promotion button is hidden by its own call, not through the returned list, so afterRender
  // has to bring it back.
  capture_.captureHideList = [this] {
    demoClass::QORPromotion_HideMoreButton();
    return std::vector<Node*>{shareItem, replayItem};
  };
  capture_.afterRender = [] { demoClass::QORPromotion_ShowMoreButton(); };

  keyboardListener = addDisabledKeyListener(
      this, [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); });
  scheduleOnce([this](float) { EnableKeyBack(); }, L::kBackKeyDelay, "EnableKeyBack");
  return true;
}

void GameCompliteScreen::Share() {
  click();
  if (!capture_.save()) {
    SK_LOGE(kTag, "the picture was not saved: the share sheet stays closed");
    return;
  }
  SK_LOGI(kTag, "Image Captured Successfully");
  demoClass::Open_Share_Sheet();
}

void GameCompliteScreen::replayGame() {
  // Reset first, so the picker created below starts from cleared values.
  resetActivityProgress();
  click();
  Director::getInstance()->replaceScene(LavelScreen::scene());
}

void GameCompliteScreen::EnableKeyBack() {
  if (keyboardListener) keyboardListener->setEnabled(true);
}

void GameCompliteScreen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  if (static_cast<int>(keyCode) != L::kBackKey) return;
  AudioEngine::getInstance()->stopAllEffects();
  Director::getInstance()->replaceScene(LavelScreen::scene());
}
