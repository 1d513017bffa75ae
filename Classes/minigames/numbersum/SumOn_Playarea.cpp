/*
 * Runs one board of the number-sum game from its building to its replacement. init makes the
 * display and the physics world, then the board; startPlay later starts the countdown and the
 * stepping that moves the boxes. A touch goes to tapBox, which adds to selectedSum and compares it
 * with targetSum. A match passes through clearSelected and clearBox, and the scheduled
 * createNextTarget draws from the boxes left or replaces the scene. Boxes, labels and tags follow
 * one index, and a box's opacity doubles as its selection state.
 */
#include "minigames/numbersum/SumOn_Playarea.h"

#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "core/createSprite.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "minigames/numbersum/SumOnTargets.h"
#include "minigames/physics/AddBox.h"
#include "minigames/physics/PhysicsScale.h"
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
namespace L = SumOnLayout;

namespace {
constexpr const char* kTag = "SumOn_Playarea";
// The mode in which the game lays out a board.
constexpr int kSumOnMode = 2;

void playEffect(const char* name) {
  AudioEngine::getInstance()->playEffect(name);
}

Label* numberLabel(int value, int lineWidth, float scale) {
  Label* label = Label::createWithBMFont(L::kNumberFont, std::to_string(value),
                                         TextHAlignment::LEFT, lineWidth);
  label->setColor(Color3B{255, 255, 255});
  label->setScale(scale);
  return label;
}
}  // namespace

Scene* SumOn_Playarea::scene() {
  return sceneWith<SumOn_Playarea>();
}

SumOn_Playarea::SumOn_Playarea() : frame(this, this, kSumOnFrame) {}

// Defined here, where b2World is a complete type, because the unique_ptr member needs that to
// delete the world. The bodies go with it.
SumOn_Playarea::~SumOn_Playarea() = default;

bool SumOn_Playarea::init() {
  if (!Layer::init()) return false;
  windowSize = Director::getInstance()->getWinSize();
  var_type = kSumOnMode;
  // Factors from the design size to the window: a window 1536 wide gives SX = 2.
  SX = windowSize.width / 768.0f;
  SY = windowSize.height / 1024.0f;
  boxInPlay.fill(1);

  background = createSprite(this, L::kBackground, L::kBackgroundPosition.x * SX,
                            L::kBackgroundPosition.y * SY);
  sumTargetPanel = createSprite(this, L::kTargetPanel, L::kTargetPanelPosition.x * SX,
                                L::kTargetPanelPosition.y * SY);
  sumTargetLabel = numberLabel(targetSum, L::kTargetLineWidth, L::kTargetScale);
  const Size panel = sumTargetPanel->getContentSize();
  sumTargetLabel->setPosition(panel.width / L::kTargetXDivisor, panel.height / L::kTargetYDivisor);
  sumTargetPanel->addChild(sumTargetLabel);

  // World, ground body and grid marker must exist before createNoofBox, which attaches edges to
  // the ground, creates bodies in the world and reads its cell size from the marker.
  world = std::make_unique<b2World>(b2Vec2(L::kGravity.x, L::kGravity.y));
  world->SetContinuousPhysics(true);
  world->SetAllowSleeping(false);
  b2BodyDef ground;
  groundBody = world->CreateBody(&ground);

  gridMarker = createSprite(this, L::kBoxPicture, L::kGridMarkerPosition.x * SX,
                            L::kGridMarkerPosition.y * SY);
  gridMarker->setVisible(false);
  if (var_type == kSumOnMode) createNoofBox();

  frame.Create_Gameover_PauseScreen();
  frame.listenForInput(this);
  return true;
}

// Runs once per layer: boxIndex and the tag counters are not reset here, so a further board comes
// from a new scene.
void SumOn_Playarea::createNoofBox() {
  layoutNumber = sumon::drawLayoutNumber();
  targetSum = 0;
  const L::BoardLayout& layout = sumon::layoutNumbered(layoutNumber);
  gridColumns = layout.columns;
  gridRows = layout.rows;
  gridMarker->setPosition(layout.origin.x * SX, layout.origin.y * SY);
  for (const L::Edge& e : layout.edges)
    createEdge(e.from.x, e.from.y, e.to.x, e.to.y, L::kEdgeGroup);
  boxCount = gridColumns * gridRows;

  const Size cell = gridMarker->getContentSize();
  for (int row = 0; row < gridRows; ++row) {
    // Columns count from 1 and rows from 0, so the first box stands one cell width to the right of
    // the origin but level with it. In layout 1 with SX = 1, the columns lie at 80 plus one, two
    // and three cell widths.
    for (int column = 1; column <= gridColumns; ++column) {
      buildBox(row, column, gridMarker->getPosition(), cell);
    }
  }

  std::vector<int> values;
  for (int i = 0; i < boxCount; ++i) {
    values.push_back(boxes[static_cast<std::size_t>(i)]->value);
    SK_LOGD(kTag, "a[i] %d", values.back());
  }
  // The smallest board has nine boxes, so the first eight slots all hold numbers and the first
  // target is the sum of three real boxes, between 3 and 27.
  targetSum = sumon::drawTarget(values, L::kFirstTargetRange);
  showTarget();
}

// Builds a box and its hidden copy at the same place. The box, its label and the copy's label
// share slot boxIndex, and both tags advance by one per box: slot 0 gets tags 10001 and 201.
// Lookups elsewhere rely on this lockstep.
void SumOn_Playarea::buildBox(int row, int column, const Vec2& origin, const Size& cell) {
  const int value = sumon::drawBoxValue();
  AddBox* box = AddBox::create(L::kBoxPicture);
  addChild(box, L::kBoxZ);
  boxes[static_cast<std::size_t>(boxIndex)] = box;
  const float x = origin.x + static_cast<float>(column) * cell.width * SX;
  const float y = origin.y + static_cast<float>(row) * cell.height * SY;
  box->setPosition(x, y);
  box->setBody(world.get(), x, y, value);
  // The body carries its sprite so that update can move it. setBody leaves the body null when the
  // world is missing or locked.
  if (b2Body* body = box->getBody()) body->GetUserData().pointer = reinterpret_cast<uintptr_t>(box);
  box->setTag(++lastBoxTag);
  SK_LOGD(kTag, "var_Tag %d", lastBoxTag);

  // With SX = 2 and SY = 1.5 the label scale is 0.8 * 3.5 / 2 = 1.4.
  const float labelScale = L::kBoxLabelScale * (SX + SY) / 2;
  Label* label = numberLabel(value, L::kBoxLineWidth, labelScale);
  label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
  box->addChild(label, L::kBoxLabelZ);
  boxLabels[static_cast<std::size_t>(boxIndex)] = label;

  Sprite* copy = createSprite(this, L::kBoxPicture, x, y);
  copy->setScale(1.0f);
  copy->setVisible(false);
  copy->setTag(++lastCopyTag);
  SK_LOGD(kTag, "var_Tag_action %d", lastCopyTag);
  Label* copyLabel = numberLabel(value, L::kBoxLineWidth, labelScale);
  copyLabel->setPosition(copy->getContentSize().width / 2, copy->getContentSize().height / 2);
  copy->addChild(copyLabel, L::kBoxLabelZ);
  copyLabels[static_cast<std::size_t>(boxIndex)] = copyLabel;
  ++boxIndex;
}

// The box fixtures keep Box2D's default group 0, so the negative group here does not stop them
// from colliding with the edges. CreateFixture clones the shape, which may therefore live on the
// stack.
void SumOn_Playarea::createEdge(float x1, float y1, float x2, float y2, int groupIndex) {
  b2EdgeShape edge;
  edge.SetTwoSided(b2Vec2(physics::toMeters(x1 * SX), physics::toMeters(y1 * SY)),
                   b2Vec2(physics::toMeters(x2 * SX), physics::toMeters(y2 * SY)));
  b2FixtureDef fixture;
  fixture.shape = &edge;
  fixture.filter.groupIndex = static_cast<int16>(groupIndex);
  groundBody->CreateFixture(&fixture);
}

void SumOn_Playarea::showTarget() {
  sumTargetLabel->setString(std::to_string(targetSum));
}

// Until this runs the world is not stepped, so the boxes stay where buildBox put them.
void SumOn_Playarea::startPlay() {
  frame.startCountdown();
  scheduleUpdate();
}

void SumOn_Playarea::leaving() {
  unschedule(SK_SCHEDULE_SELECTOR(SumOn_Playarea::createNextTarget));
}

void SumOn_Playarea::update(float dt) {
  world->Step(dt, L::kVelocityIterations, L::kPositionIterations);
  for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
    auto* sprite = reinterpret_cast<Node*>(body->GetUserData().pointer);
    // The ground body has no sprite in its user data and is skipped.
    if (!sprite) continue;
    sprite->setPosition(physics::toPoints(body->GetPosition().x),
                        physics::toPoints(body->GetPosition().y));
  }
}

bool SumOn_Playarea::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  if (tapsEnabled == 1) {
    // Tags run in building order, so tag 10001 maps to index 0. A selected box is passed over,
    // which keeps its number from being added twice; so is a cleared one, through isExist.
    for (int tag = L::kFirstBoxTag + 1; tag <= lastBoxTag; ++tag) {
      auto* box = dynamic_cast<AddBox*>(getChildByTag(tag));
      if (!box || box->getOpacity() == L::kSelectedOpacity || !box->isExist() ||
          !box->getBoundingBox().containsPoint(touchPoint)) {
        continue;
      }
      // A match clears the selection and waits for the next target: boxes further along the
      // walk must not start a new selection against the old one.
      if (tapBox(box, tag - L::kFirstBoxTag - 1)) break;
    }
  }
  frame.pauseTouched(touch, PausePhase::Began);
  return true;
}

void SumOn_Playarea::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
}

void SumOn_Playarea::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  SK_LOGD(kTag, "X==%f ,%f", touchPoint.x, touchPoint.y);
}

// Sets box and label together. The opacity is read back as state, so an animation or fade that
// changed it would also change which boxes count as selected.
void SumOn_Playarea::setSelection(AddBox* box, int index, int opacity) {
  box->setOpacity(static_cast<uint8_t>(opacity));
  boxLabels[static_cast<std::size_t>(index)]->setOpacity(static_cast<uint8_t>(opacity));
}

// Selects the box first and compares afterwards, so the box that overshoots is released with the
// others. With a target of 12, taps on 5 and 4 make 9 and wait; a 6 makes 15 and drops all three,
// while a 3 makes 12 and matches.
bool SumOn_Playarea::tapBox(AddBox* box, int index) {
  tapParticle = ParticleSystem::create(L::kTapParticle);
  // A burst that could not be read never finishes, so it would never go: it is not added.
  if (tapParticle && tapParticle->isValid()) {
    tapParticle->setPosition(box->getPosition());
    tapParticle->setScale(SX, SY);
    tapParticle->setAutoRemoveOnFinish(true);
    addChild(tapParticle.get(), 0);
  }
  setSelection(box, index, L::kSelectedOpacity);
  playEffect(L::kPressSound);
  selectedSum += box->value;
  if (selectedSum > targetSum) {
    for (int i = 0; i < boxIndex; ++i) {
      AddBox* other = boxes[static_cast<std::size_t>(i)];
      if (other->getOpacity() == L::kSelectedOpacity) setSelection(other, i, L::kNormalOpacity);
    }
    selectedSum = 0;
    return false;
  }
  if (selectedSum < targetSum) return false;
  clearSelected();
  // Scheduled rather than called, so the flying copies have their second before the target changes
  // or the scene is replaced.
  scheduleOnce(SK_SCHEDULE_SELECTOR(SumOn_Playarea::createNextTarget), L::kNextTargetSeconds);
  return true;
}

void SumOn_Playarea::clearSelected() {
  for (int i = 0; i < boxIndex; ++i) {
    AddBox* box = boxes[static_cast<std::size_t>(i)];
    // clearBox sets the opacity to 0, so a box cleared in an earlier match no longer passes this
    // test.
    if (box->getOpacity() == L::kSelectedOpacity) clearBox(box, i);
  }
}

// Runs once for each box of a match, so three boxes bring 6 points and restart the countdown three
// times.
void SumOn_Playarea::clearBox(AddBox* box, int index) {
  // Stopping the effects first keeps the sounds of several boxes from piling up.
  AudioEngine::getInstance()->stopAllEffects();
  playEffect(L::kPressSound);
  playEffect(L::kClearSound);
  // The rest outlasts the wait for the next target by half a second, so no tap is measured against
  // the old target.
  tapsEnabled = 0;
  scheduleOnce(SK_SCHEDULE_SELECTOR(SumOn_Playarea::getingTouch), L::kTapRestSeconds);

  boxInPlay[static_cast<std::size_t>(index)] = 0;
  box->death();
  // Destroying the body takes it off the list update walks, and the pointer is cleared because it
  // would dangle. The sprite is only hidden: it stays a child, since boxes still points to it and
  // later loops read its opacity.
  if (b2Body* body = box->getBody()) {
    world->DestroyBody(body);
    box->body = nullptr;
  }
  box->setVisible(false);
  setSelection(box, index, L::kClearedOpacity);
  selectedSum = 0;

  // Box 10001 finds its copy at 10001 - 9800 = 201. The copy starts from where the box had
  // settled, not from its grid place.
  if (Node* copy = getChildByTag(box->getTag() - L::kCopyTagOffset)) {
    const Vec2 start = box->getPosition();
    copy->setPosition(start);
    copy->setVisible(true);
    copy->setLocalZOrder(L::kCopyZ);
    copy->runAction(JumpTo::create(L::kCopyFlightSeconds, start - Vec2(0, L::kCopyDrop),
                                   L::kCopyJumpHeight, 1));
    copy->runAction(RotateBy::create(L::kCopyFlightSeconds, L::kCopyTurnDegrees));
  }

  SK_LOGD(kTag, "my score %d", var_score);
  var_score += L::kPointsPerBox;
  frame.showScore();
  frame.stopCountdown();
  frame.startCountdown();
}

void SumOn_Playarea::getingTouch(float) {
  tapsEnabled = 1;
}

void SumOn_Playarea::createNextTarget(float) {
  selectedSum = 0;
  std::vector<int> values;
  for (int i = 0; i < boxIndex; ++i) {
    if (boxInPlay[static_cast<std::size_t>(i)] != 1) continue;
    values.push_back(boxes[static_cast<std::size_t>(i)]->value);
    SK_LOGD(kTag, "counter %d", values.back());
  }
  // All remaining numbers are shuffled, and since they fill the front of the array, the three
  // summed slots include zeros only when fewer than three boxes are left.
  targetSum = sumon::drawTarget(values, static_cast<int>(values.size()));
  showTarget();
  sumTargetLabel->runAction(
      Sequence::create(ScaleTo::create(L::kTargetPulseSeconds, L::kTargetPulseScale),
                       ScaleTo::create(L::kTargetPulseSeconds, L::kTargetScale), nullptr));
  // Every box number is at least 1, so a sum of 0 means that no box is left.
  if (targetSum != 0 || frame.isLeaving()) return;
  frame.stopCountdown();
  // When no new scene can be made, the cleared board stays up with its countdown stopped.
  if (Scene* next = scene()) Director::getInstance()->replaceScene(next);
}
