/*
 * Runs the jelly shooter: jellies fall, a character turned by touch fires at them, and the run
 * ends when the time is up or a jelly sinks to the loss line. Touch handlers store touchPoint, aim
 * turns it into the character layer's rotation, and Shoot sends a bullet that way if gateOpen
 * allows. Shoot and Create_Jelly add nodes under consecutive tags, with bulletTag and jellyTag
 * holding the next free one; update finds the nodes by those tags each frame and settles hits and
 * losses. Spent nodes are parked rather than removed, so their tags still resolve.
 */
#include "minigames/jelly/ShootTheJelly_Playarea.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "minigames/jelly/JellyShooterLayout.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Random.h"
#include "stagekit/Scene.h"
#include "stagekit/Scheduler.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = JellyShooterLayout;

namespace {
constexpr const char* kTag = "ShootTheJelly_Playarea";

// Stopping the actions matters as much as the move: a running fall or flight would pull the node
// back towards the screen. A parked bullet runs no action, so it no longer holds the gate shut.
void park(Node* node) {
  node->setVisible(false);
  node->stopAllActions();
  node->setPosition(L::kParkedPosition);
}

// Two steps of a loop from the part's place and scale now, repeated forever.
ActionInterval* loopSteps(const L::LoopStep& loop, Node* part, float seconds, float mean) {
  // Move steps swing to both sides of the starting place: from y 231 with amount -2 they go to
  // 229, then 233. Scale steps end on the mean scale itself.
  if (loop.kind == L::Loop::Scale) {
    return Sequence::create(ScaleTo::create(seconds, loop.amount * mean),
                            ScaleTo::create(seconds, mean), nullptr);
  }
  const Vec2 at = part->getPosition();
  return Sequence::create(MoveTo::create(seconds, {at.x, at.y + loop.amount}),
                          MoveTo::create(seconds, {at.x, at.y - loop.amount}), nullptr);
}

// The loop from `pool` (a stopped one taken back, its two steps set again from the part's place
// and scale now, or a new one), so a touch that starts or ends a stream builds nothing.
RepeatForever* keptLoop(ActionPool<RepeatForever>& pool, const L::LoopStep& loop, Node* part,
                        float seconds, float mean) {
  RepeatForever* repeat =
      pool.take([&] { return RepeatForever::create(loopSteps(loop, part, seconds, mean)); });
  // The casts below trust that a pool holds loops of one kind only. Each part has its own idle
  // pool and its own busy pool, so a Move loop never comes back where a Scale loop is expected.
  auto* steps = static_cast<Sequence*>(repeat->getInnerAction());
  if (loop.kind == L::Loop::Scale) {
    const float grown = loop.amount * mean;
    static_cast<ScaleTo*>(steps->getStep(0))->init(seconds, grown, grown);
    static_cast<ScaleTo*>(steps->getStep(1))->init(seconds, mean, mean);
  } else {
    const Vec2 at = part->getPosition();
    static_cast<MoveTo*>(steps->getStep(0))->init(seconds, {at.x, at.y + loop.amount});
    static_cast<MoveTo*>(steps->getStep(1))->init(seconds, {at.x, at.y - loop.amount});
  }
  // The steps were changed inside a Sequence already built, so it is retimed before it runs.
  steps->retime();
  return repeat;
}
}  // namespace

// Initialisers must keep the order of the struct's fields. At 2 points a jelly, 30 hits give 60,
// the first reachable score strictly above 59.
const MiniGameFrameRow kJellyShooterFrameRow{
    .name = "ShootTheJelly_Playarea",
    .scene = &ShootTheJelly_Playarea::scene,
    .score = ScoreHolder::gameScore,
    .time = TimeHolder::timeLeft,
    .targetText = "60",
    .rewardAbove = 59,
    .helpKey = &PersistentKeys::ShootJellyHelp,
    .hintPicture = "Hint_ShootTheJellys.png",
    .highScoreKey = &PersistentKeys::ShootTheJellyHighScore,
    .countdownPeriod = L::kCountdownPeriod,
    .tilt = false,
    .pausePhase = PausePhase::Ended,
    .pauseClick = true,
    .pauseHold = PauseHold::GameLayerAndChildren,
    .freshCountdownOnClose = false,
    .countdownEndResetsTime = false,
    .countdownEndWaitsForIdleRunner = false,
    .countdownEndStopsEverything = true,
    .gameOverPausesAll = false,
    .gameOverStopsEffects = false,
    .gameOverSound = nullptr,
    .gameOverClearsLevelScore = false,
    .targetCaptionKey = "Target",
    .rewardLabelOnOverlay = false,
    .rewardLabelZ = 100,
    .rewardLabelFont = "Brady Bunch Remastered",
    .rewardLabelStartScale = 0,
    .restartResetsGlobals = false,
    .leaveResetsTimer = false,
    .leaveResetsScore = false,
    .backSetsHelp = true,
    .backStopsEffects = true,
};

Scene* ShootTheJelly_Playarea::scene() {
  return sceneWith<ShootTheJelly_Playarea>();
}

ShootTheJelly_Playarea::ShootTheJelly_Playarea() = default;

ShootTheJelly_Playarea::~ShootTheJelly_Playarea() = default;

bool ShootTheJelly_Playarea::init() {
  if (!Layer::init()) return false;
  windowSize = Director::getInstance()->getWinSize();
  SX = windowSize.width / 768;
  SY = windowSize.height / 1024;
  // Set before the pools are filled, because makeWobble builds its steps from SX and SY, and the
  // breathing loops scale to m.
  m = (SX + SY) / 2;
  // Room for every bullet and jelly a game makes (a jelly each 1.7 s; a bullet only once the
  // last has climbed to the gate), so the per-frame lists never grow during play.
  bullets_.reserve(L::kMostBullets);
  jellies_.reserve(L::kMostJellies);
  jellyTag = L::kFirstJellyTag;
  bulletTag = L::kFirstBulletTag;
  for (std::size_t i = 0; i < jellyPictures_.size(); ++i) {
    char picture[32];
    std::snprintf(picture, sizeof picture, L::kJellyPictureFormat, static_cast<int>(i) + 1);
    jellyPictures_[i] = picture;
  }
  jellyPool_.fill(L::kJelliesInARun, jellyPictures_);
  bulletPool_.fill(L::kBulletsInARun, L::kBulletPicture);
  // Wobbles are complete as made, since each jelly uses the same one. Falls and flights are
  // placeholders of 1 s to the origin, given their real time and target when taken.
  wobbles_.fill(L::kJelliesInARun, [this] { return makeWobble(); });
  falls_.fill(L::kJelliesInARun, [] { return MoveTo::create(1, Vec2::ZERO); });
  flights_.fill(L::kFlightsAtOnce, [] { return MoveTo::create(1, Vec2::ZERO); });
  muzzleBursts_.fill(L::kMuzzleBurstsAtOnce);
  hitBursts_.fill(L::kHitBurstsAtOnce);
  // Each running burst has its update.
  if (Scheduler* timers = getScheduler()) {
    timers->reserve(L::kMuzzleBurstsAtOnce + L::kHitBurstsAtOnce);
  }

  background = Sprite::create(L::kBackgroundPicture);
  background->setScale(SX, SY);
  background->setPosition(windowSize.width / 2, windowSize.height / 2);
  addChild(background);
  characterLayer = Layer::create();
  characterLayer->setAnchorPoint(L::kCharacterLayerAnchor);
  addChild(characterLayer);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const L::Part& part = L::kParts[i];
    Sprite* sprite = Sprite::create(part.picture);
    sprite->setScale(SX, SY);
    sprite->setPosition(part.rest.x * SX, part.rest.y * SY);
    sprite->setRotation(part.rotation);
    characterLayer->addChild(sprite);
    parts[i] = sprite;
  }
  Sprite* gun = parts[L::kGun];
  muzzlePoint = Sprite::create(L::kMarkerPicture);
  muzzlePoint->setPosition(gun->getContentSize().width / 2,
                           gun->getContentSize().height / L::kMuzzleHeightDivisor);
  muzzlePoint->setVisible(false);
  gun->addChild(muzzlePoint);
  aimPoint = Sprite::create(L::kMarkerPicture);
  aimPoint->setPosition(L::kAimPoint);
  aimPoint->setVisible(false);
  characterLayer->addChild(aimPoint);
  startIdleLoops();

  // The pools and the character must be ready by now: with the help flag false, startPlay runs
  // during creation.
  frame.Create_Gameover_PauseScreen();
  frame.listenForInput(this);
  makeRoomFor(*this, jellyPool_, bulletPool_);
  return true;
}

void ShootTheJelly_Playarea::startPlay() {
  frame.startCountdown();
  schedule(SK_SCHEDULE_SELECTOR(ShootTheJelly_Playarea::Create_Jelly), L::kSpawnPeriod);
  scheduleUpdate();
}

// Covers the end by time only; when a jelly gets through, update hides the jellies itself.
void ShootTheJelly_Playarea::countdownEnded() {
  hideJellies();
}

void ShootTheJelly_Playarea::startIdleLoops() {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i]->runAction(
        keptLoop(idleLoops_[i], L::kParts[i].idle, parts[i], L::kIdleStepSeconds, m));
  }
}

// Adds the busy loops beside the idle ones, which keep running; resetCharacter stops both.
void ShootTheJelly_Playarea::characterAction() {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i]->runAction(
        keptLoop(busyLoops_[i], L::kParts[i].busy, parts[i], L::kBusyStepSeconds, m));
  }
}

// Positions go back to rest before the idle loops start, as a Move loop swings about wherever the
// part stands. A gun stopped at y 275 instead of 271 would otherwise drift 4 units up for good.
// The layer keeps its rotation, so the gun stays aimed.
void ShootTheJelly_Playarea::resetCharacter() {
  unschedule(SK_SCHEDULE_SELECTOR(ShootTheJelly_Playarea::Shoot));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i]->stopAllActions();
    parts[i]->setPosition(L::kParts[i].rest.x * SX, L::kParts[i].rest.y * SY);
  }
  startIdleLoops();
}

bool ShootTheJelly_Playarea::inBand() const {
  return touchPoint.y >= L::kBandBottom * SY;
}

// Strict, unlike the band's lower edge: on a screen 1024 high, y 869 fires while 870 only aims.
bool ShootTheJelly_Playarea::belowFireLine() const {
  return touchPoint.y < L::kFireLine * windowSize.height / 1024;
}

void ShootTheJelly_Playarea::aim() {
  // The hair's loop only scales it, so its position is a steady pivot. The arguments are x then y,
  // which measures the angle clockwise from straight up: a touch 100 right and 100 above gives 45
  // degrees. The band starts above the hair (311 against 169), so the angle stays within 90
  // degrees either way.
  const Vec2 from = parts[L::kHair]->getPosition();
  characterLayer->setRotation(std::atan2(touchPoint.x - from.x, touchPoint.y - from.y) *
                              L::kDegreesPerRadian);
}

bool ShootTheJelly_Playarea::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  // Once the run is over (a jelly got through, which leaves the layer listening), a touch
  // starts nothing: no turn, no busy loops, no shot.
  if (!inBand() || frame.isOver()) return true;
  aim();
  characterAction();
  if (belowFireLine()) Shoot();
  return true;
}

void ShootTheJelly_Playarea::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  if (!inBand() || frame.isOver()) return;
  aim();
  if (belowFireLine()) {
    Shoot();
    // Only a move starts the stream; a touch that never moves fires once. The schedule keeps
    // trying while the finger rests, and gateOpen sets the real rate.
    schedule(SK_SCHEDULE_SELECTOR(ShootTheJelly_Playarea::Shoot));
  }
  SK_LOGI(kTag, "Rotation %f", characterLayer->getRotation());
}

// Has no band check, so a lift anywhere, the pause button included, stops the stream and returns
// the character to idle.
void ShootTheJelly_Playarea::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  SK_LOGI(kTag, "X==%f ,%f", touchPoint.x, touchPoint.y);
  unschedule(SK_SCHEDULE_SELECTOR(ShootTheJelly_Playarea::Shoot));
  frame.pauseTouched(touch, PausePhase::Ended);
  resetCharacter();
}

// Judges the most recent bullet alone. The test for ended actions matters for a shot aimed well to
// the side, which may finish its flight without ever climbing to the gate.
bool ShootTheJelly_Playarea::gateOpen() const {
  if (bulletTag == L::kFirstBulletTag) return true;
  const Node* latest = getChildByTag(bulletTag - 1);
  if (!latest) return true;
  return latest->getPositionY() >= L::kGateY * SY || latest->getNumberOfRunningActions() == 0;
}

void ShootTheJelly_Playarea::Shoot(float) {
  if (!gateOpen()) return;
  AudioEngine::getInstance()->playEffect(L::kShotSound);
  // Both points pass through the turned character layer into this layer's space, so the bullet
  // follows the aim at the moment of firing and later turns don't bend its path.
  const Vec2 start =
      convertToNodeSpace(parts[L::kGun]->convertToWorldSpace(muzzlePoint->getPosition()));
  const Vec2 target =
      convertToNodeSpace(characterLayer->convertToWorldSpace(aimPoint->getPosition()));
  Sprite* bullet = bulletPool_.take(L::kBulletPicture);
  // The pool hands sprites back at scale 1, so the screen scale is set at each take.
  bullet->setScale(SX, SY);
  bullet->setPosition(start);
  addChild(bullet, 0, bulletTag);
  // Each burst goes once its particles are gone (one that could not be read would never go).
  if (ParticleSystem* burst = muzzleBursts_.take(); burst && burst->isValid()) {
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(start);
    burst->setScale(SX, SY);
    addChild(burst);
    burst->setLocalZOrder(L::kMuzzleZ);
  }
  ++bulletTag;
  MoveTo* flight = flights_.take([] { return MoveTo::create(1, Vec2::ZERO); });
  flight->init(L::kBulletSeconds, target);
  bullet->runAction(flight);
}

void ShootTheJelly_Playarea::Create_Jelly(float) {
  Sprite* jelly = jellyPool_.take(jellyPictures_[random32() % L::kJellyKinds]);
  jelly->setScale(SX, SY);
  const float x = static_cast<float>(random32() % L::kJellyColumns) + L::kJellyFirstColumn;
  jelly->setPosition(x * SX, L::kJellyStartY * SY);
  addChild(jelly, 0, jellyTag++);
  jelly->runAction(wobbles_.take([this] { return makeWobble(); }));
  // Gives 7 to 12 s for the 1100 units from 1200 to 100. The loss line at 350 lies 850 units down,
  // so the fastest jelly reaches it after about 5.4 s and the slowest after about 9.3 s.
  const float seconds = static_cast<float>(random32() % L::kFallSecondsSpread) + L::kFallSecondsMin;
  MoveTo* fall = falls_.take([] { return MoveTo::create(1, Vec2::ZERO); });
  fall->init(seconds, {jelly->getPositionX(), L::kJellyEndY * SY});
  jelly->runAction(fall);
}

RepeatForever* ShootTheJelly_Playarea::makeWobble() const {
  return RepeatForever::create(
      Sequence::create(ScaleTo::create(L::kWobbleSeconds, SX, L::kWobbleSquashY * SY),
                       ScaleTo::create(L::kWobbleSeconds, SX, SY), nullptr));
}

void ShootTheJelly_Playarea::hideJellies() {
  for (int tag = L::kFirstJellyTag; tag < jellyTag; ++tag) {
    if (Node* jelly = getChildByTag(tag)) jelly->setVisible(false);
  }
}

void ShootTheJelly_Playarea::update(float) {
  bullets_.clear();
  for (int tag = L::kFirstBulletTag; tag < bulletTag; ++tag) bullets_.push_back(getChildByTag(tag));
  jellies_.clear();
  for (int tag = L::kFirstJellyTag; tag < jellyTag; ++tag) jellies_.push_back(getChildByTag(tag));
  for (Node* jelly : jellies_) {
    // Also skips parked jellies, whose y is far above the line; they share one spot with parked
    // bullets and would otherwise be hit again each frame.
    if (!jelly || jelly->getPositionY() >= L::kHitLine * SY) continue;
    for (Node* bullet : bullets_) {
      if (!bullet || !bullet->getBoundingBox().intersectsRect(jelly->getBoundingBox())) continue;
      hit(jelly, bullet);
      // One bullet per jelly. The jelly now sits at the parking spot, so going on could match it
      // with a later bullet already parked there and score twice.
      break;
    }
  }
  // Runs after the hits, so a jelly shot in this very frame is already parked and can't end the
  // run. The return keeps a second low jelly from opening the panel again.
  for (Node* jelly : jellies_) {
    if (!jelly || jelly->getPositionY() > L::kLossLine * SY) continue;
    unscheduleAllCallbacks();
    hideJellies();
    frame.Open_Game_Complete();
    return;
  }
}

void ShootTheJelly_Playarea::hit(Node* jelly, Node* bullet) {
  AudioEngine::getInstance()->playEffect(random32() % 2 == 0 ? L::kKillSoundEven
                                                             : L::kKillSoundOdd);
  if (ParticleSystem* burst = hitBursts_.take(); burst && burst->isValid()) {
    burst->setAutoRemoveOnFinish(true);
    // Read before park moves the jelly away, or the burst would play far off the screen.
    burst->setPosition(jelly->getPosition());
    burst->setScale(SX, SY);
    addChild(burst, L::kBurstZ);
  }
  park(jelly);
  park(bullet);
  frame.gameScore += L::kPointsPerJelly;
  frame.showScore();
}
