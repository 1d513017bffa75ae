/*
 * Runs a three-lane bicycle race in which the rider keeps its x while the background and the
 * objects scroll left. Starting the race schedules separate timers for scrolling, generating,
 * meeting objects and scoring. Hurdles, watches and arrows are found by tag: each kind owns a
 * range from a first tag up to, but not including, a next tag. Generation extends the range at the
 * top, scoring retires passed objects at the bottom, and the other steps walk what lies between.
 * Score and time live in Current_Level_Score and var_timer, which init resets and the frame
 * displays.
 */
#include "minigames/bicycle/Bicycle_Playarea.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/QorMultiLanguageString.h"
#include "minigames/bicycle/BicycleLayout.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/Log.h"
#include "stagekit/Menu.h"
#include "stagekit/Random.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/Touch.h"

using namespace stagekit;
namespace L = BicycleLayout;

namespace {
constexpr const char* kTag = "Bicycle_Playarea";

void playEffect(const char* name) {
  AudioEngine::getInstance()->playEffect(name);
}

// Lanes count from 1 and the table from 0, so lane 1 reads entry 0. The lane has to be 1 to 3,
// which changeLane ensures for currentLane.
const L::Lane& laneOf(int lane) {
  return L::kLanes[static_cast<std::size_t>(lane - L::kBottomLane)];
}
}  // namespace

// 60 is the first whole score above 59, so targetText and rewardAbove have to change together.
const MiniGameFrameRow kBicycleFrameRow{
    .name = "Bicycle_Playarea",
    .scene = &Bicycle_Playarea::scene,
    .score = ScoreHolder::Current_Level_Score,
    .time = TimeHolder::var_timer,
    .targetText = "60",
    .rewardAbove = 59,
    .helpKey = &PersistentKeys::BicycleHelp,
    .hintPicture = "Hint_Bycicle.png",
    .highScoreKey = &PersistentKeys::PlayareaHighScore,
    .countdownPeriod = L::kCountdownPeriod,
    .tilt = false,
    .pausePhase = PausePhase::Began,
    .pauseClick = true,
    .pauseHold = PauseHold::GameLayerAndChildren,
    .freshCountdownOnClose = true,
    .countdownEndResetsTime = true,
    .countdownEndWaitsForIdleRunner = false,
    .countdownEndStopsEverything = false,
    .gameOverPausesAll = false,
    .gameOverStopsEffects = false,
    .gameOverSound = nullptr,
    .gameOverClearsLevelScore = false,
    .targetCaptionKey = "Target Score",
    .rewardLabelOnOverlay = false,
    .rewardLabelZ = 100,
    .rewardLabelFont = "Brady Bunch Remastered",
    .rewardLabelStartScale = 0,
    .restartResetsGlobals = false,
    .leaveResetsTimer = true,
    .leaveResetsScore = false,
    .backSetsHelp = false,
    .backStopsEffects = false,
};

Scene* Bicycle_Playarea::scene() {
  return sceneWith<Bicycle_Playarea>();
}

Bicycle_Playarea::Bicycle_Playarea() = default;

Bicycle_Playarea::~Bicycle_Playarea() = default;

bool Bicycle_Playarea::init() {
  if (!Layer::init()) return false;

  gameStarted = 0;
  currentLane = L::kBottomLane;
  // Equal first and next tags mean an empty range.
  hurdleTagNext = hurdleTagFirst = L::kFirstHurdleTag;
  watchTagNext = watchTagFirst = L::kFirstWatchTag;
  arrowTagNext = arrowTagFirst = L::kFirstArrowTag;
  retiredHurdles = 0;
  Current_Level_Score = 0;
  var_timer = L::kStartSeconds;
  var_type = 2;

  // The pictures are later drawn with random32() & 3, which yields 0 to 3, so at least four
  // entries have to be filled.
  for (std::size_t i = 0; i < hurdlePictures_.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, L::kHurdlePictureFormat, static_cast<int>(i) + 1);
    hurdlePictures_[i] = name;
  }
  watchPicture_ = L::kWatchPicture;
  arrowPicture_ = L::kArrowPicture;
  hurdles_.fill(L::kMostOfAKindOut, hurdlePictures_);
  watches_.fill(L::kMostOfAKindOut, watchPicture_);
  arrows_.fill(L::kMostOfAKindOut, arrowPicture_);
  // 4 tiles and 3 kinds of 10 objects make 34 nodes; two overlapping steps at each of two speeds
  // make 136 moves. The zero distance is a placeholder that scrollMove replaces.
  scrollMoves_.fill(L::kScrollMovesAtOnce,
                    [] { return MoveBy::create(L::kScrollMoveSeconds, Vec2::ZERO); });
  // A met hurdle's turn and drop, at most one of each a hurdle out; one rise, since a watch
  // met stops the last rise first.
  hurdleTurns_.fill(L::kMostOfAKindOut, &makeHurdleTurn);
  hurdleDrops_.fill(L::kMostOfAKindOut, &makeHurdleDrop);
  timeBonusRises_.fill(1, &makeTimeBonusRise);

  buildBackground();
  buildRider();
  buildLaneButtons();
  // The order is turned over: point 0 gets the top lane's 655, point 1 gets 505 and point 2 gets
  // 350. The users draw a point at random and take only its y.
  for (std::size_t i = 0; i < lanePoints.size(); ++i) {
    lanePoints[i] = {0, L::kLanes[L::kLanes.size() - 1 - i].objectY};
  }
  // Placed before the race starts, this hurdle gives fun_Generate_Pattern a newest one to measure
  // from.
  newHurdle =
      addObject(hurdles_, hurdlePictures_[random32() & 3], L::kFirstHurdlePosition, hurdleTagNext);

  const std::string bonus = [] {
    char text[128];
    // A translation too long for the buffer is cut, not overrun.
    std::snprintf(text, sizeof text, L::kTimeBonusFormat, QorMultiLanguageString(L::kTimeBonusKey));
    return std::string(text);
  }();
  timeBonusLabel =
      Label::createWithSystemFont(bonus, L::kTimeBonusFont, L::kTimeBonusSize, Size::ZERO,
                                  TextHAlignment::CENTER, TextVAlignment::TOP);
  timeBonusLabel->setColor(L::kTimeBonusColor);
  timeBonusLabel->setVisible(false);
  addChild(timeBonusLabel, L::kTimeBonusZ);

  // Runs from here and not from the race start, so the shadow already sits under a waiting rider.
  scheduleUpdate();
  frame.Create_Gameover_PauseScreen();
  frame.listenForInput(this);
  makeRoomFor(*this, hurdles_, watches_, arrows_);
  return true;
}

void Bicycle_Playarea::buildBackground() {
  bgLayer = Layer::create();
  bgLayer->setPosition(L::kBackgroundLayerPosition);
  addChild(bgLayer, L::kBackgroundLayerZ);
  for (int i = 0; i < L::kBackgroundTileCount; ++i) {
    Sprite* tile = Sprite::create(L::kBackgroundPicture);
    tile->setAnchorPoint(L::kBackgroundTileAnchor);
    // The anchor is at the left edge, so a tile's x plus its width is where the next one begins.
    const float x =
        i == 0 ? 0 : bgTiles[i - 1]->getPositionX() + bgTiles[i - 1]->getContentSize().width;
    tile->setPosition(x, L::kBackgroundTileY);
    // Mirroring every second tile puts equal picture edges against each other. The tile count has
    // to stay even, or the join between the last tile and the first would break the alternation
    // after a wrap.
    tile->setFlippedX(i % 2 == 1);
    bgLayer->addChild(tile, L::kBackgroundTileZ);
    bgTiles[i] = tile;
  }
}

void Bicycle_Playarea::buildRider() {
  rider = Sprite::create(L::kRiderPicture);
  rider->setPosition(L::kRiderPosition);
  addChild(rider, L::kRiderZ);
  Sprite* shadow = Sprite::create(L::kShadowPicture);
  shadow->setPosition(L::kShadowStart);
  // update finds the shadow by this tag, which lies outside the objects' ranges.
  addChild(shadow, L::kShadowZ, L::kShadowTag);
  frontWheel = Sprite::create(L::kFrontWheelPicture);
  frontWheel->setPosition(L::kFrontWheelPosition);
  addChild(frontWheel, L::kWheelZ);
  backWheel = Sprite::create(L::kBackWheelPicture);
  backWheel->setPosition(L::kBackWheelPosition);
  addChild(backWheel, L::kWheelZ);
}

void Bicycle_Playarea::buildLaneButtons() {
  auto laneButton = [this](const char* picture, Vec2 at, auto onTap, Menu*& menu) {
    MenuItemImage* button = MenuItemImage::create(picture, picture, [onTap](Ref*) { onTap(); });
    // With the anchor at its foot, the button squashes down from the top and its base stays put.
    button->setAnchorPoint(L::kLaneButtonAnchor);
    button->setPosition(Vec2::ZERO);
    menu = Menu::createWithItem(button);
    menu->setPosition(at);
    addChild(menu, L::kLaneButtonZ);
    return button;
  };
  upButton = laneButton(
      L::kUpPicture, L::kUpMenuPosition, [this] { fun_btn_UpAction(); }, upMenu);
  downButton = laneButton(
      L::kDownPicture, L::kDownMenuPosition, [this] { fun_btn_DownAction(); }, downMenu);
}

// tagNext is the caller's own counter, so adding an object also extends that kind's range. Tags
// are handed out without gaps, and a later object always has the higher one.
Sprite* Bicycle_Playarea::addObject(SpritePool<>& pool, const std::string& picture, Vec2 position,
                                    int& tagNext) {
  Sprite* object = pool.take(picture);
  object->setPosition(position);
  addChild(object, L::kObjectZ, tagNext);
  ++tagNext;
  return object;
}

Sprite* Bicycle_Playarea::addPickup(SpritePool<>& pool, const std::string& picture, float hurdleX,
                                    int& tagNext) {
  // The draw is scaled to 0 to 1, so a pickup lies 200 to 800 beyond its hurdle: half the range
  // gives 500, and a hurdle at 3424 puts it at 3924. That is less than the hurdle spacing, so
  // pickups of a kind stay in order of x.
  const float ahead = L::kPickupMinAhead + L::kPickupSpread * (random32() / 4294967296.0f);
  const float y = lanePoints[random32() % 3].y;
  return addObject(pool, picture, {hurdleX + ahead, y}, tagNext);
}

void Bicycle_Playarea::startPlay() {
  // A lane button may have started the race already; a second start would begin the countdown
  // again.
  if (gameStarted != 0) return;
  gameStarted = 1;
  fun_Start_game();
}

void Bicycle_Playarea::leavingByBackKey() {
  // From here on a startPlay or a lane button counts as a first start again.
  gameStarted = 0;
}

void Bicycle_Playarea::fun_Start_game() {
  schedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_backGround_Move), L::kScrollPeriod);
  schedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_Generate_Pattern), L::kGeneratePeriod);
  // At 200 units per 0.19 s an object covers about 105 units between two checks, and about 221
  // during a speed-up. A longer period or a faster scroll could carry a narrow object past the
  // rider unnoticed.
  schedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_Check_InterSect), L::kCheckPeriod);
  schedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_ProgressFill), L::kScorePeriod);
  frame.startCountdown();
  startPedalling();
}

void Bicycle_Playarea::startPedalling() {
  // Each lane change stops these and starts them again: the stopped ones are run again, so a
  // change builds nothing once the race has made one.
  for (Sprite* wheel : {frontWheel, backWheel}) {
    // Each wheel takes its own action, because one action cannot drive two nodes at once.
    wheel->runAction(wheelTurns_.take([] {
      return RepeatForever::create(RotateBy::create(L::kWheelTurnSeconds, L::kWheelTurnDegrees));
    }));
  }
  rider->runAction(pedalling_.take([] {
    std::vector<std::string> frames;
    for (int i = 1; i <= L::kRiderFrameCount; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, L::kRiderFrameFormat, i);
      frames.emplace_back(name);
    }
    return RepeatForever::create(
        Animate::create(Animation::createWithFileNames(frames, L::kRiderFrameSeconds)));
  }));
}

void Bicycle_Playarea::fun_backGround_Move(float) {
  scrollBy(L::kScrollDistance);
}

void Bicycle_Playarea::fun_SpeedAction(float) {
  scrollBy(L::kSpeedUpDistance);
}

void Bicycle_Playarea::scrollBy(float distance) {
  for (Sprite* tile : bgTiles) scrollMove(tile, distance);
  // The neighbour's index wraps around: for tile 0 it is (0 + 4 - 1) % 4 = 3. Adding the size
  // first keeps the unsigned value from going below zero. The tile is attached to where its
  // neighbour stands now, so the strip closes up however far it has scrolled.
  for (std::size_t i = 0; i < bgTiles.size(); ++i) {
    Sprite* tile = bgTiles[i];
    if (tile->getPositionX() > L::kBackgroundWrapX) continue;
    const Sprite* before = bgTiles[(i + bgTiles.size() - 1) % bgTiles.size()];
    tile->setPositionX(before->getPositionX() + before->getContentSize().width);
  }
  scrollRange(hurdleTagFirst, hurdleTagNext, distance);
  scrollRange(watchTagFirst, watchTagNext, distance);
  scrollRange(arrowTagFirst, arrowTagNext, distance);
}

// Met objects still in the range are scrolled too, so a hurdle that has been hit goes on leaving
// the screen.
void Bicycle_Playarea::scrollRange(int first, int next, float distance) {
  for (int tag = first; tag < next; ++tag) {
    if (Node* object = getChildByTag(tag)) scrollMove(object, distance);
  }
}

void Bicycle_Playarea::scrollMove(Node* node, float distance) {
  MoveBy* move = scrollMoves_.take([] { return MoveBy::create(L::kScrollMoveSeconds, {}); });
  // A pooled move still holds its last distance, so it is set anew before each run. A positive
  // distance moves the node left.
  move->init(L::kScrollMoveSeconds, {-distance, 0});
  node->runAction(move);
}

// Moves already started still run out; only further speed-up steps end.
void Bicycle_Playarea::fun_Reset_Speed(float) {
  unschedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_SpeedAction));
  schedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_backGround_Move), L::kScrollPeriod);
}

void Bicycle_Playarea::fun_Generate_Pattern(float) {
  Node* newest = getChildByTag(hurdleTagNext - 1);
  // The limit is 768 + 4 * 1400 = 6368. Leaving the scroll aside, hurdles after the one at 2024 go
  // to 3424, 4824, 6224 and 7624, one per call, and then generation waits until the newest has
  // come back to the limit.
  if (newest && newest->getPositionX() > L::kGenerationLimitX) return;
  const float laneY = lanePoints[random32() % 3].y;
  // The fallback serves when no newest hurdle is found; retireRange keeps that one so that the
  // spacing carries on.
  const float x = (newest ? newest->getPositionX() : L::kFirstHurdlePosition.x) + L::kHurdleSpacing;
  newHurdle = addObject(hurdles_, hurdlePictures_[random32() & 3], {x, laneY}, hurdleTagNext);
  // The draw gives 3 to 8, so one hurdle in six gets a watch on average.
  if (random32() % 6 + 3 == 5) newWatch = addPickup(watches_, watchPicture_, x, watchTagNext);
  // Eight equal values, 3 to 10, of which two count: an arrow for one hurdle in four on average.
  // It is independent of the watch, so a hurdle can bring both.
  const uint32_t arrowDraw = (random32() & 7) + 3;
  if (arrowDraw == 5 || arrowDraw == 8) {
    newArrow = addPickup(arrows_, arrowPicture_, x, arrowTagNext);
  }
}

// Overlapping boxes are not enough: the object's y also has to lie in the window of the rider's
// lane, so an object of another lane is not met even where the pictures touch. A missing object is
// never met.
bool Bicycle_Playarea::meets(const Node* object) const {
  if (!object || !object->getBoundingBox().intersectsRect(rider->getBoundingBox())) return false;
  const L::Lane& lane = laneOf(currentLane);
  const float y = object->getPositionY();
  if (y <= lane.windowLow) return false;
  // Objects of lane 2 lie at exactly 505, the upper bound of its window, so without the inclusive
  // case none of them would be met.
  return lane.highInclusive ? y <= lane.windowHigh : y < lane.windowHigh;
}

// All three run on every check whatever the others return. The hurdle comes first, so when an
// arrow is met in the same check its speed-up starts after the hurdle has ended the old one.
void Bicycle_Playarea::fun_Check_InterSect(float) {
  meetHurdle();
  meetWatch();
  meetArrow();
}

// Handles at most one hurdle per check. A hit ends a running speed-up but takes neither time nor
// score, and the hurdle still counts once it has passed.
bool Bicycle_Playarea::meetHurdle() {
  for (int tag = hurdleTagFirst; tag < hurdleTagNext; ++tag) {
    Node* hurdle = getChildByTag(tag);
    if (!meets(hurdle)) continue;
    playEffect(L::kHurdleSound);
    hurdle->stopAllActions();
    hurdle->setLocalZOrder(L::kMetObjectZ);
    hurdle->runAction(hurdleTurns_.take(&makeHurdleTurn));
    // The drop of 100 also keeps the hurdle from being met again: from 350, 505 and 655 it lands
    // at 250, 405 and 555, outside every lane's window.
    hurdle->runAction(hurdleDrops_.take(&makeHurdleDrop));
    unschedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_SpeedAction));
    schedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_backGround_Move), L::kScrollPeriod);
    return true;
  }
  return false;
}

RotateTo* Bicycle_Playarea::makeHurdleTurn() {
  return RotateTo::create(L::kHurdleTurnSeconds, L::kHurdleTurnDegrees);
}

MoveBy* Bicycle_Playarea::makeHurdleDrop() {
  return MoveBy::create(L::kHurdleDropSeconds, {0, -L::kHurdleDrop});
}

// Hiding first keeps the jump to the new place unseen, and the instant scaling resets the size a
// previous run left behind. Place has to remain the second step, because meetWatch fetches it as
// step 1 and casts it without a check.
Sequence* Bicycle_Playarea::makeTimeBonusRise() {
  return Sequence::create(
      Hide::create(), Place::create(Vec2::ZERO), ScaleTo::create(0, L::kTimeBonusStartScale),
      Show::create(),
      Spawn::create(ScaleTo::create(L::kTimeBonusRiseSeconds, 1),
                    MoveBy::create(L::kTimeBonusRiseSeconds, {0, L::kTimeBonusRise}), nullptr),
      DelayTime::create(L::kTimeBonusHoldSeconds), Hide::create(), nullptr);
}

bool Bicycle_Playarea::meetWatch() {
  for (int tag = watchTagFirst; tag < watchTagNext; ++tag) {
    Node* watch = getChildByTag(tag);
    if (!meets(watch)) continue;
    playEffect(L::kWatchSound);
    watch->stopAllActions();
    watch->setLocalZOrder(L::kMetObjectZ);
    // Saved before parking, because the label rises from where the watch was met.
    const Vec2 where = watch->getPosition();
    watch->setVisible(false);
    // The parked x lies far behind the retiring line, so fun_ProgressFill returns the watch to its
    // pool once no older watch is still in play.
    watch->setPosition(L::kParkedPosition);
    var_timer += L::kWatchBonusSeconds;
    // Shows the bonus at once instead of leaving it to the countdown. Nothing caps the time: 58
    // becomes 62.
    frame.showTime();
    timeBonusLabel->stopAllActions();
    // The same rise each time from where the watch was: the kept one, its place set anew.
    Sequence* rise = timeBonusRises_.take(&makeTimeBonusRise);
    static_cast<Place*>(rise->getStep(1))->init(where);
    timeBonusLabel->runAction(rise);
    return true;
  }
  return false;
}

bool Bicycle_Playarea::meetArrow() {
  for (int tag = arrowTagFirst; tag < arrowTagNext; ++tag) {
    Node* arrow = getChildByTag(tag);
    if (!meets(arrow)) continue;
    arrow->stopAllActions();
    arrow->setLocalZOrder(L::kMetObjectZ);
    arrow->setVisible(false);
    arrow->setPosition(L::kParkedPosition);
    // The first extra step comes at once, without waiting a period for the timer. Unless a hurdle
    // ends it sooner, about 26 timed steps of 220 follow in the 5 seconds.
    fun_SpeedAction(0);
    schedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_SpeedAction), L::kScrollPeriod);
    scheduleOnce(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_Reset_Speed), L::kSpeedUpSeconds);
    return true;
  }
  return false;
}

// Returns how many tags were retired and moves first past them. The walk stops at the first object
// not yet behind the line, which is enough because later tags lie farther right. With 10000 at
// -1500 and 10001 at -100, first becomes 10001 and the result is 1.
int Bicycle_Playarea::retireRange(int& first, int next, bool keepNewest, Sprite*& newest,
                                  SpritePool<>& pool) {
  // The newest hurdle is held back because fun_Generate_Pattern looks it up under hurdleTagNext -
  // 1.
  const int last = keepNewest ? next - 1 : next;
  int retired = 0;
  while (first < last) {
    Node* object = getChildByTag(first);
    if (object && object->getPositionX() >= L::kRetireX) break;
    if (object) {
      // Cleared before the sprite goes back to the pool, so the caller's pointer does not outlive
      // its use on the road.
      if (object == newest) newest = nullptr;
      pool.give(static_cast<Sprite*>(object));
    }
    ++first;
    ++retired;
  }
  return retired;
}

void Bicycle_Playarea::fun_ProgressFill(float) {
  // Only the hurdles' result is kept, since watches and arrows do not score.
  retiredHurdles += retireRange(hurdleTagFirst, hurdleTagNext, true, newHurdle, hurdles_);
  retireRange(watchTagFirst, watchTagNext, false, newWatch, watches_);
  retireRange(arrowTagFirst, arrowTagNext, false, newArrow, arrows_);
  // Every hurdle below x 0 counts, the removed ones included; the label shows the count
  // whenever there is one.
  Current_Level_Score = retiredHurdles;
  for (int tag = hurdleTagFirst; tag < hurdleTagNext; ++tag) {
    const Node* hurdle = getChildByTag(tag);
    if (hurdle && hurdle->getPositionX() < 0) ++Current_Level_Score;
  }
  if (Current_Level_Score > 0) frame.showScore();
}

void Bicycle_Playarea::fun_btn_UpAction() {
  changeLane(+1, upButton);
}

void Bicycle_Playarea::fun_btn_DownAction() {
  changeLane(-1, downButton);
}

void Bicycle_Playarea::changeLane(int step, MenuItemImage* button) {
  playEffect(L::kLaneSound);
  // This comes before the range check, so tapping Down in the bottom lane starts the race even
  // though the rider stays put.
  if (gameStarted == 0) {
    gameStarted = 1;
    fun_Start_game();
  }
  const int lane = currentLane + step;
  if (lane < L::kBottomLane || lane > L::kTopLane) return;
  button->stopAllActions();
  // A quick second tap may cut a squash short, so the scale is reset before the next one starts.
  button->setScale(1);
  button->runAction(laneSquashes_.take([] {
    return Sequence::create(ScaleTo::create(L::kLaneButtonSquashSeconds, 1, L::kLaneButtonSquashY),
                            ScaleTo::create(L::kLaneButtonSquashSeconds, 1), nullptr);
  }));
  // The old pedalling has to stop before startPedalling runs it again, or two animations would
  // drive the rider at once.
  rider->stopAllActions();
  // Lanes lie 140 apart, so the rider stands at 420, 560 or 700. The wheels follow from its new y:
  // 560 puts them at 485.
  rider->setPositionY(rider->getPositionY() + step * L::kLaneStep);
  for (Sprite* wheel : {frontWheel, backWheel}) {
    wheel->stopAllActions();
    wheel->setPosition(wheel->getPositionX(), rider->getPositionY() - L::kWheelDrop);
  }
  startPedalling();
  currentLane = lane;
}

void Bicycle_Playarea::update(float) {
  if (Node* shadow = getChildByTag(L::kShadowTag)) {
    // A rider at (263, 420) puts the shadow at (238, 395), and following it every frame carries
    // the shadow through lane changes.
    shadow->setPosition(rider->getPosition() + L::kShadowOffset);
  }
}

// Touches here serve only the pause button; the rider changes lanes through the two menu buttons.
bool Bicycle_Playarea::onTouchesBegan(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  SK_LOGI(kTag, "%f,%f", touchPoint.x, touchPoint.y);
  frame.pauseTouched(touch, PausePhase::Began);
  return true;
}

void Bicycle_Playarea::onTouchesMoved(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
  SK_LOGI(kTag, "%f,%f", touchPoint.x, touchPoint.y);
}

void Bicycle_Playarea::onTouchesEnded(Touch* touch, Event*) {
  touchPoint = convertTouchToNodeSpace(touch);
}
