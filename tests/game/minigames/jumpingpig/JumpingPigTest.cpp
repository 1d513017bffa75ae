// The jumping pig: hopping on the bank, landings and their score, the fall, slides and their
// end however fast the river runs, cracks, and tilt steering read at the desktop's rate.
#include <gtest/gtest.h>

#include "game/minigames/frame/ArcadeFixture.h"
#include "core/PersistentKeys.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "minigames/jumpingpig/JumpingPigLayout.h"
#include "minigames/jumpingpig/JumpingPig_Playarea.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = JumpingPigLayout;

namespace arcade_test {
namespace {

class JumpingPigTest : public ArcadeFixture {
 protected:
  JumpingPig_Playarea* running() {
    JumpingPig_Playarea* game = open<JumpingPig_Playarea>(PersistentKeys::JumpingpigHelp);
    // Just after the first landing: the next hop ends 1.0 s from its start.
    seconds(1.05f - kFrame);
    return game;
  }
  static Vec2 onScreen(const Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }
  // Moves the river (not by tilt) so that `node` stands `above` over the pig.
  static void bringAbovePig(JumpingPig_Playarea* game, const Node* node, float above) {
    const float dy = onScreen(node).y - onScreen(game->pig).y - above;
    game->worldLayer->setPositionY(game->worldLayer->getPositionY() - dy);
  }
};

TEST_F(JumpingPigTest, HoppingOnTheBankWithoutTiltNeverEndsTheGame) {
  JumpingPig_Playarea* game = running();
  seconds(10);
  EXPECT_EQ(game->fallen, 0);
  EXPECT_FALSE(game->frame.isOver());
  EXPECT_EQ(played(L::kFallSound), 0);
}

// Tilt read 50 times a second: 25 readings of (0.0419, 0.0979) carry the pig 157 to the right
// and the river 367 down, which puts stone 1 (537, 513) under the pig (380, 146).
TEST_F(JumpingPigTest, TiltCarriesThePigOntoAStoneWhichScoresOnce) {
  JumpingPig_Playarea* game = running();
  holdTilt(0.0419, 0.0979, 0.5f);
  holdTilt(0, 0, 0.2f);
  EXPECT_NEAR(game->pig->getPositionX(), 537, 2);
  EXPECT_NEAR(game->worldLayer->getPositionY(), -367, 2);
  EXPECT_FLOAT_EQ(game->pig->getPositionY(), 146) << "the pig never moves up the screen";
  seconds(0.4f);
  EXPECT_EQ(played(L::kLandingSound), 1);
  EXPECT_EQ(Current_Level_Score, 2);
  EXPECT_EQ(game->frame.scoreLabel->getString(), "2");
  EXPECT_EQ(game->stones[0]->getPictureName(), L::kLandedStonePicture);
  seconds(1.0f);
  EXPECT_EQ(played(L::kLandingSound), 2) << "landed again on the same stone";
  EXPECT_EQ(Current_Level_Score, 2) << "without moving on, no new points";
  holdTilt(0, 0.016, 0.5f);  // 60 further, still on the stone
  holdTilt(0, 0, 0.5f);
  EXPECT_EQ(played(L::kLandingSound), 3);
  EXPECT_EQ(Current_Level_Score, 2) << "60 is not far enough to score again";
  EXPECT_EQ(game->fallen, 0);
}

TEST_F(JumpingPigTest, AMissOnceTheRiverHasMovedDropsThePigAndEndsTheRun) {
  JumpingPig_Playarea* game = running();
  holdTilt(0, 0.0534, 0.5f);  // 200 down, the pig's x unchanged: between the stones
  holdTilt(0, 0, 0.2f);
  ASSERT_LE(game->worldLayer->getPositionY(), -130);
  seconds(0.4f);
  EXPECT_EQ(game->fallen, 1);
  EXPECT_EQ(played(L::kFallSound), 1);
  EXPECT_EQ(game->splash->getPosition(), game->pig->getPosition());
  seconds(0.2f);
  EXPECT_FLOAT_EQ(game->pig->getScale(), 0);
  const float x = game->pig->getPositionX();
  holdTilt(0.3, 0.3, 0.2f);
  EXPECT_FLOAT_EQ(game->pig->getPositionX(), x) << "a fallen pig is not steered";
  EXPECT_FALSE(game->frame.isOver());
  seconds(0.9f);
  EXPECT_TRUE(game->frame.isOver());
}

TEST_F(JumpingPigTest, ATileAheadStartsASlideEvenOverWater) {
  JumpingPig_Playarea* game = running();
  bringAbovePig(game, game->woodTiles[0], 300);
  seconds(1.0f);
  EXPECT_EQ(game->sliding, 1);
  EXPECT_EQ(game->fallen, 0);
  EXPECT_EQ(game->pig->getNumberOfRunningActions(), 0u) << "no hop while sliding";
  EXPECT_EQ(services.audio().playingLoops().size(), 1u);
  EXPECT_EQ(played(L::kSlideSound), 1);
}

// The exit passes from 60 above the pig to 100 below it in one frame, skipping the narrow
// window just under the pig: the slide ends all the same.
TEST_F(JumpingPigTest, ASlideEndsOnceItsTilesExitIsAtOrBelowThePig) {
  JumpingPig_Playarea* game = running();
  bringAbovePig(game, game->woodTiles[0], 300);
  seconds(1.0f);
  ASSERT_EQ(game->sliding, 1);
  bringAbovePig(game, game->tileExits[0], 60);
  frames(1);
  EXPECT_EQ(game->sliding, 1);
  bringAbovePig(game, game->tileExits[0], -100);
  frames(1);
  EXPECT_EQ(game->sliding, 0);
  EXPECT_TRUE(game->slideSoundArmed);
  EXPECT_TRUE(services.audio().playingLoops().empty()) << "the slide sound stopped";
  EXPECT_EQ(game->pig->getNumberOfRunningActions(), 2u) << "hopping again";
}

// The slide sound loops until the slide ends; quitting or restarting from the pause menu during
// a slide stops it at once, so it neither plays on over the list nor doubles in the next run.
TEST_F(JumpingPigTest, QuitOrRestartDuringASlideStopsTheSlideSound) {
  struct Case {
    const char* name;
    Vec2 button;
    bool restarts;
  };
  const Case cases[] = {{"quit", {384, 412}, false}, {"restart", {384, 612}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nextCase();
    PersistentKeys::JumpingpigHelp.write(false);
    Scene* host = Scene::create();
    director->runWithScene(host);
    frames(1);
    director->pushScene(JumpingPig_Playarea::scene());
    frames(1);
    auto* game = screen<JumpingPig_Playarea>();
    seconds(1.05f - kFrame);
    bringAbovePig(game, game->woodTiles[0], 300);
    seconds(1.0f);
    ASSERT_EQ(game->sliding, 1);
    ASSERT_EQ(services.audio().playingLoops().size(), 1u);
    tap(700, 970);
    tap(c.button);
    EXPECT_TRUE(services.audio().playingLoops().empty());
    seconds(0.6f);
    if (!c.restarts) {
      EXPECT_EQ(runningScene(), host);
      continue;
    }
    auto* next = screen<JumpingPig_Playarea>();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, game);
    bringAbovePig(next, next->woodTiles[0], 300);
    seconds(1.0f);
    ASSERT_EQ(next->sliding, 1);
    EXPECT_EQ(services.audio().playingLoops().size(), 1u) << "one slide, one loop";
  }
}

TEST_F(JumpingPigTest, ACrackUnderThePigSinksIt) {
  JumpingPig_Playarea* game = running();
  const Sprite* crack = game->tileCracks[0][2];
  bringAbovePig(game, crack, 0);
  const float dx = onScreen(crack).x - onScreen(game->pig).x;
  game->pig->setPositionX(game->pig->getPositionX() + dx);
  frames(1);
  EXPECT_EQ(game->fallen, 1);
  EXPECT_EQ(played(L::kFallSound), 1);
  seconds(1.05f);
  EXPECT_TRUE(game->frame.isOver());
}

TEST_F(JumpingPigTest, TiltingBackStopsAllSteering) {
  JumpingPig_Playarea* game = running();
  holdTilt(0.3, -0.05, 0.5f);
  EXPECT_FLOAT_EQ(game->pig->getPositionX(), 380);
  EXPECT_FLOAT_EQ(game->worldLayer->getPositionY(), 0);
}

TEST_F(JumpingPigTest, APigLeavingOneSideComesBackOnTheOther) {
  JumpingPig_Playarea* game = running();
  game->pig->setPositionX(770);
  tilt(0, 0);
  EXPECT_FLOAT_EQ(game->pig->getPositionX(), 0);
  game->pig->setPositionX(-2);
  tilt(0, 0);
  EXPECT_FLOAT_EQ(game->pig->getPositionX(), 768);
}

TEST_F(JumpingPigTest, BehindTheHowToPlayTiltMovesNothing) {
  JumpingPig_Playarea* game = open<JumpingPig_Playarea>(PersistentKeys::JumpingpigHelp, true);
  holdTilt(0.2, 0.2, 0.5f);
  EXPECT_FLOAT_EQ(game->worldLayer->getPositionY(), 0);
  tap(384, 512);
  holdTilt(0, 0.2, 0.2f);
  EXPECT_LT(game->worldLayer->getPositionY(), 0);
}

// The river's backdrop reaches past the last tile's exit by a whole screen, so the water is
// drawn wherever the pig can still be when the exit passes under it.
TEST_F(JumpingPigTest, TheBackdropCoversTheWholeRiver) {
  JumpingPig_Playarea* game = open<JumpingPig_Playarea>(PersistentKeys::JumpingpigHelp);
  const Sprite* top = game->backgroundTiles.back();
  const float backdropTop = top->getPositionY() + top->getContentSize().height / 2;
  const float lastExit = game->tileExits.back()->getPositionY();
  EXPECT_GE(backdropTop, lastExit + 1024);
  for (std::size_t i = 1; i < game->backgroundTiles.size(); ++i) {
    const Sprite* below = game->backgroundTiles[i - 1];
    const Sprite* above = game->backgroundTiles[i];
    EXPECT_FLOAT_EQ(above->getPositionY() - above->getContentSize().height / 2,
                    below->getPositionY() + below->getContentSize().height / 2)
        << "tile " << i << " joins the one below";
  }
}

}  // namespace
}  // namespace arcade_test
