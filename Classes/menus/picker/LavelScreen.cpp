/*
 * Runs the activity picker, from building its pictures to acting on touches and the back key. init
 * places the sprites, starts the card slides and a per-frame refresh of coins and badge, and
 * registers the input listeners. The buttons and cards are plain sprites, so onTouchEnded finds
 * the target by testing the release point against their bounding boxes. From there control goes to
 * a popup over the picker, to the home screen, or through openCard to an activity.
 */
#include "menus/picker/LavelScreen.h"

#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/demoClass.h"
#include "menus/shared/DesignPicture.h"
#include "menus/shared/ScreenInput.h"
#include "menus/popups/ScreenPopups.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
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

// Tags 3000 and 20022 let the back key find this screen's popups again. The 2 marks a mini-game
// list as opened by the picker, and false keeps the home-screen report from being sent when a
// popup closes here.
constexpr PopupSlots kPopups{L::kMiniGameListTag, 2, L::kLanguagePopupTag, false};

void playButtonSound() {
  AudioEngine::getInstance()->playEffect(L::kButtonSound);
}
}  // namespace

Scene* LavelScreen::scene() {
  return sceneWith<LavelScreen>();
}

LavelScreen::~LavelScreen() = default;

bool LavelScreen::init() {
  if (!Layer::init()) return false;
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
  coinLabel = addBalanceLabel(coinBoard, L::kCoinLabel);

  listenForInput();
  // updateCoin uses coinLabel and miniGameBadge without a check, so both have to be built before
  // it is scheduled.
  schedule(SK_SCHEDULE_SELECTOR(LavelScreen::updateCoin));
  return true;
}

Sprite* LavelScreen::addPicture(const L::Placement& placement) {
  return addDesignPicture(this, placement, f_);
}

void LavelScreen::buildButtons() {
  const float buttonScaleY = f_.s * BtnScaleY;

  backButton = addPicture(L::kBackButton);
  // Overrides the per-axis scale that addPicture has just set; the other two buttons do the same.
  backButton->setScale(f_.s, buttonScaleY);

  miniGameButton = addPicture(L::kMiniGameButton);
  // The x scale of 1.0 is only a starting value here: the pulse below moves to absolute targets,
  // 0.9 and 1.1 times f_.s. The language button has no pulse and keeps its 1.0.
  miniGameButton->setScale(1.0f, buttonScaleY);
  badge = Sprite::create(L::kBadge.picture);
  // The position is in the button's own space and does not go through f_. As a child, the badge
  // follows the button's scale and pulses with it.
  badge->setPosition(L::kBadge.position);
  miniGameButton->addChild(badge, L::kBadge.z);
  const Size badgeSize = badge->getContentSize();
  badgeLabel = Label::createWithSystemFont("", "Babycakes", L::kBadgeLabelSize, Size::ZERO,
                                           TextHAlignment::CENTER, TextVAlignment::TOP);
  badgeLabel->setColor(L::kBadgeLabelColor);
  badgeLabel->setPosition(badgeSize.width / 2, badgeSize.height / 2 + L::kBadgeLabelLift);
  badge->addChild(badgeLabel, L::kBadge.z);
  miniGameBadge = MiniGameBadge(badge, badgeLabel);

  languageButton = addPicture(L::kLanguageButton);
  languageButton->setScale(1.0f, buttonScaleY);
  miniGameButton->runAction(RepeatForever::create(Sequence::create(
      ScaleTo::create(L::kPulseHalfSeconds, L::kPulseLow * f_.s, L::kPulseLow * buttonScaleY),
      ScaleTo::create(L::kPulseHalfSeconds, L::kPulseHigh * f_.s, L::kPulseHigh * buttonScaleY),
      nullptr)));
}

Sprite* LavelScreen::buildCard(const L::Card& card) {
  return addPicture({card.picture, L::kCardStart, L::kCardZ});
}

// Every card ends its slide at the same moment: it waits for the stops it skips, then moves
// through its own.
void LavelScreen::slideCard(Sprite* sprite, const L::Card& card) {
  std::vector<FiniteTimeAction*> steps;
  // Care has one stop, so it waits 2 x 0.5 s and moves for 0.5 s; doctor waits once and moves
  // twice; dress-up moves three times. Each takes 1.5 s in all. A card's stops must not exceed the
  // size of kCardStops, or the second loop reads past its end.
  const int skipped = static_cast<int>(L::kCardStops.size()) - card.stops;
  for (int i = 0; i < skipped; ++i) steps.push_back(DelayTime::create(L::kCardStepSeconds));
  for (int i = 0; i < card.stops; ++i) {
    const Vec2 stop = L::kCardStops[static_cast<std::size_t>(i)];
    steps.push_back(MoveTo::create(L::kCardStepSeconds, f_.point(stop.x, stop.y)));
  }
  sprite->runAction(Sequence::createWithVector(steps));
}

void LavelScreen::listenForInput() {
  // The listener is switched on by EnableKeyBack 2 s later, so a back press during the card slides
  // does not leave the screen.
  backKeyListener = addDisabledKeyListener(
      this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
  scheduleOnce(SK_SCHEDULE_SELECTOR(LavelScreen::EnableKeyBack), L::kBackKeyDelay);
  // The picker's listener claims touches without swallowing them.
  listenForTouches(this, false);
}

void LavelScreen::updateCoin(float) {
  showBalance(coinLabel);
  miniGameBadge.refresh();
}

void LavelScreen::EnableKeyBack(float) {
  backKeyListener->setEnabled(true);
}

// The burst stays on the picker while the fade runs; the fade replaces the picker with the
// activity (a screen not built yet logs so, and the picker stays with its burst).
ParticleSystem* LavelScreen::openCard(const L::Card& card) {
  demoClass::QORPromotion_HideMoreButton();
  if (!card.burstBeforeClick) playButtonSound();
  ParticleSystem* burst = ParticleSystem::create(L::kBurstPlist);
  // The burst point is a fixed design point near the card's resting place, so a card tapped in
  // mid-slide still bursts there.
  burst->setPosition(f_.point(card.burstPoint.x, card.burstPoint.y));
  burst->setScale(f_.s);
  addChild(burst, L::kBurstZ);
  if (card.burstBeforeClick) playButtonSound();
  replaceWithScreen(card.destination, L::kCardFadeSeconds);
  return burst;
}

bool LavelScreen::onTouchBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  return true;
}

void LavelScreen::onTouchMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
}

void LavelScreen::onTouchEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  // The tested sprites are direct children of this layer, so a touch point in layer space can be
  // compared with their boxes. A card still sliding is hit where it is at that moment.
  auto hit = [this](const Node* node) { return node->getBoundingBox().containsPoint(touchPoint); };

  // Only the release point counts, so a touch that starts elsewhere and ends on a card opens it.
  // The first match wins, which puts the buttons ahead of the cards where boxes overlap.
  if (hit(backButton)) {
    playButtonSound();
    replaceWithScreenNow(Screen::HelloWorld);
  } else if (hit(languageButton)) {
    openLanguagePopup(this, kPopups);
  } else if (hit(miniGameButton)) {
    openMiniGameList(this, kPopups);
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
  // One press takes one step: with a popup open it closes that popup, and the next press goes
  // home.
  if (!closePopupOnBack(this, kPopups)) replaceWithScreenNow(Screen::HelloWorld);
}
