/*
 * Runs the home screen: init() builds the pictures, monkey, birds and input handlers, and from
 * then on timers and touches drive it. A touch is resolved on release by testing its point against
 * bounding boxes, which leads to a scene change, a popup, the sound switch or the title's wobble.
 * The global music flag, 1 for on, decides the switch's picture, the notes, the volumes and the
 * jingle. Birds are pooled: later flocks reuse sprites that have finished their flight.
 */
#include "menus/home/HelloWorld.h"

#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/QORActionEffects.h"
#include "core/demoClass.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/shared/DesignPicture.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/shared/OfferedLanguages.h"
#include "menus/shared/ScreenInput.h"
#include "menus/popups/ScreenPopups.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Log.h"
#include "stagekit/Random.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = HomeLayout;

namespace {
constexpr const char* kTag = "HelloWorld";

// Opening a popup and closing it with the back key both go through this one set of tags, so the
// key looks for the same popups that the buttons open.
constexpr PopupSlots kPopups{L::kMiniGameListTag, 1, L::kLanguagePopupTag, true};

void playEffect(const char* name) {
  AudioEngine::getInstance()->playEffect(name);
}
}  // namespace

Scene* HelloWorld::scene() {
  return sceneWith<HelloWorld>();
}

HelloWorld::HelloWorld() : monkey(this, RigOwner::Home) {}

// Defined here because the header only forward-declares Sprite, while the RefPtr members that hold
// sprites are destroyed at this point.
HelloWorld::~HelloWorld() = default;

bool HelloWorld::init() {
  if (!Layer::init()) return false;
  f_ = ScreenScale::current();

  resetActivityProgress();
  RemainingMinigameToPlay = PersistentKeys::RemainingMinigameToPlay.read();
  countDailyVisit();
  buildCoinBoard();
  background = addPicture(L::kBackground);
  buildTitle();
  buildButtons();
  buildSoundSwitch();

  // Title and play button are handed over as pointers, so buildTitle() and buildButtons() have to
  // run first.
  monkey.setHomeJumpers(title, playButton);
  monkey.Character_Create();
  monkey.Character_Position();
  monkey.schedule(&CharacterRig::jumpMonkey, rig::layout::kHopPeriod);

  // The direct call sends the first flock at once; the timer alone would leave the sky empty for
  // the first 5 seconds.
  Create_Birds(0);
  schedule(SK_SCHEDULE_SELECTOR(HelloWorld::Create_Birds), L::kFlockPeriod);

  listenForInput();
  schedule(SK_SCHEDULE_SELECTOR(HelloWorld::updateCoin));
  return true;
}

Sprite* HelloWorld::addPicture(const PicturePlacement& placement) {
  return addDesignPicture(this, placement, f_);
}

// A day number counts once, ever: the first visit on a day from 1 to "LastDate" keeps the
// promotion button hidden for as long as this screen lives; every other visit shows it once.
void HelloWorld::countDailyVisit() {
  const int day = LocalDate::getInstance()->now().day;
  const BoolKey visited = PersistentKeys::isRewardsOpenToday(day);
  // With LastDate 10, a first visit on day 7 passes (10 >= 7) and is recorded; a second visit on
  // day 7, or any visit on day 12, takes the other branch.
  if (!visited.read() && PersistentKeys::LastDate.read() >= day) {
    visited.write(true);
    // Scheduled without an interval, hidemore() keeps repeating, so the button is hidden again
    // even if something else shows it meanwhile.
    schedule(SK_SCHEDULE_SELECTOR(HelloWorld::hidemore));
  } else {
    demoClass::QORPromotion_ShowMoreButton();
  }
}

void HelloWorld::buildCoinBoard() {
  coinBoard = addPicture(L::kCoinBoard);
  coinLabel = addBalanceLabel(coinBoard, L::kCoinLabel);
}

void HelloWorld::buildTitle() {
  title = Sprite::create(titlePictureForLanguage(LanguageID));

  const Vec2 sign = f_.point(L::kWelcomeSign.position.x, L::kWelcomeSign.position.y);
  welcomeSign = addPicture(L::kWelcomeSign);
  welcomeSign->setPosition(sign + Vec2(0, L::kWelcomeDropHeight));
  welcomeSign->runAction(MoveTo::create(L::kWelcomeDropSeconds, sign));

  const Vec2 rest = f_.point(L::kTitlePosition.x, L::kTitlePosition.y);
  // The title starts below its place at scale 0, and its two actions run side by side: it rises
  // during the first second and grows from 0.3 to 1.3 seconds.
  title->setPosition(rest - Vec2(0, L::kTitleRiseDepth));
  title->setScale(0);
  addChild(title, L::kTitleZ);
  title->runAction(MoveTo::create(L::kTitleRiseSeconds, rest));
  title->runAction(Sequence::create(
      DelayTime::create(L::kTitleGrowDelay),
      EaseBounceInOut::create(ScaleTo::create(L::kTitleGrowSeconds, f_.sx, f_.sy)), nullptr));
  runAction(Sequence::create(DelayTime::create(L::kJingleDelay),
                             CallFunc::create([this] { titleSound2(0); }), nullptr));
  // Taps on the title are ignored until titleSound() clears this after 2.79 seconds, so a wobble
  // can't interfere with the rise and growth above.
  titleBusy = 1;
  scheduleOnce(SK_SCHEDULE_SELECTOR(HelloWorld::titleSound), L::kTitleFirstTapDelay);
}

void HelloWorld::buildButtons() {
  playButton = addPicture(L::kPlayButton);
  playButton->setScale(0);
  playButton->runAction(Sequence::create(DelayTime::create(L::kPlayGrowDelay),
                                         ScaleTo::create(L::kPlayGrowSeconds, f_.s), nullptr));
  // Growth runs from 2.0 to 3.0 seconds and the pulse begins at 3.0. An earlier start would leave
  // two actions setting the scale at the same time.
  scheduleOnce(SK_SCHEDULE_SELECTOR(HelloWorld::startPlayButton), L::kPlayPulseStart);

  // The two buttons rock in opposite directions about their foot.
  auto rocking = [this](const L::Placement& placement, float firstDegrees) {
    Sprite* button = addPicture(placement);
    button->setAnchorPoint(L::kRockingAnchor);
    button->setScale(f_.sx, 0);
    button->runAction(ScaleTo::create(L::kRockGrowSeconds, f_.sx, f_.sy));
    // The first turn covers 10 degrees from upright; after that each 5-second half swings 20
    // degrees, from one side to the other.
    button->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(L::kRockHalfSeconds, firstDegrees),
                         RotateTo::create(L::kRockHalfSeconds, -firstDegrees), nullptr)));
    return button;
  };
  miniGameButton = rocking(L::kMiniGameButton, -L::kRockDegrees);
  // Taps are tested against this still picture rather than the rocking button, so the target keeps
  // its place and size while the button moves.
  miniGameHitArea = addPicture(L::kMiniGameHitArea);
  languageButton = rocking(L::kLanguageButton, L::kRockDegrees);
  languageHitArea = addPicture(L::kLanguageHitArea);
}

void HelloWorld::buildSoundSwitch() {
  soundButton = addPicture({L::kSoundOffPicture, L::kSoundButtonPosition, L::kSoundButtonZ});
  for (std::size_t i = 0; i < soundNotes.size(); ++i) {
    soundNotes[i] = addPicture({L::kNotes[i].picture, L::kNoteStart, L::kNoteZ});
  }
  // Must come last: it sets the switch's picture and starts or hides the notes, so all of them
  // have to exist.
  applySoundState();
}

void HelloWorld::applySoundState() {
  AudioEngine* audio = AudioEngine::getInstance();
  if (music == 1) {
    soundButton->setTexture(L::kSoundOnPicture);
    startNotes();
    audio->resumeBackgroundMusic();
    audio->setEffectsVolume(1.0f);
  } else {
    soundButton->setTexture(L::kSoundOffPicture);
    audio->setEffectsVolume(0.0f);
    stopNotes();
  }
}

// Expects notes without running actions, since a second loop on the same sprite would fight the
// first. Both callers satisfy this: one runs at creation, the other only after stopNotes() or a
// silent start. A note stopped in mid-air makes its first rise from there.
void HelloWorld::startNotes() {
  const Vec2 start = f_.point(L::kNoteStart.x, L::kNoteStart.y);
  for (std::size_t i = 0; i < soundNotes.size(); ++i) {
    const L::NoteLoop& note = L::kNotes[i];
    soundNotes[i]->setVisible(true);
    soundNotes[i]->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(note.riseSeconds, f_.point(note.top.x, note.top.y)),
                         MoveTo::create(note.returnSeconds, start), nullptr)));
  }
}

void HelloWorld::stopNotes() {
  for (Sprite* note : soundNotes) {
    note->setVisible(false);
    note->stopAllActions();
  }
}

void HelloWorld::toggleSound() {
  // A new shake first stops the running one and puts the button back at its place: shakes
  // started from wherever the last one left it walked the button off its own tap box.
  soundButton->stopAllActions();
  soundButton->setPosition(f_.point(L::kSoundButtonPosition.x, L::kSoundButtonPosition.y));
  QORActionEffects::QOREntryAction(soundButton, L::kSoundShakeSeconds, 0.0f, Shake);
  AudioEngine* audio = AudioEngine::getInstance();
  if (music == 1) {
    soundButton->setTexture(L::kSoundOffPicture);
    stopNotes();
    // The music is silenced by volume, not paused, so switching the sound on again only has to
    // raise the volume.
    audio->setBackgroundMusicVolume(0.0f);
    audio->setEffectsVolume(0.0f);
    music = 0;
  } else {
    soundButton->setTexture(L::kSoundOnPicture);
    startNotes();
    audio->setBackgroundMusicVolume(1.0f);
    audio->setEffectsVolume(1.0f);
    music = 1;
  }
}

// The back key is ignored for the first 2 seconds; touches are listened for right away. The
// listener has to be stored before EnableKeyBack() fires, because that method uses the member.
void HelloWorld::listenForInput() {
  backKeyListener = addDisabledKeyListener(
      this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
  scheduleOnce(SK_SCHEDULE_SELECTOR(HelloWorld::EnableKeyBack), L::kBackKeyDelay);
  listenForTouches(this, true);
}

void HelloWorld::updateCoin(float) {
  showBalance(coinLabel);
}

void HelloWorld::hidemore(float) {
  demoClass::QORPromotion_HideMoreButton();
}

// Four birds, each flapping forever, crossing after a random pause and leaving when done. A
// bird that has left is flown again by a later flock with its own two actions; the first flock
// makes as many birds as can ever fly at once, so later flocks build nothing.
void HelloWorld::Create_Birds(float) {
  if (!birdFlap) {
    birdFlap = Animation::createWithFileNames(
        std::vector<std::string>(L::kBirdFrames.begin(), L::kBirdFrames.end()),
        L::kBirdFlapSeconds);
    // The limit works out as (7 + 6) / 5 = 2.6, cut to 2, plus 1 makes 3 overlapping flocks of 4:
    // 12 birds. Reserving that many also keeps references into the vector valid while it fills.
    flock.reserve(L::kMostBirdsFlying);
    while (flock.size() < static_cast<std::size_t>(L::kMostBirdsFlying)) makeBird();
  }
  for (auto& slot : birdSlots) {
    const float startY = static_cast<float>(random32() % L::kBirdHeightRange);
    FlyingBird& bird = freeBird();
    bird.sprite->setPosition(f_.point(L::kBirdStartX, startY));
    bird.sprite->setScale(f_.sx, f_.sy);
    // Gaining a parent marks the bird as taken, so the next turn of this loop can't pick it again.
    addChild(bird.sprite.get(), L::kBirdZ);
    // Overwriting the slot may drop a bird that is still flying; the flock's own reference keeps
    // it alive.
    slot = bird.sprite;

    bird.sprite->runAction(bird.flap.get());
    const float delay = static_cast<float>(random32() % L::kBirdDelayRange);
    const float endY = static_cast<float>(random32() % L::kBirdHeightRange);
    // The casts rely on the step order set in makeBird(): pause, crossing, removal. Both steps are
    // changed before retime(), as the total varies with the pause: 0 gives 6 seconds, 7 gives 13.
    static_cast<DelayTime*>(bird.flight->getStep(0))->setDuration(delay);
    static_cast<MoveTo*>(bird.flight->getStep(1))
        ->init(L::kBirdFlightSeconds, f_.point(L::kBirdEndX, endY));
    bird.flight->retime();
    bird.sprite->runAction(bird.flight.get());
  }
}

// A missing parent is the only sign that a bird is free. The texture is reset because the flapping
// may have ended on any frame.
HelloWorld::FlyingBird& HelloWorld::freeBird() {
  for (FlyingBird& bird : flock) {
    if (!bird.sprite->getParent()) {
      bird.sprite->setTexture(L::kBirdFrames[0]);
      return bird;
    }
  }
  return makeBird();
}

// Needs birdFlap to be set already. The zero pause and zero target are overwritten by
// Create_Birds() before each flight. The closing RemoveSelf takes the sprite off its parent, which
// frees the bird, while the RefPtr members keep sprite and actions for reuse.
HelloWorld::FlyingBird& HelloWorld::makeBird() {
  FlyingBird& bird = flock.emplace_back();
  bird.sprite = Sprite::create(L::kBirdFrames[0]);
  bird.flap = RepeatForever::create(Animate::create(birdFlap.get()));
  bird.flight =
      Sequence::create(DelayTime::create(0), MoveTo::create(L::kBirdFlightSeconds, Vec2::ZERO),
                       RemoveSelf::create(), nullptr);
  return bird;
}

// Called by the opening sequence and by title taps; the flag is read at that moment, so switching
// the sound off during the delay also silences the opening jingle.
void HelloWorld::titleSound2(float) {
  if (music == 1) playEffect(L::kJingle);
}

void HelloWorld::titleSound(float) {
  titleBusy = 0;
}

void HelloWorld::startPlayButton(float) {
  playButton->runAction(RepeatForever::create(Sequence::create(
      ScaleTo::create(L::kPlayPulseHalfSeconds, L::kPlayPulseHigh * f_.s),
      ScaleTo::create(L::kPlayPulseHalfSeconds, L::kPlayPulseLow * f_.s), nullptr)));
}

void HelloWorld::EnableKeyBack(float) {
  backKeyListener->setEnabled(true);
}

// Six tilts of 0.22 seconds and a settling turn of 0.05 make 1.37 seconds. That is less than the
// 1.9-second tap pause, so one wobble ends before the next can start.
void HelloWorld::wobbleTitle() {
  auto tilt = [this](float degrees, float scale) {
    return Spawn::create(
        EaseSineInOut::create(RotateTo::create(L::kWobbleStepSeconds, degrees)),
        EaseSineInOut::create(ScaleTo::create(L::kWobbleStepSeconds, scale * f_.s)), nullptr);
  };
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < L::kWobblePairs; ++i) {
    steps.push_back(tilt(L::kWobbleDegrees, L::kWobbleSqueeze));
    steps.push_back(tilt(-L::kWobbleDegrees, 1.0f));
  }
  steps.push_back(RotateTo::create(L::kWobbleSettleSeconds, 0));
  title->runAction(Sequence::createWithVector(steps));
}

bool HelloWorld::onTouchBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  return true;
}

void HelloWorld::onTouchMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  monkey.followTouch(touchPoint);
}

void HelloWorld::onTouchCancelled(Touch*, Event*) {
  monkey.resetPupils();
}

void HelloWorld::onTouchEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  monkey.resetPupils();
  SK_LOGD(kTag, "location x=%.2f ", touchPoint.x);
  SK_LOGD(kTag, "location y=%.2f", touchPoint.y);

  // Bounding boxes are in the parent's space and touchPoint is in this layer's space, so the test
  // only suits direct children of this layer.
  auto hit = [this](const Node* node) { return node->getBoundingBox().containsPoint(touchPoint); };
  // The first match wins and ends the search, so where areas overlap the order of these tests
  // decides. The play button's box follows its scale: it has no area until growth starts at 2
  // seconds, then widens and narrows with the pulse.
  if (hit(playButton)) {
    playEffect(L::kPlaySound);
    Director::getInstance()->replaceScene(LavelScreen::scene());
  } else if (hit(miniGameHitArea)) {
    openMiniGameList(this, kPopups);
  } else if (hit(languageHitArea)) {
    openLanguagePopup(this, kPopups);
  } else if (hit(soundButton)) {
    playEffect(L::kButtonSound);
    toggleSound();
  } else if (hit(title) && titleBusy == 0) {
    titleSound2(0);
    // Set before the wobble starts, so further taps do nothing until the timer calls titleSound().
    titleBusy = 1;
    scheduleOnce(SK_SCHEDULE_SELECTOR(HelloWorld::titleSound), L::kTitleTapPause);
    wobbleTitle();
  }
}

void HelloWorld::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
  if (keyCode != EventKeyboard::KeyCode::KEY_BACK) return;
  // With no popup to close, the home screen stays and only the Java side hears of the key.
  if (!closePopupOnBack(this, kPopups)) demoClass::getInstance();
}
