// The number-sum game: boards, targets, taps and sums, matches, and a cleared board giving way
// to the next, on the real pictures with every random draw scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "game/minigames/physics/PhysicsGameFixture.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "minigames/numbersum/SumOnLayout.h"
#include "minigames/numbersum/SumOn_Playarea.h"
#include "minigames/physics/AddBox.h"
#include "core/PersistentKeys.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "support/CaseName.h"

using namespace stagekit;
namespace L = SumOnLayout;

namespace {

// The identity shuffle of the first eight slots (each draw p swaps slot p with itself).
const std::vector<long> kKeepOrder{1, 2, 3, 4, 5, 6, 7};

class SumOnTest : public physics_test::PhysicsGameFixture {
 protected:
  // Scripts a board: layout 1 to 4, the boxes' numbers in the order made (the rest 9), then
  // the first target's shuffle.
  void board(int layout, std::vector<int> values, const std::vector<long>& shuffle = kKeepOrder) {
    values.resize(
        static_cast<std::size_t>(L::kLayouts[layout - 1].columns * L::kLayouts[layout - 1].rows),
        9);
    draws({static_cast<uint32_t>(layout - 1)});
    for (int v : values) draws({static_cast<uint32_t>(v - 1)});
    draws48(shuffle);
  }
  SumOn_Playarea* start() {
    game = open<SumOn_Playarea>();
    seconds(2);  // the boxes settle
    return game;
  }
  Vec2 boxAt(int index) const { return worldCentre(game->boxes[index]); }
  // The point where two boxes of one row meet.
  Vec2 between(int a, int b) const { return (boxAt(a) + boxAt(b)) * 0.5f; }
  int opacity(int index) const { return game->boxes[index]->getOpacity(); }

  SumOn_Playarea* game = nullptr;
};

struct LayoutCase {
  const char* what;
  int layout;
  int columns;
  int rows;
  Vec2 firstBox;
  float floorY;
  float rightWall;
};

const LayoutCase kLayoutCases[] = {
    {"three by three", 1, 3, 3, {232, 370}, 300, 768},
    {"four by three, wide", 2, 4, 3, {152, 345}, 300, 1024},
    {"four by four", 3, 4, 4, {152, 320}, 200, 768},
    {"three by four", 4, 3, 4, {232, 370}, 200, 768},
};

class SumOnLayoutTest : public SumOnTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SumOnLayoutTest, BuildsTheGridAndItsBoxesSettleInsideTheBoard) {
  const LayoutCase& c = GetParam();
  board(c.layout, {});
  game = open<SumOn_Playarea>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(var_type, 2);
  EXPECT_EQ(game->gridColumns, c.columns);
  EXPECT_EQ(game->gridRows, c.rows);
  EXPECT_EQ(game->boxCount, c.columns * c.rows);
  EXPECT_EQ(game->lastBoxTag, 10000 + game->boxCount);
  EXPECT_EQ(game->lastCopyTag, 200 + game->boxCount);
  EXPECT_EQ(game->getChildByTag(10001), game->boxes[0]);
  // The first box's copy stays where the box was made, one cell right of the origin.
  Node* copy = game->getChildByTag(201);
  EXPECT_FALSE(copy->isVisible());
  EXPECT_EQ(copy->getPosition(), c.firstBox);
  EXPECT_NEAR(game->boxes[0]->getBody()->GetPosition().x * 32, c.firstBox.x, 0.5f);

  seconds(5);
  // Every box is still on the board, at rest, between the walls and on the floor or a box.
  for (int i = 0; i < game->boxCount; ++i) {
    SCOPED_TRACE(i);
    const b2Body* body = game->boxes[i]->getBody();
    const float x = body->GetPosition().x * 32, y = body->GetPosition().y * 32;
    EXPECT_GE(x - 64, -1.0f);
    EXPECT_LE(x + 64, c.rightWall + 1.0f);
    EXPECT_GE(y - 75.2f, c.floorY - 1.0f);
    EXPECT_LT(body->GetLinearVelocity().Length(), 0.05f);
    // The sprite stands where its body does.
    EXPECT_NEAR(game->boxes[i]->getPositionX(), x, 0.01f);
    EXPECT_NEAR(game->boxes[i]->getPositionY(), y, 0.01f);
  }
  // The bottom row rests on the floor.
  EXPECT_NEAR(game->boxes[0]->getPositionY(), c.floorY + 75.2f, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, SumOnLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         stagekit::test::caseNameOf(&LayoutCase::what));

struct TargetCase {
  const char* what;
  std::vector<int> values;
  std::vector<long> shuffle;
  int target;
};

const TargetCase kTargetCases[] = {
    {"kept order sums the first three", {1, 2, 3, 4, 5, 6, 7, 8, 9}, kKeepOrder, 6},
    // Each draw of 0 swaps with slot 0: the slots end as 8, 1, 2, ...
    {"draws of zero bring the eighth box first",
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     {0, 0, 0, 0, 0, 0, 0},
     11},
    // The ninth box is never among the first eight slots.
    {"the ninth box is outside the first draw",
     {1, 1, 1, 1, 1, 1, 1, 1, 9},
     {0, 1, 2, 3, 4, 5, 6},
     3},
};

class SumOnTargetTest : public SumOnTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(SumOnTargetTest, TheFirstTargetComesFromTheFirstEightBoxes) {
  board(1, GetParam().values, GetParam().shuffle);
  game = open<SumOn_Playarea>();
  EXPECT_EQ(game->targetSum, GetParam().target);
  EXPECT_EQ(game->sumTargetLabel->getString(), std::to_string(GetParam().target));
}

INSTANTIATE_TEST_SUITE_P(Table, SumOnTargetTest, ::testing::ValuesIn(kTargetCases),
                         stagekit::test::caseNameOf(&TargetCase::what));

// A touch on one box (b = -1) or where boxes a and b meet.
struct Touch2 {
  int a;
  int b = -1;
};

struct TapCase {
  const char* what;
  // The bottom row's numbers (layout 3, target = the first three).
  std::vector<int> values;
  std::vector<Touch2> touches;
  int selectedSum;
  // Opacities of boxes 0 to 3 afterwards.
  std::vector<int> opacities;
  int score;
};

const TapCase kTapCases[] = {
    {"below the target the selection stays", {2, 3, 4, 8}, {{0}}, 2, {100, 255, 255, 255}, 0},
    {"a selected box ignores taps", {2, 3, 4, 8}, {{0}, {0}}, 2, {100, 255, 255, 255}, 0},
    {"passing the target drops every selected box",
     {2, 3, 4, 8},
     {{0}, {3}},
     0,
     {255, 255, 255, 255},
     0},
    {"meeting it clears them, 2 points a box", {2, 3, 4, 8}, {{0}, {1}, {2}}, 0, {0, 0, 0, 255}, 6},
    {"a touch over two boxes selects both in tag order",
     {2, 3, 4, 8},
     {{0, 1}},
     5,
     {100, 100, 255, 255},
     0},
    {"the rule applies after each box under the touch",
     {2, 3, 4, 8},
     {{1}, {2, 3}},
     0,
     {255, 255, 255, 255},
     0},
    {"the walk stops once a match has cleared",
     {1, 1, 1, 2},
     {{0}, {1}, {2, 3}},
     0,
     {0, 0, 0, 255},
     6},
    {"boxes rest after a match", {1, 1, 1, 1}, {{0}, {1}, {2}, {3}}, 0, {0, 0, 0, 255}, 6},
};

class SumOnTapTest : public SumOnTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(SumOnTapTest, SumsTheTappedBoxes) {
  const TapCase& c = GetParam();
  board(3, c.values);
  start();
  for (const Touch2& t : c.touches) h.tap(t.b < 0 ? boxAt(t.a) : between(t.a, t.b));
  EXPECT_EQ(game->selectedSum, c.selectedSum);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(opacity(i), c.opacities[i]);
    EXPECT_EQ(game->boxLabels[i]->getOpacity(), c.opacities[i]);
  }
  EXPECT_EQ(var_score, c.score);
  EXPECT_EQ(game->frame.scoreLabel->getString(), std::to_string(c.score));
}

INSTANTIATE_TEST_SUITE_P(Table, SumOnTapTest, ::testing::ValuesIn(kTapCases),
                         stagekit::test::caseNameOf(&TapCase::what));

TEST_F(SumOnTest, AMatchFliesTheCopiesRestsTheTapsAndDrawsTheNextTarget) {
  board(3, {1, 2, 3, 4});
  start();
  const Vec2 place = game->boxes[0]->getPosition();
  h.tap(boxAt(0));
  h.tap(boxAt(1));
  seconds(0.5f);  // half a countdown second passes before the match
  const int before = var_timer;
  h.tap(boxAt(2));
  // The next target's shuffle of the 13 boxes in play, in kept order.
  draws48({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(game->targetSum, 6);  // still the old target
  EXPECT_EQ(game->tapsEnabled, 0);
  EXPECT_FALSE(game->boxes[0]->isExist());
  EXPECT_FALSE(game->boxes[0]->isVisible());
  EXPECT_EQ(game->boxes[0]->getBody(), nullptr);
  Node* copy = game->getChildByTag(201);
  EXPECT_TRUE(copy->isVisible());
  EXPECT_EQ(copy->getLocalZOrder(), 1000);
  EXPECT_EQ(services.audio().playCount("Partical.mp3"), 3);

  // The countdown's period starts afresh at the match: no tick 0.6 s later, one at 1.0 s.
  seconds(0.6f);
  EXPECT_EQ(var_timer, before);
  // A tap on a box in play is ignored while the taps rest.
  h.tap(boxAt(3));
  EXPECT_EQ(opacity(3), 255);
  seconds(0.35f);
  EXPECT_EQ(var_timer, before - 1);

  // The next target, 1.0 s after the match, from the boxes in play: 4 + 9 + 9.
  seconds(0.2f);
  EXPECT_EQ(game->targetSum, 22);
  EXPECT_EQ(game->sumTargetLabel->getString(), "22");
  // The copy lands 800 below where its box stood.
  EXPECT_NEAR(copy->getPositionY(), place.y - 800, 1.0f);
  seconds(0.5f);
  h.tap(boxAt(3));
  EXPECT_EQ(opacity(3), 100);
}

TEST_F(SumOnTest, ThePauseButtonWorksWhileBoxesRest) {
  board(3, {1, 1, 1});
  start();
  for (int i = 0; i < 3; ++i) h.tap(boxAt(i));
  ASSERT_EQ(game->tapsEnabled, 0);
  h.tap(700, 970);
  EXPECT_TRUE(game->frame.isPaused());
  // The world keeps stepping under the pause menu: the boxes above the cleared ones fall.
  const float y = game->boxes[4]->getPositionY();
  seconds(1);
  EXPECT_LT(game->boxes[4]->getPositionY(), y - 20);
}

TEST_F(SumOnTest, AClearedBoardGivesWayToANewOneCarryingScoreAndTime) {
  // Nine boxes of 1: every target is 3, whatever the shuffles draw.
  board(1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
  start();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 3; ++i) h.tap(boxAt(round * 3 + i));
    seconds(1.6f);
  }
  SumOn_Playarea* next = screen<SumOn_Playarea>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, game);
  EXPECT_EQ(var_score, 18);
  EXPECT_LT(var_timer, 60);
  EXPECT_EQ(next->frame.scoreLabel->getString(), "18");
  EXPECT_EQ(next->frame.timerLabel->getString(), std::to_string(var_timer));
  // The help flag is off: the new board runs at once.
  EXPECT_TRUE(next->frame.isCountingDown());
  EXPECT_FALSE(next->frame.HintOverlay->isVisible());
}

// Every tap on a box makes a burst, which removes itself once its particles are gone.
TEST_F(SumOnTest, TapBurstsRemoveThemselvesWhenDone) {
  board(3, {2, 3, 4, 8});
  start();
  h.tap(boxAt(0));
  h.tap(boxAt(3));  // past the target: the selection drops, both boxes take taps again
  h.tap(boxAt(0));
  EXPECT_EQ(childrenOf<ParticleSystem>(game).size(), 3u);
  seconds(1);
  EXPECT_TRUE(childrenOf<ParticleSystem>(game).empty());
  ASSERT_NE(game->tapParticle.get(), nullptr) << "the last burst is still held";
  EXPECT_EQ(game->tapParticle->getParent(), nullptr);
}

// The last match of a board asks for a new board 1.0 s later. A quit or a back press in the
// frames around that moment takes one way: either the game leaves first (the host runs, and the
// new board never comes) or the new board came first (it runs over the host). The host's scene
// is never replaced.
TEST_F(SumOnTest, ALeaveInTheFrameOfTheNextBoardNeverReplacesTheHost) {
  struct Way {
    const char* name;
    bool quit;
  };
  const Way ways[] = {{"quit", true}, {"back key", false}};
  for (const Way& way : ways) {
    int leftFirst = 0;
    int boardFirst = 0;
    for (int wait = 50; wait <= 60; ++wait) {
      SCOPED_TRACE(std::string(way.name) + " " + std::to_string(wait) + " frames after the pause");
      restartDirector();
      var_timer = 60;
      var_score = 0;
      PersistentKeys::SumOnHelp.write(false);
      Scene* host = Scene::create();
      director->runWithScene(host);
      frames(1);
      // Nine boxes of 1: every target is 3.
      board(1, {1, 1, 1, 1, 1, 1, 1, 1, 1});
      director->pushScene(SumOn_Playarea::scene());
      frames(1);
      game = screen<SumOn_Playarea>();
      seconds(2);
      for (int round = 0; round < 3; ++round) {
        if (round > 0) seconds(1.6f);
        for (int i = 0; i < 3; ++i) h.tap(boxAt(round * 3 + i));
      }
      // The board is cleared; the pause menu (which holds nothing here) is opened at once.
      h.tap(700, 970);
      if (way.quit) {
        h.touchDown(384, 412);
        frames(wait);
        h.touchUp(384, 412);
      } else {
        frames(wait);
        pressBack();
      }
      frames(2);
      if (runningScene() == host) {
        ++leftFirst;
        EXPECT_EQ(director->getSceneStackDepth(), 1u);
        seconds(1.5f);
        EXPECT_EQ(runningScene(), host) << "no board comes after the leave";
      } else {
        ++boardFirst;
        ASSERT_NE(screen<SumOn_Playarea>(), nullptr);
        EXPECT_NE(screen<SumOn_Playarea>(), game);
        EXPECT_EQ(director->getSceneStackDepth(), 2u) << "the new board stands over the host";
      }
    }
    // The frames tried reach from a leave well before the new board to one after it.
    EXPECT_GT(leftFirst, 0);
    EXPECT_GT(boardFirst, 0);
  }
}

}  // namespace
