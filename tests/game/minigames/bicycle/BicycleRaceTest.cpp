// The bicycle race: lane windows at their edges, lane changes, the start, speed-ups and their
// ends, the time bonus, the score, the wrap of the road, and a long race's bounded object count.
#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/frame/ArcadeFixture.h"
#include "core/PersistentKeys.h"
#include "minigames/bicycle/BicycleLayout.h"
#include "minigames/bicycle/Bicycle_Playarea.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/Label.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = BicycleLayout;

namespace arcade_test {
namespace {

class BicycleRaceTest : public ArcadeFixture {
 protected:
  // A race waiting behind its how-to-play overlay: nothing moves until the test says so.
  Bicycle_Playarea* waitingRace() {
    return open<Bicycle_Playarea>(PersistentKeys::BicycleHelp, true);
  }
  // A running race whose road the test lays itself: no generator, and the first hurdle gone.
  Bicycle_Playarea* emptyRoadRace() {
    Bicycle_Playarea* race = open<Bicycle_Playarea>(PersistentKeys::BicycleHelp);
    race->unschedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_Generate_Pattern));
    race->getChildByTag(L::kFirstHurdleTag)->setPosition(1000000, 350);
    return race;
  }
  static void putInLane(Bicycle_Playarea* race, int lane) {
    race->currentLane = lane;
    race->rider->setPositionY(L::kRiderPosition.y + L::kLaneStep * static_cast<float>(lane - 1));
  }
  static Sprite* lay(Bicycle_Playarea* race, const char* picture, float x, float y, int& tag) {
    Sprite* object = Sprite::create(picture);
    object->setPosition(x, y);
    race->addChild(object, L::kObjectZ, tag++);
    return object;
  }
  static Sprite* layInFront(Bicycle_Playarea* race, const char* picture, int& tag) {
    return lay(race, picture, race->rider->getPositionX() + 40,
               L::kLanes[static_cast<std::size_t>(race->currentLane - 1)].objectY, tag);
  }
  static bool speedingUp(Bicycle_Playarea* race) {
    return race->isScheduled(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_SpeedAction));
  }
};

// A watch at a lane's edge: met (4 s more) or not, by the window of the rider's lane.
struct WindowCase {
  const char* what;
  int lane;
  float objectY;
  bool met;
};

TEST_F(BicycleRaceTest, LaneWindowsMeetObjectsByTheirHeight) {
  const WindowCase cases[] = {
      {"lane 1 at its object height", 1, 350, true},
      {"lane 1 just under its open top", 1, 354.5f, true},
      {"lane 1 at its open top 355", 1, 355, false},
      {"lane 1 at its open bottom 299", 1, 299, false},
      {"lane 2 at its closed top 505", 2, 505, true},
      {"lane 2 just above its open bottom", 2, 454.5f, true},
      {"lane 2 at its open bottom 454", 2, 454, false},
      {"lane 3 at its object height", 3, 655, true},
      {"lane 3 at its open top 656", 3, 656, false},
      {"lane 1 rider, lane 2 object", 1, 505, false},
      {"lane 3 rider, lane 2 object", 3, 505, false},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.what);
    nextCase();
    Bicycle_Playarea* race = waitingRace();
    putInLane(race, c.lane);
    lay(race, L::kWatchPicture, race->rider->getPositionX(), c.objectY, race->watchTagNext);
    race->fun_Check_InterSect(0);
    EXPECT_EQ(var_timer, c.met ? 64 : 60);
  }
}

TEST_F(BicycleRaceTest, AnObjectBesideTheRiderIsNotMet) {
  Bicycle_Playarea* race = waitingRace();
  const float clear = race->rider->getBoundingBox().getMaxX() + 60;
  lay(race, L::kWatchPicture, clear, 350, race->watchTagNext);
  race->fun_Check_InterSect(0);
  EXPECT_EQ(var_timer, 60);
}

// Presses of the lane buttons from lane 1, as a player taps them.
struct LaneCase {
  const char* what;
  std::vector<int> presses;  // +1 Up, -1 Down
  int lane;
};

TEST_F(BicycleRaceTest, LaneButtonsMoveOneLaneAndStopAtTheEdges) {
  const LaneCase cases[] = {
      {"up once", {+1}, 2},
      {"up twice", {+1, +1}, 3},
      {"up past the top", {+1, +1, +1}, 3},
      {"down in the bottom lane", {-1}, 1},
      {"up then down", {+1, -1}, 1},
  };
  for (const LaneCase& c : cases) {
    SCOPED_TRACE(c.what);
    nextCase();
    Bicycle_Playarea* race = emptyRoadRace();
    for (int press : c.presses) {
      const Vec2 at = press > 0 ? L::kUpMenuPosition : L::kDownMenuPosition;
      tap(at.x, at.y + 70);
    }
    EXPECT_EQ(race->currentLane, c.lane);
    const float riderY = L::kRiderPosition.y + L::kLaneStep * static_cast<float>(c.lane - 1);
    EXPECT_FLOAT_EQ(race->rider->getPositionY(), riderY);
    if (c.lane != 1) {
      EXPECT_FLOAT_EQ(race->frontWheel->getPositionY(), riderY - L::kWheelDrop);
      EXPECT_FLOAT_EQ(race->backWheel->getPositionY(), riderY - L::kWheelDrop);
    }
    EXPECT_EQ(played(L::kLaneSound), static_cast<int>(c.presses.size()));
  }
}

TEST_F(BicycleRaceTest, AButtonAtTheEdgeOnlyClicksAndStartsTheRace) {
  Bicycle_Playarea* race = waitingRace();
  race->fun_btn_DownAction();
  EXPECT_EQ(race->gameStarted, 1);
  EXPECT_EQ(race->currentLane, 1);
  EXPECT_EQ(race->downButton->getNumberOfRunningActions(), 0u) << "no squash";
  EXPECT_FLOAT_EQ(race->rider->getPositionY(), L::kRiderPosition.y);
  EXPECT_TRUE(race->isScheduled(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_Check_InterSect)));
}

TEST_F(BicycleRaceTest, TheRaceStartsOnceWhateverStartsItFirst) {
  Bicycle_Playarea* race = waitingRace();
  race->fun_btn_UpAction();
  race->frame.Hint_Method();
  EXPECT_EQ(race->frontWheel->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(race->backWheel->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(race->rider->getNumberOfRunningActions(), 1u);
}

TEST_F(BicycleRaceTest, AWatchAddsFourSecondsAndRaisesTheBonusLabel) {
  Bicycle_Playarea* race = emptyRoadRace();
  var_timer = 60;
  Sprite* watch = layInFront(race, L::kWatchPicture, race->watchTagNext);
  seconds(0.1f);
  EXPECT_EQ(var_timer, 64) << "no ceiling above 60";
  EXPECT_EQ(race->frame.timerLabel->getString(), "64");
  EXPECT_EQ(played(L::kWatchSound), 1);
  EXPECT_FALSE(watch->isVisible());
  EXPECT_FLOAT_EQ(watch->getPositionY(), L::kParkedPosition.y) << "parked, out of every window";
  frames(2);
  EXPECT_TRUE(race->timeBonusLabel->isVisible());
  seconds(0.7f);
  EXPECT_FALSE(race->timeBonusLabel->isVisible());
  EXPECT_EQ(var_timer, 64) << "a parked watch is never met again";
}

// Arrows and hurdles met at given times; whether the speed-up step runs at given times.
struct SpeedCase {
  const char* what;
  std::vector<std::pair<float, const char*>> meetings;  // time, picture
  std::vector<std::pair<float, bool>> speeding;         // time, speed-up step on
};

TEST_F(BicycleRaceTest, SpeedUpsEndFiveSecondsAfterTheirArrowOrAtAHurdle) {
  const char* arrow = L::kArrowPicture;
  const char* hurdle = "L10_Hurdle_1.png";
  const SpeedCase cases[] = {
      {"one arrow", {{0, arrow}}, {{0.3f, true}, {4.8f, true}, {5.3f, false}}},
      {"a second arrow does not prolong", {{0, arrow}, {2, arrow}}, {{4.8f, true}, {5.3f, false}}},
      {"a hurdle ends it at once", {{0, arrow}, {1, hurdle}}, {{0.9f, true}, {1.3f, false}}},
      {"an arrow after a cut keeps the first end",
       {{0, arrow}, {1, hurdle}, {3, arrow}},
       {{3.3f, true}, {4.8f, true}, {5.3f, false}}},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.what);
    nextCase();
    Bicycle_Playarea* race = emptyRoadRace();
    putInLane(race, 2);
    float now = 0;
    std::size_t next = 0;
    for (const auto& [when, on] : c.speeding) {
      while (next < c.meetings.size() && c.meetings[next].first <= when) {
        seconds(c.meetings[next].first - now);
        now = c.meetings[next].first;
        int& tag = c.meetings[next].second == arrow ? race->arrowTagNext : race->hurdleTagNext;
        layInFront(race, c.meetings[next].second, tag);
        ++next;
      }
      seconds(when - now);
      now = when;
      EXPECT_EQ(speedingUp(race), on) << "at " << when << " s";
    }
  }
}

TEST_F(BicycleRaceTest, AnArrowGivesOneExtraStepAtOnce) {
  Bicycle_Playarea* race = waitingRace();
  Sprite* tile = race->bgTiles[0];
  lay(race, L::kArrowPicture, race->rider->getPositionX(), 350, race->arrowTagNext);
  race->fun_Check_InterSect(0);
  EXPECT_EQ(tile->getNumberOfRunningActions(), 1u);
  race->unschedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_SpeedAction));
  seconds(0.25f);
  EXPECT_NEAR(tile->getPositionX(), -L::kSpeedUpDistance, 0.01f);
}

TEST_F(BicycleRaceTest, AHurdleRunIntoStillScoresOnceBehindTheLeftEdge) {
  Bicycle_Playarea* race = emptyRoadRace();
  Sprite* hurdle = layInFront(race, "L10_Hurdle_2.png", race->hurdleTagNext);
  seconds(0.3f);
  EXPECT_EQ(played(L::kHurdleSound), 1);
  EXPECT_LT(hurdle->getPositionY(), L::kLanes[0].windowLow) << "dropped below its lane";
  EXPECT_EQ(Current_Level_Score, 0);
  seconds(1.3f);
  EXPECT_LT(hurdle->getPositionX(), 0);
  EXPECT_EQ(Current_Level_Score, 1);
  EXPECT_EQ(race->frame.scoreLabel->getString(), "1");
  EXPECT_EQ(played(L::kHurdleSound), 1) << "never met again";
}

TEST_F(BicycleRaceTest, ARoadTileWrapsWhenItsXReachesMinus1024) {
  Bicycle_Playarea* race = waitingRace();
  Sprite* first = race->bgTiles[0];
  Sprite* last = race->bgTiles[3];
  first->setPositionX(-1023);
  race->fun_backGround_Move(0);
  EXPECT_FLOAT_EQ(first->getPositionX(), -1023) << "one point short of the wrap";
  first->setPositionX(-1024);
  race->fun_backGround_Move(0);
  EXPECT_FLOAT_EQ(first->getPositionX(), last->getPositionX() + last->getContentSize().width);
}

// The newest watch and arrow go once they are far behind the left edge; the race's handles on
// the newest object of each kind then hold nothing rather than a removed sprite.
TEST_F(BicycleRaceTest, TheNewestOfEachKindNeverOutlivesItsObject) {
  Bicycle_Playarea* race = open<Bicycle_Playarea>(PersistentKeys::BicycleHelp);
  race->unschedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_Generate_Pattern));
  // One step of the generator, all in lane 3 (the rider is in lane 1): a hurdle, a watch 200
  // beyond it and an arrow 200 beyond it.
  for (uint32_t draw : {0u, 0u, 2u, 0u, 0u, 2u, 0u, 0u}) random.push(draw);
  race->fun_Generate_Pattern(0);
  ASSERT_NE(race->newWatch, nullptr);
  ASSERT_NE(race->newArrow, nullptr);
  ASSERT_EQ(race->newHurdle, race->getChildByTag(race->hurdleTagNext - 1));
  seconds(6);  // 3624 to the left of x -1000 at 200 units a 0.19 s step
  EXPECT_EQ(race->watchTagFirst, race->watchTagNext) << "the watch is gone";
  EXPECT_EQ(race->arrowTagFirst, race->arrowTagNext) << "the arrow is gone";
  EXPECT_EQ(race->newWatch, nullptr);
  EXPECT_EQ(race->newArrow, nullptr);
  EXPECT_EQ(race->newHurdle, race->getChildByTag(race->hurdleTagNext - 1)) << "the newest stays";
}

// A hurdle and a watch the rider met (the hurdle turned over, raised and dropping, the watch
// hidden and parked) go back once retired behind the left edge; the next ones laid are those
// sprites made new: upright, shown, at z 3, at their place, running nothing yet.
TEST_F(BicycleRaceTest, AMetHurdleAndWatchComeBackAsNewOnesOnceRetired) {
  Bicycle_Playarea* race = open<Bicycle_Playarea>(PersistentKeys::BicycleHelp);
  race->unschedule(SK_SCHEDULE_SELECTOR(Bicycle_Playarea::fun_Generate_Pattern));
  // A hurdle (its second picture) with a watch 200 beyond it, both in lane 1; no arrow.
  for (uint32_t draw : {2u, 1u, 2u, 0u, 2u, 0u}) random.push(draw);
  race->fun_Generate_Pattern(0);
  Sprite* hurdle = race->newHurdle;
  Sprite* watch = race->newWatch;
  ASSERT_NE(watch, nullptr);
  for (Sprite* object : {hurdle, watch}) {
    object->setPosition(race->rider->getPositionX() + 40, L::kLanes[0].objectY);
  }
  seconds(0.1f);
  ASSERT_EQ(played(L::kHurdleSound), 1) << "the hurdle met";
  ASSERT_FALSE(watch->isVisible()) << "the watch met";
  seconds(0.2f);
  EXPECT_EQ(hurdle->getLocalZOrder(), L::kMetObjectZ);
  EXPECT_NE(hurdle->getRotation(), 0) << "turning over";
  // One more hurdle, so the met one is not the newest, then both old hurdles far behind.
  for (uint32_t draw : {0u, 0u, 0u, 0u}) random.push(draw);
  race->getChildByTag(L::kFirstHurdleTag)->setPositionX(-2000);
  hurdle->setPositionX(-2000);
  race->fun_Generate_Pattern(0);
  race->fun_ProgressFill(0);
  EXPECT_EQ(hurdle->getParent(), nullptr) << "retired";
  EXPECT_EQ(watch->getParent(), nullptr);

  // The next step lays a hurdle (its fourth picture) in lane 2 and a watch beyond it in lane 3.
  for (uint32_t draw : {1u, 3u, 2u, 0u, 0u, 0u}) random.push(draw);
  race->newHurdle->setPositionX(0);  // under the generation limit
  race->fun_Generate_Pattern(0);
  ASSERT_EQ(race->newHurdle, hurdle) << "the same sprites, reused";
  ASSERT_EQ(race->newWatch, watch);
  EXPECT_EQ(hurdle->getPictureName(), "L10_Hurdle_4.png");
  EXPECT_EQ(hurdle->getPosition(), Vec2(L::kHurdleSpacing, L::kLanes[1].objectY));
  EXPECT_EQ(watch->getPosition(),
            Vec2(L::kHurdleSpacing + L::kPickupMinAhead, L::kLanes[2].objectY));
  for (Sprite* object : {hurdle, watch}) {
    EXPECT_TRUE(object->isVisible());
    EXPECT_EQ(object->getRotation(), 0);
    EXPECT_EQ(object->getLocalZOrder(), L::kObjectZ);
    EXPECT_EQ(object->getNumberOfRunningActions(), 0u);
  }
  EXPECT_EQ(race->getChildByTag(race->hurdleTagNext - 1), hurdle);
  EXPECT_EQ(race->getChildByTag(race->watchTagNext - 1), watch);
}

// A race kept going for five minutes by time bonuses: the objects on the layer stay few, the
// newest hurdle stays, and the score is every hurdle that has gone past the left edge.
TEST_F(BicycleRaceTest, ALongRaceKeepsFewObjectsAndCountsEveryPassedHurdle) {
  Bicycle_Playarea* race = open<Bicycle_Playarea>(PersistentKeys::BicycleHelp);
  const std::size_t atStart = race->getChildrenCount();
  int lastScore = 0;
  std::size_t most = 0;
  for (int halfSecond = 0; halfSecond < 600; ++halfSecond) {
    if (var_timer < 10) var_timer += 4;
    seconds(0.5f);
    ASSERT_GE(Current_Level_Score, lastScore) << "the score never goes down";
    lastScore = Current_Level_Score;
    most = std::max(most, race->getChildrenCount());
  }
  EXPECT_LT(most, atStart + 40);
  EXPECT_NE(race->getChildByTag(race->hurdleTagNext - 1), nullptr);
  int ahead = 0;
  for (int tag = race->hurdleTagFirst; tag < race->hurdleTagNext; ++tag) {
    if (race->getChildByTag(tag)->getPositionX() >= 0) ++ahead;
  }
  race->fun_ProgressFill(0);
  EXPECT_EQ(Current_Level_Score, race->hurdleTagNext - L::kFirstHurdleTag - ahead);
  EXPECT_GT(Current_Level_Score, 150) << "about one hurdle every 1.33 s";
}

}  // namespace
}  // namespace arcade_test
