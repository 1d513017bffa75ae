/*
 * Box2D moves the bodies of a falling game and the sprites copy them. init prepares picture names,
 * pools and scale factors, and initPhysics then builds the world, walls, character, background and
 * opening rows from them. A body's user pointer names its sprite; update follows that link to
 * place sprites after the physics step and to give spent ledges back to their pool. Pickups have
 * no bodies and are found by running tags. Bodies and sprites keep layer coordinates while the
 * layer itself rises, so tests against the screen convert first.
 */
#include "minigames/falling/FallDown.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <box2d/box2d.h>

#include "minigames/physics/GB2ShapeCache-x.h"
#include "minigames/physics/ObjectsSprite.h"
#include "minigames/physics/PhysicsScale.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Random.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/SpriteBatchNode.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = FallDownLayout;

// Global, so its value outlives a game layer; initPhysics must set it again before the first row
// of a new game.
float HurdlePosInterval = 0;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

Scene* FallDown::scene() {
  return sceneWith<FallDown>();
}

FallDown::FallDown() : frame(this, this, kFallDownFrame) {}

// Defined here, where b2World is a complete type, because the header only forward-declares it and
// the unique_ptr must be able to delete it. The world frees its bodies as it goes.
FallDown::~FallDown() = default;

bool FallDown::init() {
  if (!Layer::init()) return false;
  nextPickupTag = L::kFirstPickupTag;
  for (std::size_t i = 0; i < ledgePictures_.size(); ++i) {
    ledgePictures_[i] = std::string(L::kLedgeNames[i]) + ".png";
  }
  // Indices start at 0 but file numbers at 1, so entry 0 is "Level2_Star_1.png". The buffer can be
  // reused for the candy because the string keeps its own copy.
  for (std::size_t i = 0; i < starPictures_.size(); ++i) {
    char picture[64];
    std::snprintf(picture, sizeof picture, L::kStarPicture, static_cast<int>(i) + 1);
    starPictures_[i] = picture;
    std::snprintf(picture, sizeof picture, L::kCandyPicture, static_cast<int>(i) + 1);
    candyPictures_[i] = picture;
  }
  ledges_.fill(L::kMostLedgesOut, ledgePictures_);
  // Half of them stars and half candies, every picture read now.
  pickups_.fill(L::kPickupsInARun / 2, starPictures_);
  pickups_.fill(L::kPickupsInARun, candyPictures_);
  tiles_.fill(L::kTilesInARun, L::kBackground);
  windowSize = Director::getInstance()->getWinSize();
  // These factors turn design points into window points and must be set before initPhysics, which
  // scales the walls, character and rows by them.
  SX = windowSize.width / 768.0f;
  SY = windowSize.height / 1024.0f;
  setAccelerometerEnabled(true);
  initPhysics();
  frame.listenForInput(this);
  makeRoomFor(*this, ledges_, pickups_);
  if (backgroundBatch) makeRoomFor(*backgroundBatch, tiles_);
  return true;
}

void FallDown::initPhysics() {
  world = std::make_unique<b2World>(b2Vec2(L::kStartGravity.x, L::kStartGravity.y));
  world->SetAllowSleeping(true);
  world->SetContinuousPhysics(true);
  gbox2d::GB2ShapeCache::getInstance()->addShapesWithFile(L::kShapeFile);

  // The default definition gives a static body at the origin with a zero user pointer, which is
  // how update and cleanUpLedges know to pass it over.
  b2BodyDef ground;
  groundBody = world->CreateBody(&ground);
  for (const auto& wall : L::kWalls) {
    createEdge(wall[0].x, wall[0].y, wall[1].x, wall[1].y, L::kWallGroup);
  }

  sparkles = ParticleSystem::create(L::kSparkles);
  if (sparkles) {
    sparkles->setPosition(windowSize.width / 2, windowSize.height / 2);
    sparkles->setScale(SX, SY);
    addChild(sparkles, L::kSparklesZ);
  }
  buildCharacter();

  frame.Create_Gameover_PauseScreen();

  backgroundBatch = SpriteBatchNode::create(L::kBackground, L::kBackgroundCapacity);
  addChild(backgroundBatch, L::kBackgroundZ);
  // The two tiles land at 0 and -2 window heights, leaving nextBackgroundY at -4 for the first
  // timed one.
  for (int i = 0; i < L::kSetUpBackgrounds; ++i) SetBackground(0);
  HurdlePosInterval = L::kFirstRowY * SY;
  // With SY 1 the eight rows run from 500 down to -760, and the first timed row follows at -940.
  for (int i = 0; i < L::kSetUpRows; ++i) Create_Hurdles(0);
}

void FallDown::buildCharacter() {
  characterSprite = Sprite::create(L::kCharacter);
  std::vector<std::string> frames(L::kBlinkFrames.begin(), L::kBlinkFrames.end());
  // Dividing by 2^32 turns the draw into a fraction from 0 to 1; a draw of 2^31 gives a pause of 5
  // s.
  const float pause =
      L::kBlinkPauseMin + L::kBlinkPauseRange * static_cast<float>(random32() / 4294967296.0);
  characterSprite->runAction(RepeatForever::create(Sequence::create(
      DelayTime::create(pause),
      Animate::create(Animation::createWithFileNames(frames, L::kBlinkFrameSeconds)), nullptr)));
  const float scale = (SX + SY) / 2;
  characterSprite->setScale(scale);
  // It stands where its body starts from its creation, not only from the first frame step
  // (which waits for the how-to-play card to go).
  characterSprite->setPosition(L::kCharacterStart.x * SX, L::kCharacterStart.y * SY);
  addChild(characterSprite, L::kCharacterZ, L::kCharacterTag);

  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(physics::toMeters(L::kCharacterStart.x * SX),
                   physics::toMeters(L::kCharacterStart.y * SY));
  def.linearDamping = L::kCharacterDamping;
  // A bullet body gets continuous collision against moving bodies too, so a fast fall does not
  // tunnel through them.
  def.bullet = true;
  // The world lets resting bodies sleep, and a change of gravity wakes none: a character at
  // rest on a ledge would then ignore every tilt. It never sleeps.
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(characterSprite);
  characterBody = world->CreateBody(&def);

  b2CircleShape circle;
  // The content size is unscaled, hence the factor. A picture 100 high at scale 1 gives a radius
  // of 40 points, a little inside its half height of 50.
  circle.m_radius = physics::toMeters(characterSprite->getContentSize().height /
                                      L::kCharacterRadiusDivisor * scale);
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.friction = L::kCharacterFriction;
  fixture.restitution = L::kCharacterRestitution;
  fixture.density = L::kCharacterDensity;
  // Box2D never lets fixtures sharing a negative group collide. The walls use -1, a different
  // group, so the default category and mask decide and the character does hit them.
  fixture.filter.groupIndex = L::kCharacterGroup;
  characterBody->CreateFixture(&fixture);
}

// Callers pass unscaled design points: x 768 becomes the window's right edge here. Scaling them
// beforehand would apply the factor twice.
void FallDown::createEdge(float x1, float y1, float x2, float y2, int group) {
  b2EdgeShape edge;
  edge.SetTwoSided(b2Vec2(physics::toMeters(x1 * SX), physics::toMeters(y1 * SY)),
                   b2Vec2(physics::toMeters(x2 * SX), physics::toMeters(y2 * SY)));
  b2FixtureDef fixture;
  fixture.shape = &edge;
  fixture.filter.groupIndex = static_cast<int16>(group);
  groundBody->CreateFixture(&fixture);
}

void FallDown::startPlay() {
  scheduleUpdate();
  schedule(SK_SCHEDULE_SELECTOR(FallDown::SetBackground), L::kBackgroundSeconds);
  schedule(SK_SCHEDULE_SELECTOR(FallDown::Create_Hurdles), L::kRowSeconds);
  frame.startCountdown();
}

Node* FallDown::rewardRunner() {
  return backgroundBatch;
}

void FallDown::SetBackground(float) {
  Sprite* tile = tiles_.take(L::kBackground);
  tile->setPosition(windowSize.width / 2, nextBackgroundY);
  backgroundBatch->addChild(tile);
  nextBackgroundY -= 2 * windowSize.height;
}

void FallDown::Create_Hurdles(float) {
  // The low four bits give 0 to 15, exactly the indices of the sixteen patterns.
  const auto& pattern = L::kRowPatterns[random32() & 15u];
  for (const L::Placed& placed : pattern) {
    createObject(placed.x * SX, HurdlePosInterval,
                 L::kLedgeNames[static_cast<std::size_t>(placed.ledge)]);
  }
  HurdlePosInterval -= L::kRowSpacing * SY;
}

void FallDown::createObject(float x, float y, const std::string& name) {
  // Stays null for a name outside the table; the picture name is then built on the spot, and the
  // last loop adds no pickups.
  const std::string* picture = nullptr;
  for (std::size_t i = 0; i < L::kLedgeNames.size(); ++i) {
    if (name == L::kLedgeNames[i]) picture = &ledgePictures_[i];
  }
  ObjectsSprite* ledge = picture ? ledges_.take(*picture) : ledges_.take(name + ".png");
  // A ledge from the pool may have served before, so its body, anchor and position are all set
  // afresh.
  ledge->body = nullptr;
  ledge->setAnchorPoint(Vec2(0.5f, 0.5f));
  ledge->setPosition(x, y);
  addChild(ledge, L::kLedgeZ, L::kLedgeTag);
  ledge->setBody(world.get(), x, y, name.c_str());
  if (b2Body* body = ledge->getBody()) {
    // update and cleanUpLedges reach a ledge only through this pointer, so a ledge without a body
    // is neither moved by physics nor cleaned up.
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(ledge);
  }
  // The lowest bit decides, so about half the ledges stay empty.
  if ((random32() & 1u) == 0) return;
  for (std::size_t i = 0; i < L::kLedgeNames.size(); ++i) {
    if (name == L::kLedgeNames[i]) addPickups(static_cast<L::Ledge>(i), x, y);
  }
}

void FallDown::addPickups(L::Ledge ledge, float x, float y) {
  const auto index = static_cast<std::size_t>(ledge);
  // The mask keeps the draw within the ledge's choices. For H3 at design x 620, choice 3 puts the
  // star at 690 and the candy at 620, both times SX.
  const L::Pickups& p = L::kPickups[index][random32() & L::kChoiceMasks[index]];
  const float above = y + L::kPickupRise * SY;
  if (p.star) addPickup(starPictures_, x + p.starDx * SX, above);
  if (p.candy) addPickup(candyPictures_, x + p.candyDx * SX, above);
}

void FallDown::addPickup(const std::array<std::string, 3>& pictures, float x, float y) {
  Sprite* pickup = pickups_.take(pictures[random32() % L::kPickupPictures]);
  pickup->setPosition(x, y);
  pickup->setScale(SX, SY);
  // Each pickup gets its own tag, which collectPickup scans for. A full run's 345 pickups use 2500
  // to 2844, well below the character's 10000.
  addChild(pickup, L::kPickupZ, nextPickupTag++);
}

void FallDown::update(float dt) {
  world->Step(dt, L::kVelocityIterations, L::kPositionIterations);
  for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
    auto* sprite = reinterpret_cast<Node*>(body->GetUserData().pointer);
    if (!sprite) continue;
    sprite->setPosition(physics::toPoints(body->GetPosition().x),
                        physics::toPoints(body->GetPosition().y));
    // Box2D angles are radians counterclockwise and sprite rotation is degrees clockwise, hence
    // the minus: 0.5 rad becomes about -28.6 degrees.
    sprite->setRotation(-body->GetAngle() * kDegreesPerRadian);
  }

  // The rise follows the frame time (2 units a frame at 60 frames a second), so the rows made
  // every second stay ahead of the view whatever the frame rate.
  const float rise = L::kScrollPerSecond * SY * dt;
  setPositionY(getPositionY() + rise);
  holdDisplay(-rise);

  // The layer's rise must be included: after 10 s it is 1200 SY up, so a character at screen
  // height 500 has a local y near -700 when SY is 1.
  const Vec2 character =
      characterSprite->getParent()->convertToWorldSpace(characterSprite->getPosition());
  if (character.y < 0 || character.y > windowSize.height) {
    pause();
    frame.Open_Game_Complete();
    // Returning here keeps a pickup from scoring after the run has ended.
    return;
  }
  collectPickup(character);
  cleanUpLedges();
}

void FallDown::holdDisplay(float dy) {
  // A fixed list (every frame: no allocation); the target's parts only while coins are earned.
  const bool target = frame.coinEarning();
  Node* const display[] = {frame.pauseButton,
                           frame.hudPanel,
                           frame.clockPanel,
                           frame.timerLabel,
                           target ? frame.targetPanel : nullptr,
                           target ? frame.targetCaption : nullptr,
                           target ? frame.targetLabel : nullptr,
                           frame.scorePanel,
                           frame.scoreLabel,
                           frame.scoreCaption,
                           sparkles,
                           frame.PauseOverlay};
  for (Node* node : display) {
    if (node) node->setPositionY(node->getPositionY() + dy);
  }
}

// Takes the first pickup in reach, in order of creation, and stops, so a star and a candy both in
// reach are collected on successive frames.
bool FallDown::collectPickup(const Vec2& character) {
  for (int tag = L::kFirstPickupTag; tag < nextPickupTag; ++tag) {
    Node* pickup = getChildByTag(tag);
    if (!pickup) continue;
    const Vec2 at = convertToWorldSpace(pickup->getPosition());
    if (at.distance(character) > L::kPickupReach * SX) continue;
    pickup->setVisible(false);
    // The pickup stays a child with its tag and visibility is not tested above, so moving it out
    // of reach is what prevents a second score.
    pickup->setPosition(L::kParked);
    frame.gameScore += L::kPickupPoints;
    frame.showScore();
    AudioEngine::getInstance()->playEffect(L::kPickupSound);
    return true;
  }
  return false;
}

void FallDown::cleanUpLedges() {
  for (b2Body* body = world->GetBodyList(); body;) {
    // Read before the body can be destroyed, since DestroyBody frees the memory that holds the
    // link.
    b2Body* next = body->GetNext();
    auto* sprite = reinterpret_cast<Node*>(body->GetUserData().pointer);
    if (sprite && sprite->getTag() != L::kCharacterTag) {
      const float y = getPositionY() + sprite->getPositionY();
      const float h = sprite->getContentSize().height;
      // With SY 1 and a ledge 100 high, this holds once its centre passes screen height 1050.
      if (2 * y - h / 2 > L::kCleanUpLine * SY) {
        body->GetUserData().pointer = 0;
        // Allowed because the world's step has already returned; Box2D forbids destroying bodies
        // during it. Clearing ledge->body next keeps a pooled ledge from holding a freed body.
        world->DestroyBody(body);
        if (auto* ledge = dynamic_cast<ObjectsSprite*>(sprite)) {
          ledge->body = nullptr;
          ledges_.give(ledge);
        } else {
          sprite->removeFromParentAndCleanup(true);
        }
      }
    }
    body = next;
  }
}

// Replaces the whole gravity vector, so the starting pull lasts only until the first reading. A
// sideways tilt of 0.5 with SX 1 gives (75, -70).
void FallDown::onAcceleration(Acceleration* acceleration, Event*) {
  world->SetGravity(
      b2Vec2(static_cast<float>(acceleration->x) * SX * L::kTiltGravityPerG, L::kTiltGravityY));
}

bool FallDown::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  return true;
}

void FallDown::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
}

void FallDown::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  frame.pauseTouched(touch, PausePhase::Ended);
}
