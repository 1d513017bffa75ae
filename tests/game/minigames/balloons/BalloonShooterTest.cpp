// The balloon shooter: aiming, the pause button's touch, the reload, pops and which shot wins,
// the top edge, the spawns from the start, and a released touch.
#include <gtest/gtest.h>

#include "game/minigames/frame/ArcadeFixture.h"
#include "core/PersistentKeys.h"
#include "minigames/balloons/BalloonShooterLayout.h"
#include "minigames/balloons/Bubblel_Shooter.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Label.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = BalloonShooterLayout;

namespace arcade_test {
namespace {

constexpr int kFirstHitBox = L::kFirstHitBoxTag;
constexpr int kFirstShot = L::kFirstShotTag;

class BalloonShooterTest : public ArcadeFixture {
 protected:
  Bubblel_Shooter* running() { return open<Bubblel_Shooter>(PersistentKeys::BubbleHelp); }
  // Both conditions count: a hidden node still in flight, or a visible one at the parking place,
  // is not parked.
  static bool parked(const Node* node) {
    return !node->isVisible() && node->getPosition() == L::kParkedPosition;
  }
};

struct AimCase {
  const char* what;
  Vec2 touch;
  float rotation;
};

TEST_F(BalloonShooterTest, TheBowTurnsTowardTheFinger) {
  // The angles fit 25 minus the finger's direction from (128, 217), counted anticlockwise from the
  // right. Straight above is 90 degrees, so 25 - 90 = -65; straight below is -90, so 25 + 90 =
  // 115.
  const AimCase cases[] = {
      {"straight above the bow", {128, 700}, -65},
      {"right of the bow at its height", {600, 217}, 25},
      {"left of the bow at its height", {20, 217}, -155},
      {"straight below the bow", {128, 20}, 115},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.what);
    nextCase();
    Bubblel_Shooter* game = running();
    down(c.touch.x, c.touch.y);
    EXPECT_NEAR(game->bowLayer->getRotation(), c.rotation, 0.01f);
    up(c.touch.x, c.touch.y);
  }
}

TEST_F(BalloonShooterTest, ATouchOnThePauseButtonNeitherTurnsNorShoots) {
  Bubblel_Shooter* game = running();
  down(700, 970);
  EXPECT_TRUE(game->frame.isPaused());
  EXPECT_FLOAT_EQ(game->bowLayer->getRotation(), 0);
  EXPECT_EQ(played(L::kShotSound), 0);
  // shotTag is the tag for the next shot, so its first value means that none has been fired.
  EXPECT_EQ(game->shotTag, kFirstShot);
}

TEST_F(BalloonShooterTest, ADragOverThePauseButtonOnlyTurnsTheBow) {
  Bubblel_Shooter* game = running();
  down(600, 217);
  // Only a touch that begins on the button pauses. This one began on the field, so the finger's
  // new place just aims the bow, away from the 25 degrees of the first touch.
  move(700, 970);
  EXPECT_FALSE(game->frame.isPaused());
  EXPECT_NE(game->bowLayer->getRotation(), 25.0f);
  EXPECT_EQ(game->shotTag, kFirstShot + 1) << "only the first touch shot";
}

TEST_F(BalloonShooterTest, ATapDuringTheReloadTurnsTheBowWithoutShooting) {
  Bubblel_Shooter* game = running();
  tap(600, 217);
  EXPECT_EQ(played(L::kShotSound), 1);
  EXPECT_FALSE(game->bowArrow->isVisible());
  // Still within the reload, so the next tap may aim but not shoot.
  seconds(0.3f);
  tap(128, 700);
  EXPECT_NEAR(game->bowLayer->getRotation(), -65, 0.01f);
  EXPECT_EQ(played(L::kShotSound), 1);
  // The refused tap must not start the reload again: the arrow is back about 0.65 s after the
  // first shot, though only 0.35 s after that tap.
  seconds(0.35f);
  EXPECT_TRUE(game->bowArrow->isVisible());
  tap(128, 700);
  EXPECT_EQ(played(L::kShotSound), 2);
  // Three taps but two shots, so the tag has moved on by two.
  EXPECT_EQ(game->shotTag, kFirstShot + 2);
}

TEST_F(BalloonShooterTest, AShotOnAHitBoxPopsItsBalloonForAPoint) {
  Bubblel_Shooter* game = running();
  tap(600, 400);
  frames(10);
  Node* shot = game->getChildByTag(kFirstShot);
  Node* box = game->getChildByTag(kFirstHitBox);
  // Laying the box on the shot forces a hit on the next frame, with no need to aim at a moving
  // balloon.
  box->setPosition(shot->getPosition());
  frames(1);
  EXPECT_EQ(game->frame.gameScore, 1);
  EXPECT_EQ(game->frame.scoreLabel->getString(), "1");
  EXPECT_EQ(played(L::kPopSound), 1);
  // A pop has four nodes to put away: the hit box, the shot, and the balloon and flying arrow that
  // go with them under tags of their own.
  EXPECT_TRUE(parked(box));
  EXPECT_TRUE(parked(shot));
  EXPECT_TRUE(parked(game->getChildByTag(L::kFirstBalloonTag)));
  EXPECT_TRUE(parked(game->getChildByTag(L::kFirstFlyingArrowTag)));
}

// A pop's burst goes once its particles are gone, so a long run does not gather one dead
// particle system a balloon.
TEST_F(BalloonShooterTest, APopsBurstGoesOnceDone) {
  Bubblel_Shooter* game = running();
  auto bursts = [game] {
    int n = 0;
    // The comparison adds 1 for a child that is a particle system and 0 for any other.
    for (Node* child : game->getChildren()) n += dynamic_cast<ParticleSystem*>(child) != nullptr;
    return n;
  };
  tap(600, 400);
  frames(10);
  game->getChildByTag(kFirstHitBox)->setPosition(game->getChildByTag(kFirstShot)->getPosition());
  frames(1);
  // Without a pop there would be no burst, and the zero at the end would prove nothing.
  ASSERT_EQ(game->frame.gameScore, 1) << "the balloon popped";
  EXPECT_EQ(bursts(), 1);
  frames(60);
  EXPECT_EQ(bursts(), 0);
}

TEST_F(BalloonShooterTest, OfTwoShotsOnOneHitBoxTheEarlierPops) {
  Bubblel_Shooter* game = running();
  tap(600, 400);
  // Long enough for the reload to finish, so the second tap really shoots and gets the next tag.
  seconds(0.65f);
  tap(600, 400);
  frames(5);
  Node* first = game->getChildByTag(kFirstShot);
  Node* second = game->getChildByTag(kFirstShot + 1);
  Node* box = game->getChildByTag(kFirstHitBox);
  // Both shots and the box now share one point, so the same frame finds two hits and has to
  // choose. The score of 1 shows that one balloon cannot be counted twice.
  first->setPosition(second->getPosition());
  box->setPosition(second->getPosition());
  frames(1);
  EXPECT_EQ(game->frame.gameScore, 1);
  EXPECT_TRUE(parked(first));
  EXPECT_FALSE(parked(game->getChildByTag(L::kFirstFlyingArrowTag + 1))) << "flies on";
}

TEST_F(BalloonShooterTest, AHitBoxAtTheTopEdgeCannotBePopped) {
  Bubblel_Shooter* game = running();
  tap(600, 400);
  frames(2);
  Node* shot = game->getChildByTag(kFirstShot);
  // With their actions stopped, neither node drifts off the exact height under test.
  shot->stopAllActions();
  Node* box = game->getChildByTag(kFirstHitBox);
  box->stopAllActions();
  shot->setPosition(400, 1024);
  box->setPosition(400, 1024);
  frames(1);
  EXPECT_EQ(game->frame.gameScore, 0);
  // The same pair one point lower does pop, so it was the height of 1024 that prevented the hit,
  // not a missed overlap.
  box->setPosition(400, 1023);
  shot->setPosition(400, 1023);
  frames(1);
  EXPECT_EQ(game->frame.gameScore, 1);
}

TEST_F(BalloonShooterTest, TheFirstBalloonComesAtTheStartAndOneEverySecondAfter) {
  Bubblel_Shooter* game = open<Bubblel_Shooter>(PersistentKeys::BubbleHelp, true);
  seconds(2);
  EXPECT_EQ(game->balloonTag, L::kFirstBalloonTag) << "nothing behind the how-to-play";
  // This tap closes the how-to-play. The tag moves on right after it, so the first balloon does
  // not wait out a full second.
  tap(384, 512);
  EXPECT_EQ(game->balloonTag, L::kFirstBalloonTag + 1);
  EXPECT_EQ(game->hitBoxTag, kFirstHitBox + 1);
  // The two waits sit on either side of the one-second mark: no new balloon by 0.95 s, one by 1.05
  // s.
  seconds(0.95f);
  EXPECT_EQ(game->balloonTag, L::kFirstBalloonTag + 1);
  seconds(0.1f);
  EXPECT_EQ(game->balloonTag, L::kFirstBalloonTag + 2);
  const Node* balloon = game->getChildByTag(L::kFirstBalloonTag);
  EXPECT_GT(balloon->getPositionY(), L::kBalloonStartY) << "rising";
}

TEST_F(BalloonShooterTest, ReleasingATouchChangesNothing) {
  Bubblel_Shooter* game = running();
  down(600, 217);
  // Waits past the reload, so that a release that wrongly fired would show in shotTag instead of
  // being held back.
  seconds(0.7f);
  // Let go straight above the bow, where a touch would aim it to -65; staying at 25 shows that the
  // release point is ignored.
  up(128, 700);
  EXPECT_NEAR(game->bowLayer->getRotation(), 25, 0.01f);
  EXPECT_EQ(game->shotTag, kFirstShot + 1);
}

}  // namespace
}  // namespace arcade_test
