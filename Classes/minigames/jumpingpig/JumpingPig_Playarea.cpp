/*
 * Drives the game from the pig's hop: the end of each hop calls the landing test, which scores on
 * a stone, starts a slide near a wooden tile, or sinks the pig. Tilt lowers the river layer
 * instead of raising the pig, so progress is read from that layer's position. Pig and river pieces
 * have different parents and are compared in world space. `sliding` marks the time when the hop is
 * stopped and update() waits for the exit marker; `fallen` shuts off tilt and the crack test once
 * the pig sinks.
 */
#include "minigames/jumpingpig/JumpingPig_Playarea.h"

#include <cstdio>
#include <string>
#include <vector>

#include "minigames/jumpingpig/JumpingPigLayout.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = JumpingPigLayout;

namespace {
constexpr const char* kTag = "JumpingPig_Playarea";

// Numbers start at 1, so a count of 4 gives Pig_character1.png to Pig_character4.png. The format
// must take exactly one int, and names are cut at 47 characters.
std::vector<std::string> numberedPictures(const char* format, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, format, i);
    names.emplace_back(name);
  }
  return names;
}
}  // namespace

// The target text and the reward bound belong together: landings add 2 points, so 60 is the first
// score above 59, reached after 30 scoring landings.
const MiniGameFrameRow kJumpingPigFrameRow{
    .name = "JumpingPig_Playarea",
    .scene = &JumpingPig_Playarea::scene,
    .score = ScoreHolder::Current_Level_Score,
    .time = TimeHolder::timeLeft,
    .targetText = "60",
    .rewardAbove = 59,
    .helpKey = &PersistentKeys::JumpingpigHelp,
    .hintPicture = "Hint_Jumping Pig.png",
    .highScoreKey = &PersistentKeys::JumpingPig_PlayareaHighScore,
    .countdownPeriod = L::kCountdownPeriod,
    .tilt = true,
    .pausePhase = PausePhase::Began,
    .pauseClick = false,
    .pauseHold = PauseHold::GameLayerAndChildren,
    .freshCountdownOnClose = true,
    .countdownEndResetsTime = true,
    .countdownEndWaitsForIdleRunner = false,
    .countdownEndStopsEverything = false,
    .gameOverPausesAll = true,
    .gameOverStopsEffects = true,
    .gameOverSound = nullptr,
    .gameOverClearsLevelScore = true,
    .targetCaptionKey = "Target Score",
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

Scene* JumpingPig_Playarea::scene() {
  return sceneWith<JumpingPig_Playarea>();
}

JumpingPig_Playarea::JumpingPig_Playarea() = default;

JumpingPig_Playarea::~JumpingPig_Playarea() = default;

bool JumpingPig_Playarea::init() {
  if (!Layer::init()) return false;
  fallen = 0;
  sliding = 0;
  slideSoundArmed = true;
  windowSize = Director::getInstance()->getWinSize();
  SX = windowSize.width / 768;
  SY = windowSize.height / 1024;
  Current_Level_Score = 0;

  buildRiverPieces();
  layRiver();
  const Vec2 start{L::kStartPoint.x * SX, L::kStartPoint.y * SY};
  splash = Sprite::create(L::kSplashPicture);
  splash->setScale(SX, SY);
  splash->setPosition(start);
  addChild(splash);
  pig = Sprite::create(L::kPigPicture);
  pig->setScale(SX, SY);
  pig->setPosition(start);
  addChild(pig);
  startHopping();

  frame.Create_Gameover_PauseScreen();
  frame.listenForInput(this);
  return true;
}

// The hop already runs from init(); only the crack test waits for this call.
void JumpingPig_Playarea::startPlay() {
  frame.startCountdown();
  schedule(SK_SCHEDULE_SELECTOR(JumpingPig_Playarea::checkCreck));
}

// One round is 0.5 s up, 0.5 s down, then the landing test. The members keep both actions alive
// while stopped, which matters because the landing test can stop the hop from inside its own
// callback.
void JumpingPig_Playarea::startHopping() {
  const float mean = meanScale();
  if (!hop_) {
    hop_ = RepeatForever::create(
        Sequence::create(ScaleTo::create(L::kHopHalfSeconds, L::kHopHighScale * mean),
                         ScaleTo::create(L::kHopHalfSeconds, L::kHopLowScale * mean),
                         CallFunc::create([this] { chkIntersect(); }), nullptr));
    flap_ = RepeatForever::create(Animate::create(Animation::createWithFileNames(
        numberedPictures(L::kPigFrameFormat, L::kPigFrames), L::kPigFrameSeconds)));
  }
  // Both were stopped with the pig's other actions when the slide began.
  if (!hop_->getTarget()) pig->runAction(hop_.get());
  // The target checks keep an action that is still running from being started twice.
  if (!flap_->getTarget()) pig->runAction(flap_.get());
}

// The node must already have a parent, since its position is in the parent's units.
Vec2 JumpingPig_Playarea::worldPoint(const Node* node) const {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

void JumpingPig_Playarea::chkIntersect() {
  const bool onStone = landOnStone();
  // Must come before the miss test: a slide begun here sets `sliding`, which spares a pig that is
  // over no stone. It also runs after a landing on a stone.
  startSlideIfTileAhead();
  if (onStone) return;
  SK_LOGI(kTag, "hey---   %f", worldLayer->getPositionY());
  // The river's y falls as the pig advances. With SY 1, a miss at -100 is still over the start
  // bank and costs nothing; at -130 or lower it sinks the pig.
  if (worldLayer->getPositionY() <= L::kSafeBankDepth * SY && sliding == 0) {
    AudioEngine::getInstance()->playEffect(L::kFallSound);
    fall();
  }
}

// The first stone in laying order whose radius covers the pig wins. The radius is half the
// picture's width at the stone's scale: 200 wide at 0.8 reaches 80.
bool JumpingPig_Playarea::landOnStone() {
  const Vec2 pigAt = worldPoint(pig);
  for (std::size_t s = 0; s < stones.size(); ++s) {
    Sprite* stone = stones[s];
    const float reach = stone->getContentSize().width / 2 * stone->getScale();
    if (pigAt.distance(worldPoint(stone)) > reach) continue;
    AudioEngine::getInstance()->playEffect(L::kLandingSound);
    // This is the resting scale, as a dip lasts 0.2 s and landings are at least a hop of 1 s
    // apart.
    const float scale = stone->getScale();
    Sequence* dip = stoneDips_.take([] {
      return Sequence::create(ScaleTo::create(L::kStoneDipSeconds, 1),
                              ScaleTo::create(L::kStoneDipSeconds, 1), nullptr);
    });
    const float dipped = scale - L::kStoneDip;
    // A pooled dip still holds the scales of the stone it last served, so both steps are set
    // before it runs. A stone at 0.8 goes to 0.7 and back to 0.8.
    static_cast<ScaleTo*>(dip->getStep(0))->init(L::kStoneDipSeconds, dipped, dipped);
    static_cast<ScaleTo*>(dip->getStep(1))->init(L::kStoneDipSeconds, scale, scale);
    stone->runAction(dip);
    stone->setTexture(landedStone_);
    Sprite* ripple = stoneRipples[s];
    ripple->setVisible(true);
    // The last step shrinks the hidden ripple back to 1, so that the next landing grows it from
    // there.
    ripple->runAction(ripples_.take([] {
      return Sequence::create(ScaleTo::create(L::kRippleSeconds, L::kRippleScale), Hide::create(),
                              ScaleTo::create(L::kRippleSeconds, 1.0f), nullptr);
    }));
    // Hopping again on the same spot earns nothing. If the last scoring landing was at river y
    // -200, one at -300 adds no points and one at -321 adds 2.
    if (lastScoringSpot.distance(worldLayer->getPosition()) > L::kScoringDistance) {
      Current_Level_Score += L::kPointsPerLanding;
      lastScoringSpot = worldLayer->getPosition();
    }
    frame.showScore();
    return true;
  }
  return false;
}

void JumpingPig_Playarea::startSlideIfTileAhead() {
  const float pigY = worldPoint(pig).y;
  for (std::size_t k = 0; k < woodTiles.size(); ++k) {
    const float ahead = worldPoint(woodTiles[k]).y - pigY;
    // Tiles lie 3202 design units apart (701 + 8 x 200 + 901), so at most one is within the 400
    // reach.
    if (ahead < 0 || ahead > L::kSlideReach * SY) continue;
    if (slideSoundArmed) {
      frame.playLoop(L::kSlideSound);
      slideSoundArmed = false;
    }
    // Also ends the landing tests, which only the hop triggers. The hop has just shrunk, so the
    // pig slides at its low scale.
    pig->stopAllActions();
    scheduleUpdate();
    if (sliding == 0) slideTile = static_cast<int>(k);
    sliding = 1;
  }
}

// The slide adds no motion of its own; tilt must still bring the river down. A tile 300 ahead at
// the start has its exit 700 ahead, with SY 1.
void JumpingPig_Playarea::update(float) {
  if (sliding == 0) return;
  // The exit of the tile that started the slide at or below the pig ends it, however far the
  // river moved since the last frame.
  if (worldPoint(pig).y < worldPoint(tileExits[slideTile]).y) return;
  // The tile is now 400 or more behind the pig, so the next landing test cannot start the same
  // slide again.
  startHopping();
  AudioEngine::getInstance()->stopAllEffects();
  slideSoundArmed = true;
  unscheduleUpdate();
  sliding = 0;
}

void JumpingPig_Playarea::checkCreck(float) {
  if (fallen != 0) return;
  const Rect pigBox = pig->getBoundingBox();
  for (const auto& cracks : tileCracks) {
    for (const Sprite* crack : cracks) {
      // Cracks are children of tiles inside the moving river, while the pig's box is in this
      // layer's units, so each point goes through world space.
      const Vec2 at = convertToNodeSpace(worldPoint(crack));
      if (!pigBox.containsPoint(at)) continue;
      fallen = 1;
      AudioEngine::getInstance()->stopAllEffects();
      AudioEngine::getInstance()->playEffect(L::kFallSound);
      fall();
      return;
    }
  }
}

// Callers play the fall sound themselves. The splash shares the pig's parent, so the position
// carries over unchanged.
void JumpingPig_Playarea::fall() {
  splash->setPosition(pig->getPosition());
  splash->runAction(Animate::create(Animation::createWithFileNames(
      numberedPictures(L::kSplashFrameFormat, L::kSplashFrames), L::kSplashFrameSeconds)));
  // Must precede the shrink, or the hop would keep rescaling the pig and testing landings.
  pig->stopAllActions();
  pig->runAction(ScaleTo::create(L::kFallShrinkSeconds, 0));
  // The splash takes 0.6 s (6 frames of 0.1 s), so it ends before the panel opens.
  scheduleOnce([this](float) { frame.Open_Game_Complete(); }, L::kGameOverDelay, "gameOver");
  fallen = 1;
}

// A reading with negative y is dropped whole, sideways part included, so the river never moves
// back up.
void JumpingPig_Playarea::onAcceleration(Acceleration* acceleration, Event*) {
  if (fallen != 0 || acceleration->y < 0) return;
  // A pig past one edge re-enters at the other; exactly on an edge it stays.
  if (pig->getPositionX() > windowSize.width) {
    pig->setPositionX(0);
  } else if (pig->getPositionX() < 0) {
    pig->setPositionX(windowSize.width);
  }
  // A reading of x 0.2 and y 0.5 moves the pig 30 to the right and the river 75 down.
  const float dx = static_cast<float>(acceleration->x) * L::kTiltUnits;
  const float dy = static_cast<float>(acceleration->y) * L::kTiltUnits;
  auto move = [](ActionPool<MoveTo>& pool, Node* node, Vec2 to) {
    MoveTo* step = pool.take([] { return MoveTo::create(L::kTiltMoveSeconds, Vec2::ZERO); });
    // Replaces the pooled step's old target, which is absolute and counted from where the node
    // stands now.
    step->init(L::kTiltMoveSeconds, to);
    node->runAction(step);
  };
  move(pigMoves_, pig, pig->getPosition() + Vec2(dx, 0));
  move(worldMoves_, worldLayer, worldLayer->getPosition() - Vec2(0, dy));
}

bool JumpingPig_Playarea::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  // Names the same phase as `pausePhase` in the game's row; change both together.
  frame.pauseTouched(touch, PausePhase::Began);
  return true;
}

void JumpingPig_Playarea::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
}

void JumpingPig_Playarea::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  SK_LOGI(kTag, "X==%f ,%f", touchPoint.x, touchPoint.y);
}
