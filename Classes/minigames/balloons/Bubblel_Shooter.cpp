/*
 * Runs a bow-and-balloon shooting game: init builds the node and action pools, the background and
 * the bow, and startPlay starts the spawning, the per-frame hit test and the countdown. A press
 * turns the bow and fires, and a spawned balloon or fired arrow is paired with a hidden node that
 * does the colliding for it. The hit test compares only the hidden nodes, then pop reaches their
 * visible partners by fixed tag offsets. The paired tag counters therefore have to advance
 * together. Popped nodes stay children under their tags, so lookups by tag go on working.
 */
#include "minigames/balloons/Bubblel_Shooter.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "minigames/balloons/BalloonShooterLayout.h"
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
namespace L = BalloonShooterLayout;

namespace {
constexpr const char* kTag = "Bubblel_Shooter";

// The offsets between the tags of a balloon and its hit box, and of an arrow and its hit point.
constexpr int kBalloonOfHitBox = L::kFirstBalloonTag - L::kFirstHitBoxTag;
// With first tags 1 and 5000 the offset is 4999, so the shot tagged 3 belongs to the arrow tagged
// 5002.
constexpr int kArrowOfShot = L::kFirstFlyingArrowTag - L::kFirstShotTag;

// The actions are stopped before the move, because a MoveTo still running would pull the node back
// onto its path. A null node is ignored, so pop can pass lookups on unchecked.
void park(Node* node) {
  if (!node) return;
  node->setVisible(false);
  node->stopAllActions();
  node->setPosition(L::kParkedPosition);
}
}  // namespace

// The target text and rewardAbove state one goal, 45 being the first whole score above 44, so they
// have to change together.
const MiniGameFrameRow kBalloonShooterFrameRow{
    .name = "Bubblel_Shooter",
    .scene = &Bubblel_Shooter::scene,
    .score = ScoreHolder::gameScore,
    .time = TimeHolder::timeLeft,
    .targetText = "45",
    .rewardAbove = 44,
    .helpKey = &PersistentKeys::BubbleHelp,
    .hintPicture = "Hint_BaloonHit.png",
    .highScoreKey = &PersistentKeys::BubbleShooterHighScore,
    .countdownPeriod = L::kCountdownPeriod,
    .tilt = false,
    .pausePhase = PausePhase::Began,
    .pauseClick = true,
    .pauseHold = PauseHold::GameLayerAndChildren,
    .freshCountdownOnClose = false,
    .countdownEndResetsTime = false,
    .countdownEndWaitsForIdleRunner = true,
    .countdownEndStopsEverything = true,
    .gameOverPausesAll = true,
    .gameOverStopsEffects = false,
    .gameOverSound = nullptr,
    .gameOverClearsLevelScore = false,
    .targetCaptionKey = "Target",
    .rewardLabelOnOverlay = true,
    .rewardLabelZ = 100,
    .rewardLabelFont = "Brady Bunch Remastered",
    .rewardLabelStartScale = 0,
    .restartResetsGlobals = false,
    .leaveResetsTimer = false,
    .leaveResetsScore = false,
    .backSetsHelp = true,
    .backStopsEffects = true,
};

Scene* Bubblel_Shooter::scene() {
  return sceneWith<Bubblel_Shooter>();
}

Bubblel_Shooter::Bubblel_Shooter() = default;

Bubblel_Shooter::~Bubblel_Shooter() = default;

bool Bubblel_Shooter::init() {
  if (!Layer::init()) return false;
  // Each counter holds the next tag to hand out, and update walks from the first tag up to the
  // counter.
  hitBoxTag = L::kFirstHitBoxTag;
  shotTag = L::kFirstShotTag;
  balloonTag = L::kFirstBalloonTag;
  flyingArrowTag = L::kFirstFlyingArrowTag;
  windowSize = Director::getInstance()->getWinSize();
  // Factors from a 768 by 1024 design to the window: a window 1536 wide gives SX = 2.
  SX = windowSize.width / 768;
  SY = windowSize.height / 1024;
  // Picture numbers start at 1 while the array starts at 0.
  for (std::size_t i = 0; i < balloonPictures_.size(); ++i) {
    char picture[32];
    std::snprintf(picture, sizeof picture, L::kBalloonPictureFormat, static_cast<int>(i) + 1);
    balloonPictures_[i] = picture;
  }
  balloonPool_.fill(L::kBalloonsInARun, balloonPictures_);
  hitBoxPool_.fill(L::kBalloonsInARun, L::kHitBoxPicture);
  hitPointPool_.fill(L::kShotsInARun, L::kMarkerPicture);
  arrowPool_.fill(L::kShotsInARun, L::kArrowPicture);
  // Twice the balloons, since a balloon and its hit box each run a wobble of their own. makeWobble
  // reads SX and SY, so this has to come after they are set.
  wobbles_.fill(2 * L::kBalloonsInARun, [this] { return makeWobble(); });
  // The duration and target given here are placeholders that rise() replaces before each run.
  rises_.fill(L::kRisesAtOnce, [] { return MoveTo::create(1, Vec2::ZERO); });
  flights_.fill(L::kFlightsAtOnce, [] { return MoveTo::create(1, Vec2::ZERO); });
  popBursts_.fill(L::kBurstsAtOnce);
  // Each running burst has its update.
  if (Scheduler* timers = getScheduler()) timers->reserve(L::kBurstsAtOnce);
  shots_.reserve(L::kShotsInARun);

  background = Sprite::create(L::kBackgroundPicture);
  background->setScale(SX, SY);
  background->setPosition(windowSize.width / 2, windowSize.height / 2);
  addChild(background);

  // Bow, rope, loaded arrow and aim point are all children of this layer, so a single rotation
  // turns them together.
  bowLayer = Layer::create();
  bowLayer->setAnchorPoint(L::kBowLayerAnchor);
  addChild(bowLayer);
  auto addToBow = [this](const char* picture, Vec2 at) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setScale(SX, SY);
    sprite->setPosition(at.x * SX, at.y * SY);
    bowLayer->addChild(sprite);
    return sprite;
  };
  bow = addToBow(L::kBowPicture, L::kBowPosition);
  rope = addToBow(L::kRopePicture, L::kRopePosition);
  bowArrow = addToBow(L::kArrowPicture, L::kBowArrowPosition);
  arrowTip = Sprite::create(L::kMarkerPicture);
  // The marker sits at the middle of the arrow picture, in the picture's own unscaled coordinates.
  arrowTip->setPosition(bowArrow->getContentSize().width / 2,
                        bowArrow->getContentSize().height / 2);
  arrowTip->setVisible(false);
  bowArrow->addChild(arrowTip);
  aimPoint = Sprite::create(L::kMarkerPicture);
  aimPoint->setPosition(L::kAimPoint);
  aimPoint->setVisible(false);
  bowLayer->addChild(aimPoint);
  canShoot = true;

  frame.Create_Gameover_PauseScreen();
  frame.listenForInput(this);
  makeRoomFor(*this, balloonPool_, hitBoxPool_, hitPointPool_, arrowPool_);
  return true;
}

void Bubblel_Shooter::startPlay() {
  Create_Baloon();
  schedule(SK_SCHEDULE_SELECTOR(Bubblel_Shooter::Create_Baloon), L::kSpawnPeriod);
  scheduleUpdate();
  frame.startCountdown();
}

Node* Bubblel_Shooter::rewardRunner() {
  return background;
}

// Passing x before y to atan2 measures the angle from the vertical toward the right: a touch
// straight above the bow gives 0, one 100 right and 100 up gives 45. Subtracting the rest angle
// leaves the layer unturned when the touch lies along that angle.
void Bubblel_Shooter::aim() {
  const Vec2 from = bow->getPosition();
  const float degrees =
      std::atan2(touchPoint.x - from.x, touchPoint.y - from.y) * L::kDegreesPerRadian;
  bowLayer->setRotation(degrees - L::kBowRestDegrees);
}

bool Bubblel_Shooter::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  // The pause button is tested first, so pressing it neither turns the bow nor spends an arrow.
  // After that aim has to precede Shoot, which takes its start, target and rotation from the
  // turned layer.
  if (frame.pauseTouched(touch, PausePhase::Began)) return true;
  aim();
  Shoot();
  return true;
}

void Bubblel_Shooter::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  aim();
}

void Bubblel_Shooter::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  SK_LOGI(kTag, "X==%f ,%f", touchPoint.x, touchPoint.y);
}

void Bubblel_Shooter::Shoot() {
  if (!canShoot) return;
  canShoot = false;
  AudioEngine::getInstance()->playEffect(L::kShotSound);
  // Both points go from the rotated bow through world space into this layer, the parent of the
  // flying nodes. They are fixed at the moment of firing, so turning the bow later does not bend a
  // flight.
  const Vec2 start = convertToNodeSpace(bowArrow->convertToWorldSpace(arrowTip->getPosition()));
  const Vec2 target = convertToNodeSpace(bowLayer->convertToWorldSpace(aimPoint->getPosition()));

  // Arrow and hit point each need their own action, but share duration and target, which keeps
  // them together all the way.
  auto flight = [this, target] {
    MoveTo* move = flights_.take([] { return MoveTo::create(1, Vec2::ZERO); });
    move->init(L::kShotSeconds, target);
    return move;
  };
  Sprite* hitPoint = hitPointPool_.take(L::kMarkerPicture);
  hitPoint->setScale(SX, SY);
  hitPoint->setPosition(start);
  hitPoint->setVisible(false);
  // This counter and flyingArrowTag both advance once per shot, which is what keeps kArrowOfShot
  // valid.
  addChild(hitPoint, 0, shotTag++);
  hitPoint->runAction(flight());

  Sprite* arrow = arrowPool_.take(L::kArrowPicture);
  arrow->setScale(SX, SY);
  arrow->setPosition(start);
  arrow->setRotation(bowLayer->getRotation());
  addChild(arrow, 0, flyingArrowTag++);
  arrow->runAction(flight());

  // The reload runs on the game layer, so parking the arrow after a hit does not cancel it.
  runAction(reloads_.take([this] {
    return Sequence::create(DelayTime::create(L::kReloadSeconds),
                            CallFunc::create([this] { isShootMethod(); }), nullptr);
  }));
  bowArrow->setVisible(false);
}

void Bubblel_Shooter::isShootMethod() {
  canShoot = true;
  bowArrow->setVisible(true);
}

// Only the height changes, and the sequence ends at full scale, so the repeat has no jump.
RepeatForever* Bubblel_Shooter::makeWobble() const {
  return RepeatForever::create(
      Sequence::create(ScaleTo::create(L::kWobbleSeconds, SX, L::kWobbleSquashY * SY),
                       ScaleTo::create(L::kWobbleSeconds, SX, SY), nullptr));
}

void Bubblel_Shooter::wobble(Node* node) {
  node->runAction(wobbles_.take([this] { return makeWobble(); }));
}

void Bubblel_Shooter::rise(Node* node, float seconds, Vec2 end) {
  MoveTo* move = rises_.take([] { return MoveTo::create(1, Vec2::ZERO); });
  move->init(seconds, end);
  node->runAction(move);
}

void Bubblel_Shooter::Create_Baloon(float) {
  // Whole seconds from the minimum up to minimum plus spread less one: a spread of 5 and a minimum
  // of 4 would give 4 to 8.
  const float seconds = static_cast<float>(random32() % L::kRiseSecondsSpread) + L::kRiseSecondsMin;
  Sprite* balloon = balloonPool_.take(balloonPictures_[random32() % L::kBalloonKinds]);
  balloon->setScale(SX, SY);
  const float x = static_cast<float>(random32() % L::kBalloonColumns) + L::kBalloonFirstColumn;
  balloon->setPosition(x * SX, L::kBalloonStartY * SY);
  addChild(balloon, 0, balloonTag++);
  const Vec2 end{balloon->getPositionX(), L::kBalloonEndY * SY};
  wobble(balloon);
  rise(balloon, seconds, end);

  Sprite* hitBox = hitBoxPool_.take(L::kHitBoxPicture);
  // The box starts beside the balloon's position but shares its end point and duration, so the
  // offset shrinks evenly as both climb.
  hitBox->setPosition(balloon->getPosition() +
                      Vec2(L::kHitBoxOffset.x * SX, L::kHitBoxOffset.y * SY));
  hitBox->setScale(L::kHitBoxScale * SX, L::kHitBoxScale * SY);
  hitBox->setVisible(false);
  addChild(hitBox, 0, hitBoxTag++);
  wobble(hitBox);
  rise(hitBox, seconds, end);
}

void Bubblel_Shooter::update(float) {
  // The shots are looked up once a frame; a popped one is parked and meets nothing further.
  shots_.clear();
  // Missing shots are stored as null, not skipped, because the index has to map back to the tag:
  // index 2 is tag 3.
  for (int j = L::kFirstShotTag; j < shotTag; ++j) shots_.push_back(getChildByTag(j));
  for (int i = L::kFirstHitBoxTag; i < hitBoxTag; ++i) {
    Node* hitBox = getChildByTag(i);
    if (!hitBox || hitBox->getPositionY() >= windowSize.height) continue;
    for (std::size_t j = 0; j < shots_.size(); ++j) {
      if (!shots_[j] || !hitBox->getBoundingBox().intersectsRect(shots_[j]->getBoundingBox())) {
        continue;
      }
      pop(i, L::kFirstShotTag + static_cast<int>(j));
      // A box is spent after one hit, so two arrows in it at once still score one point.
      break;
    }
  }
}

// The hit box has to exist, as it does for update, which has just found it.
void Bubblel_Shooter::pop(int hitBox, int shot) {
  AudioEngine::getInstance()->playEffect(L::kPopSound);
  Node* box = getChildByTag(hitBox);
  // The burst goes once its particles are gone (one that could not be read would never go).
  ParticleSystem* burst = popBursts_.take();
  if (burst && burst->isValid()) {
    burst->setAutoRemoveOnFinish(true);
    // The position is read before the box is parked. Without a usable burst only the effect is
    // lost, and the point still counts.
    burst->setPosition(box->getPosition());
    burst->setScale(SX, SY);
    addChild(burst, L::kBurstZ);
  }
  park(box);
  park(getChildByTag(shot));
  park(getChildByTag(hitBox + kBalloonOfHitBox));
  park(getChildByTag(shot + kArrowOfShot));
  ++frame.gameScore;
  frame.showScore();
}
