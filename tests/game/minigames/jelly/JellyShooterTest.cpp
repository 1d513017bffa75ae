// The jelly shooter: the firing band, the gate (and its opening once a flight has ended), the
// drag stream, lifted and cancelled touches, hits, the loss, the first jelly and the pause.
#include <gtest/gtest.h>

#include "game/minigames/frame/ArcadeFixture.h"
#include "core/PersistentKeys.h"
#include "minigames/jelly/JellyShooterLayout.h"
#include "minigames/jelly/ShootTheJelly_Playarea.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Label.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = JellyShooterLayout;

namespace arcade_test {
namespace {

class JellyShooterTest : public ArcadeFixture {
 protected:
  // Opens the game with play already begun; the test of the first jelly passes true as well, to
  // get the how-to-play overlay first.
  ShootTheJelly_Playarea* running() {
    return open<ShootTheJelly_Playarea>(PersistentKeys::ShootJellyHelp);
  }
  // bulletTag is the tag the next bullet will get, so its distance from the first tag is the
  // number of shots fired.
  static int bullets(const ShootTheJelly_Playarea* game) {
    return game->bulletTag - L::kFirstBulletTag;
  }
  // A spent bullet or jelly is hidden and moved aside, and stays a node that can be asked for its
  // position.
  static bool parked(const Node* node) {
    return !node->isVisible() && node->getPosition() == L::kParkedPosition;
  }
  // A jelly held still at a point (its fall and wobble stopped).
  static Node* jellyAt(ShootTheJelly_Playarea* game, int tag, Vec2 at) {
    while (game->jellyTag <= tag) game->Create_Jelly();
    // The loop above has made jellies until this tag was given out, so asking for the second one
    // first makes both. The actions are stopped before the jelly is placed, or its fall would
    // carry it off the point.
    Node* jelly = game->getChildByTag(tag);
    jelly->stopAllActions();
    jelly->setPosition(at);
    return jelly;
  }
  // One running action a part is the idle loop; a busy loop left behind would make it two.
  static void expectAtRestWithIdleLoops(const ShootTheJelly_Playarea* game) {
    for (std::size_t i = 0; i < game->parts.size(); ++i) {
      SCOPED_TRACE(L::kParts[i].picture);
      EXPECT_EQ(game->parts[i]->getNumberOfRunningActions(), 1u);
    }
  }
};

// The band includes its bottom and the fire line is outside the firing part: from 311 up the
// character turns, and from 311 to 869 it also fires.
struct BandCase {
  const char* what;
  float y;
  bool turns;
  bool fires;
};

TEST_F(JellyShooterTest, TheBandAimsFromItsBottomAndFiresBelowTheFireLine) {
  const BandCase cases[] = {
      {"below the band", 310, false, false},         {"at the band's bottom", 311, true, true},
      {"just below the fire line", 869, true, true}, {"at the fire line", 870, true, false},
      {"over the pause button", 970, true, false},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.what);
    nextCase();
    ShootTheJelly_Playarea* game = running();
    // The finger is not lifted, so what is seen comes from the landing alone, also over the pause
    // button. At x 600 it is right of the middle, which gives a turn above 0.
    down(600, c.y);
    EXPECT_EQ(game->characterLayer->getRotation() > 0, c.turns);
    EXPECT_EQ(bullets(game), c.fires ? 1 : 0);
    EXPECT_EQ(played(L::kShotSound), c.fires ? 1 : 0);
    EXPECT_EQ(game->parts[L::kCloth]->getNumberOfRunningActions(), c.turns ? 2u : 1u)
        << "busy loop beside the idle one";
  }
}

TEST_F(JellyShooterTest, NoBulletWhileTheLatestIsBelowTheGate) {
  ShootTheJelly_Playarea* game = running();
  tap(384, 600);
  seconds(0.3f);
  // Makes sure the bullet is where the case needs it. If the flight's speed changed, the test
  // would stop here and not pass for the wrong reason.
  ASSERT_LT(game->getChildByTag(1)->getPositionY(), L::kGateY);
  tap(384, 600);
  EXPECT_EQ(bullets(game), 1);
  seconds(0.3f);
  ASSERT_GE(game->getChildByTag(1)->getPositionY(), L::kGateY);
  tap(384, 600);
  EXPECT_EQ(bullets(game), 2);
}

// A flat shot to the far right comes to rest without ever reaching the gate's height. Height alone
// would then keep the gate shut for good, so the end of the flight has to open it too.
TEST_F(JellyShooterTest, TheGateOpensOnceALowFlightHasEnded) {
  ShootTheJelly_Playarea* game = running();
  tap(767, 311);
  seconds(1.0f);
  tap(767, 311);
  EXPECT_EQ(bullets(game), 1) << "still flying, below the gate";
  seconds(1.1f);
  ASSERT_LT(game->getChildByTag(1)->getPositionY(), L::kGateY) << "it came to rest low";
  tap(767, 311);
  EXPECT_EQ(bullets(game), 2);
}

TEST_F(JellyShooterTest, ADragKeepsFiringUntilTheTouchEndsEvenOutsideTheBand) {
  ShootTheJelly_Playarea* game = running();
  down(384, 600);
  move(390, 600);
  seconds(1.0f);
  // y 200 is below the band, where a new touch would not fire, yet the stream begun inside it goes
  // on.
  move(390, 200);
  seconds(1.0f);
  const int streamed = bullets(game);
  EXPECT_GE(streamed, 3);
  up(390, 200);
  seconds(1.5f);
  EXPECT_EQ(bullets(game), streamed);
  expectAtRestWithIdleLoops(game);
}

TEST_F(JellyShooterTest, ACancelledTouchEndsTheStreamAndResetsTheCharacter) {
  ShootTheJelly_Playarea* game = running();
  down(700, 800);
  move(700, 801);
  seconds(0.2f);
  // Cancelled on the pause button, where a lifted finger would have opened the menu.
  cancel(700, 970);
  const int fired = bullets(game);
  seconds(1.5f);
  EXPECT_EQ(bullets(game), fired);
  EXPECT_FALSE(game->frame.isPaused()) << "a cancelled touch never opens the pause menu";
  expectAtRestWithIdleLoops(game);
  for (std::size_t i = 0; i < game->parts.size(); ++i) {
    // The idle loops are running, so the height is compared within a margin and not exactly.
    EXPECT_NEAR(game->parts[i]->getPositionY(), L::kParts[i].rest.y, 3.01f) << i;
  }
}

TEST_F(JellyShooterTest, ATouchEndingOnThePauseButtonPausesAfterTurningTowardIt) {
  ShootTheJelly_Playarea* game = running();
  down(700, 970);
  EXPECT_GT(game->characterLayer->getRotation(), 0);
  EXPECT_FALSE(game->frame.isPaused());
  up(700, 970);
  EXPECT_TRUE(game->frame.isPaused());
}

// Both jellies lie on the bullet in the same frame. One bullet takes one jelly, the one with the
// lower tag, so the score is 2 and not 4.
TEST_F(JellyShooterTest, ABulletDestroysTheLowestTaggedJellyItMeetsForTwoPoints) {
  ShootTheJelly_Playarea* game = running();
  tap(384, 600);
  frames(20);
  Node* bullet = game->getChildByTag(1);
  bullet->stopAllActions();
  const Vec2 at = bullet->getPosition();
  Node* first = jellyAt(game, L::kFirstJellyTag, at);
  Node* second = jellyAt(game, L::kFirstJellyTag + 1, at);
  frames(1);
  EXPECT_EQ(game->frame.gameScore, 2);
  EXPECT_EQ(game->frame.scoreLabel->getString(), "2");
  EXPECT_TRUE(parked(first));
  EXPECT_TRUE(parked(bullet));
  EXPECT_FALSE(parked(second));
}

// The muzzle's burst and the hit's burst each go once their particles are gone, so a long run
// does not gather one dead particle system a shot.
TEST_F(JellyShooterTest, TheShotAndHitBurstsGoOnceDone) {
  ShootTheJelly_Playarea* game = running();
  // Counts the particle systems that are direct children of the game, whichever shot or hit they
  // came from.
  auto bursts = [game] {
    int n = 0;
    for (Node* child : game->getChildren()) n += dynamic_cast<ParticleSystem*>(child) != nullptr;
    return n;
  };
  tap(384, 600);
  frames(20);
  Node* bullet = game->getChildByTag(1);
  bullet->stopAllActions();
  jellyAt(game, L::kFirstJellyTag, bullet->getPosition());
  frames(1);
  ASSERT_EQ(game->frame.gameScore, 2) << "the bullet hit";
  EXPECT_EQ(bursts(), 2) << "the muzzle's and the hit's";
  frames(60);
  EXPECT_EQ(bursts(), 0);
}

TEST_F(JellyShooterTest, AJellyAboveTheHitLineCannotBeHit) {
  ShootTheJelly_Playarea* game = running();
  tap(384, 600);
  frames(2);
  Node* bullet = game->getChildByTag(1);
  bullet->stopAllActions();
  bullet->setPosition(400, 900);
  jellyAt(game, L::kFirstJellyTag, {400, 900});
  frames(1);
  EXPECT_EQ(game->frame.gameScore, 0);
  // One unit lower the same pair does hit: 900 is out of reach and 899 is within it. The bullet
  // moves along, so the distance between them stays zero.
  game->getChildByTag(L::kFirstJellyTag)->setPosition(400, 899);
  bullet->setPosition(400, 899);
  frames(1);
  EXPECT_EQ(game->frame.gameScore, 2);
}

TEST_F(JellyShooterTest, AJellyAtTheGunsHeightEndsTheRunAndAllJelliesVanish) {
  ShootTheJelly_Playarea* game = running();
  Node* low = jellyAt(game, L::kFirstJellyTag, {300, 351});
  Node* high = jellyAt(game, L::kFirstJellyTag + 1, {500, 800});
  frames(1);
  EXPECT_FALSE(game->frame.isOver());
  // The line itself counts as reached: 351 let the run go on, 350 ends it. The other jelly, far
  // above at 800, vanishes with it.
  low->setPositionY(350);
  frames(1);
  EXPECT_TRUE(game->frame.isOver());
  EXPECT_FALSE(low->isVisible());
  EXPECT_FALSE(high->isVisible());
  EXPECT_FALSE(game->frame.isCountingDown());
  EXPECT_FALSE(game->isScheduled(SK_SCHEDULE_SELECTOR(ShootTheJelly_Playarea::Create_Jelly)));
  EXPECT_EQ(game->frame.timeLeft, 60) << "time was left";
}

// A jelly getting through leaves the layer listening; a finger held down through the loss and
// dragged on under the game-over panel starts no shot, no stream and no busy loop.
TEST_F(JellyShooterTest, AFingerHeldThroughTheLossFiresNoMore) {
  ShootTheJelly_Playarea* game = running();
  // Waits 10 above the height that ends the run, and far to the right of the upward shots, so no
  // bullet takes it before the loss is set off.
  Node* low = jellyAt(game, L::kFirstJellyTag, {700, 360});
  down(393, 600);
  move(393, 610);
  seconds(1);  // the stream's latest bullet is far above the gate by now
  const int shots = played(L::kShotSound);
  ASSERT_GT(shots, 0);
  low->setPositionY(350);
  frames(1);
  ASSERT_TRUE(game->frame.isOver());
  const int fired = bullets(game);
  // The thirty moves stay between 600 and 629, well inside the firing band, so it is the end of
  // the run that keeps the gun silent and not the finger's position.
  for (int i = 0; i < 30; ++i) move(393, 600 + static_cast<float>(i));
  EXPECT_EQ(played(L::kShotSound), shots);
  EXPECT_EQ(bullets(game), fired);
  EXPECT_FALSE(game->isScheduled(SK_SCHEDULE_SELECTOR(ShootTheJelly_Playarea::Shoot)));
  up(393, 630);
  down(393, 600);
  EXPECT_EQ(bullets(game), fired) << "a new touch does not fire either";
  expectAtRestWithIdleLoops(game);
}

TEST_F(JellyShooterTest, TheFirstJellyComesOnePeriodAfterTheStart) {
  // Opened with the overlay. The three seconds under it are longer than the jelly's period, so a
  // jelly by then would mean the period was counted from the opening and not from the tap.
  ShootTheJelly_Playarea* game = open<ShootTheJelly_Playarea>(PersistentKeys::ShootJellyHelp, true);
  seconds(3);
  EXPECT_EQ(game->jellyTag, L::kFirstJellyTag);
  tap(384, 512);
  // The jelly is due between 1.65 and 1.75 s after the tap.
  seconds(1.65f);
  EXPECT_EQ(game->jellyTag, L::kFirstJellyTag);
  seconds(0.1f);
  EXPECT_EQ(game->jellyTag, L::kFirstJellyTag + 1);
  EXPECT_GT(game->getChildByTag(L::kFirstJellyTag)->getPositionY(), 1000) << "from above the top";
}

}  // namespace
}  // namespace arcade_test
