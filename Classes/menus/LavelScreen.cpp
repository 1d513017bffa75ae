/*
 * Runs the activity picker: three cards that slide in, a back, a mini-game and a language button,
 * and a coin board. init() takes the window factors first, builds the pictures with them, then
 * starts the listeners and the repeated refresh. One touch listener serves the whole screen and
 * tests the release point against each node in turn. The list and the popup are added under tags,
 * by which the back key finds and closes them before it leaves the screen.
 */
#include "menus/LavelScreen.h"

#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/demoClass.h"
#include "menus/HelloWorld.h"
#include "menus/LanguageSelection.h"
#include "menus/MenuGlobals.h"
#include "minigames/MiniGame_LevelScreen.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = PickerLayout;

namespace {
constexpr const char* kTag = "LavelScreen";

void playButtonSound() {
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
}
}  // namespace

Scene* LavelScreen::scene() {
  Scene* scene = Scene::create();
  if (!scene) return nullptr;
  // A layer that fails leaves an empty scene, so a non-null result does not prove that the picker
  // was built.
  if (LavelScreen* layer = LavelScreen::create()) scene->addChild(layer);
  return scene;
}

LavelScreen::~LavelScreen() = default;

bool LavelScreen::init() {
  if (!Layer::init()) return false;
  // Must come before the first addPicture, which places and scales with these factors.
  f_ = ScreenScale::current();

  demoClass::ShowFullScreenAd();
  demoClass::QORPromotion_ShowMoreButton();

  background = addPicture(L::kBackground);
  welcome = addPicture(L::kWelcome);
  buildButtons();

  careCard = buildCard(L::kCareCard);
  doctorCard = buildCard(L::kDoctorCard);
  dressUpCard = buildCard(L::kDressUpCard);
  slideCard(dressUpCard, L::kDressUpCard);
  slideCard(doctorCard, L::kDoctorCard);
  slideCard(careCard, L::kCareCard);

  coinBoard = addPicture(L::kCoinBoard);
  coinLabel =
      Label::createWithSystemFont(std::to_string(totalGameCoin), "Babycakes", L::kCoinLabelSize,
                                  Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
  coinLabel->setColor(L::kCoinLabelColor);
  // A position in the board's own space, without f_: the board's scale already applies to its
  // children, and a second factor would move the label off its place.
  coinLabel->setPosition(L::kCoinLabelOnBoard);
  coinBoard->addChild(coinLabel, L::kCoinBoard.z);

  listenForInput();
  schedule(SK_SCHEDULE_SELECTOR(LavelScreen::updateCoin));
  return true;
}

Sprite* LavelScreen::addPicture(const L::Placement& placement) {
  Sprite* sprite = Sprite::create(placement.picture);
  // With factors (2, 2) a design point (100, 50) lands at (200, 100).
  sprite->setPosition(f_.point(placement.position.x, placement.position.y));
  sprite->setScale(f_.sx, f_.sy);
  addChild(sprite, placement.z);
  return sprite;
}

void LavelScreen::buildButtons() {
  const float buttonScaleY = f_.s * BtnScaleY;

  backButton = addPicture(L::kBackButton);
  // Replaces the per-axis scale that addPicture has just set, so it has to follow that call. With
  // f_.s at 1.5 and BtnScaleY at 0.8 the vertical scale is 1.2.
  backButton->setScale(f_.s, buttonScaleY);

  miniGameButton = addPicture(L::kMiniGameButton);
  miniGameButton->setScale(1.0f, buttonScaleY);
  badge = Sprite::create(L::kBadge.picture);
  badge->setPosition(L::kBadge.position);
  // As a child of the button, the badge grows and shrinks with the button's pulse.
  miniGameButton->addChild(badge, L::kBadge.z);
  const Size badgeSize = badge->getContentSize();
  // Starts without text; miniGameBadge receives the label below and is refreshed from updateCoin.
  badgeLabel = Label::createWithSystemFont("", "Babycakes", L::kBadgeLabelSize, Size::ZERO,
                                           TextHAlignment::CENTER, TextVAlignment::TOP);
  badgeLabel->setColor(L::kBadgeLabelColor);
  badgeLabel->setPosition(badgeSize.width / 2, badgeSize.height / 2 + L::kBadgeLabelLift);
  badge->addChild(badgeLabel, L::kBadge.z);
  miniGameBadge = MiniGameBadge(badge, badgeLabel);

  languageButton = addPicture(L::kLanguageButton);
  languageButton->setScale(1.0f, buttonScaleY);
  // Both targets are absolute scales, so the pulse does not drift however long it runs.
  // Multiplying by buttonScaleY keeps the button's own vertical factor through the pulse.
  miniGameButton->runAction(RepeatForever::create(Sequence::create(
      ScaleTo::create(L::kPulseHalfSeconds, L::kPulseLow * f_.s, L::kPulseLow * buttonScaleY),
      ScaleTo::create(L::kPulseHalfSeconds, L::kPulseHigh * f_.s, L::kPulseHigh * buttonScaleY),
      nullptr)));
}

Sprite* LavelScreen::buildCard(const L::Card& card) {
  // The cards share one starting place; slideCard then takes each to its own stop.
  return addPicture({card.picture, L::kCardStart, L::kCardZ});
}

// Every card ends its slide at the same moment: it waits for the stops it skips, then moves
// through its own.
void LavelScreen::slideCard(Sprite* sprite, const L::Card& card) {
  // With three stops in the table, a card with stops = 1 waits two steps and moves in the third,
  // while one with stops = 3 moves in all of them. Moves run from the first stop on, so a card
  // comes to rest at index stops - 1. The count must not exceed the table's size, or the second
  // loop would read past its end.
  std::vector<FiniteTimeAction*> steps;
  const int skipped = static_cast<int>(L::kCardStops.size()) - card.stops;
  for (int i = 0; i < skipped; ++i) steps.push_back(DelayTime::create(L::kCardStepSeconds));
  for (int i = 0; i < card.stops; ++i) {
    const Vec2 stop = L::kCardStops[static_cast<std::size_t>(i)];
    steps.push_back(MoveTo::create(L::kCardStepSeconds, f_.point(stop.x, stop.y)));
  }
  sprite->runAction(Sequence::createWithVector(steps));
}

void LavelScreen::listenForInput() {
  EventDispatcher* dispatcher = getEventDispatcher();

  backKeyListener = EventListenerKeyboard::create();
  backKeyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
    onKeyReleased(code, event);
  };
  dispatcher->addEventListenerWithSceneGraphPriority(backKeyListener, this);
  // Stays off until EnableKeyBack runs after kBackKeyDelay, so a back key released just as the
  // screen opens does nothing.
  backKeyListener->setEnabled(false);
  scheduleOnce(SK_SCHEDULE_SELECTOR(LavelScreen::EnableKeyBack), L::kBackKeyDelay);

  auto* touchListener = EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
}

// Copies the global balance each time it runs, so a change made by a popup or the list shows here
// without any notice to this screen.
void LavelScreen::updateCoin(float) {
  coinLabel->setString(std::to_string(totalGameCoin));
  miniGameBadge.refresh();
}

void LavelScreen::EnableKeyBack(float) {
  backKeyListener->setEnabled(true);
}

void LavelScreen::openLanguagePopup() {
  demoClass::QORPromotion_HideMoreButton();
  playButtonSound();
  LanguageSelection* popup = LanguageSelection::create();
  if (!popup) {
    SK_LOGE(kTag, "the language popup could not be created");
    return;
  }
  // The tag is what onKeyReleased searches for; without it the back key would leave the screen
  // instead of closing the popup.
  addChild(popup, L::kLanguagePopupZ, L::kLanguagePopupTag);
  if (isIphonneeeee) popup->setScaleY(L::kLanguagePopupScaleY);
}

void LavelScreen::openMiniGameList() {
  demoClass::QORPromotion_HideMoreButton();
  playButtonSound();
  // The list's creation reads none of the flags: they are set only for a list that exists.
  MiniGame_LevelScreen* list = MiniGame_LevelScreen::create();
  if (!list) {
    SK_LOGE(kTag, "the mini-game list could not be created");
    return;
  }
  // Set before the list is added, so anything it does on being added sees them. The back key sets
  // isOpenMore to 0 again when it removes the list.
  isShowMoreButton = 2;
  isOpenMore = 1;
  isComeFromToolsShopScreen = false;
  addChild(list, L::kMiniGameListZ, L::kMiniGameListTag);
}

ParticleSystem* LavelScreen::openCard(const L::Card& card) {
  demoClass::QORPromotion_HideMoreButton();
  playButtonSound();
  ParticleSystem* burst = ParticleSystem::create(L::kBurstPlist);
  burst->setPosition(f_.point(card.burstPoint.x, card.burstPoint.y));
  burst->setScale(f_.s);
  addChild(burst, L::kBurstZ);
  // When the destination cannot be made nothing is replaced, and the picker stays on show with the
  // burst playing over it.
  replaceWithScreen(card.destination, L::kCardFadeSeconds);
  return burst;
}

bool LavelScreen::onTouchBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  // Claims the touch wherever it lands, so that its moves and its release are reported here too.
  return true;
}

void LavelScreen::onTouchMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
}

// Only the release decides: a finger that lands on a card and lifts on empty ground opens nothing,
// while one that slides onto a card and lifts there opens it.
void LavelScreen::onTouchEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  // The nodes tested are direct children of this layer, so their boxes and touchPoint share one
  // space. A box follows the node's running action: a card still sliding is hit where it is at
  // that moment.
  auto hit = [this](const Node* node) { return node->getBoundingBox().containsPoint(touchPoint); };

  // Where boxes overlap, the earlier test wins, so the buttons go before the cards and one release
  // opens one thing.
  if (hit(backButton)) {
    playButtonSound();
    Director::getInstance()->replaceScene(HelloWorld::scene());
  } else if (hit(languageButton)) {
    openLanguagePopup();
  } else if (hit(miniGameButton)) {
    openMiniGameList();
  } else if (hit(careCard)) {
    careBurst = openCard(L::kCareCard);
  } else if (hit(doctorCard)) {
    doctorBurst = openCard(L::kDoctorCard);
  } else if (hit(dressUpCard)) {
    dressUpBurst = openCard(L::kDressUpCard);
  }

  const std::string rule(44, '=');
  SK_LOGD(kTag, "%s", rule.c_str());
  SK_LOGD(kTag, " locationX=%2.0f", touchPoint.x);
  SK_LOGD(kTag, " locationY=%2.0f", touchPoint.y);
  SK_LOGD(kTag, "%s", rule.c_str());
}

void LavelScreen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
  AudioEngine::getInstance()->stopAllEffects();
  // One press undoes one step. If both the list and the popup were open, the first press would
  // close the list, the second the popup, and the third would leave for HelloWorld.
  if (Node* list = getChildByTag(L::kMiniGameListTag)) {
    isOpenMore = 0;
    removeChild(list, true);
  } else if (Node* popup = getChildByTag(L::kLanguagePopupTag)) {
    // Undoes the hide made by openLanguagePopup.
    demoClass::QORPromotion_ShowMoreButton();
    removeChild(popup, true);
  } else {
    Director::getInstance()->replaceScene(HelloWorld::scene());
  }
}
