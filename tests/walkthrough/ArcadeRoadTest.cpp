// The arcade games played from the mini-game list in coin-earning mode, as a player would: a
// list opened from the not-enough-coins popup's road, a game's card, its how-to-play, a run
// played by a steady hand that reads the screen (the lane of the next watch, where a balloon or
// a jelly will be when a shot can reach it) up to the game-over panel, the 10 coins of the
// reward, and quit back to the list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "menus/shared/MenuGlobals.h"
#include "minigames/balloons/BalloonShooterLayout.h"
#include "minigames/bicycle/BicycleLayout.h"
#include "minigames/bicycle/Bicycle_Playarea.h"
#include "minigames/balloons/Bubblel_Shooter.h"
#include "minigames/jelly/JellyShooterLayout.h"
#include "minigames/jumpingpig/JumpingPigLayout.h"
#include "minigames/jumpingpig/JumpingPig_Playarea.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "minigames/list/MiniGameListLayout.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "minigames/jelly/ShootTheJelly_Playarea.h"
#include "stagekit/Director.h"
#include "stagekit/Label.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

constexpr float kDegrees = 57.29578f;

class ArcadeRoadTest : public ::testing::Test {
 protected:
  ArcadeRoadTest() {
    h.setTextureSource(&pictures);
    test::GameGlobalsGuard::setLaunchValues();
  }

  // The list in coin-earning mode over a host screen; the game's card, then its how-to-play.
  template <class Game>
  Game* openFromList(int miniGameId) {
    isComeFromToolsShopScreen = true;
    Scene* scene = Scene::create();
    host = Layer::create();
    scene->addChild(host);
    host->addChild(MiniGame_LevelScreen::create(), 5000);
    h.runScene(scene);
    h.step();
    const auto& card = MiniGameListLayout::kButtons[static_cast<std::size_t>(miniGameId + 1)];
    h.tap(card.position);
    h.step();
    Game* game = h.screen<Game>();
    if (!game) return nullptr;
    EXPECT_TRUE(game->frame.HintOverlay->isVisible()) << "the list asks for the how-to-play";
    h.tap(384, 512);
    EXPECT_FALSE(game->frame.HintOverlay->isVisible());
    return game;
  }

  // Calls `hand` until the game-over panel shows (each call steps at least one frame).
  void playUntilOver(const MiniGameFrame& frame, const std::function<void()>& hand,
                     float limitSeconds) {
    const double end = h.elapsed() + limitSeconds;
    while (!frame.isOver() && h.elapsed() < end) hand();
  }

  // The panel, the reward 1.6 s later, and quit back to the list.
  void expectRewardAndQuit(MiniGameFrame& frame, int target) {
    ASSERT_TRUE(frame.isOver());
    EXPECT_GT(std::stoi(frame.yourScoreLabel->getString()), target - 1);
    EXPECT_EQ(totalGameCoin, 0);
    h.advanceSeconds(2.0f);
    EXPECT_EQ(totalGameCoin, 10);
    EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), 10);
    h.tap(384, 350);
    h.step();
    ASSERT_NE(h.runningScene(), nullptr);
    EXPECT_EQ(h.runningScene()->getChildren().front(), host) << "back at the list's host";
    EXPECT_EQ(totalGameCoin, 10) << "paid once";
  }

  // The point seen from `from` at a bearing (0 straight up, clockwise), kept on the screen and
  // in a band of heights.
  static Vec2 pointAtBearing(Vec2 from, float degrees, float lowY, float highY) {
    const float s = std::sin(degrees / kDegrees), c = std::cos(degrees / kDegrees);
    for (float r = 700; r > 60; r -= 10) {
      const Vec2 p = from + Vec2(s * r, c * r);
      if (p.x > 5 && p.x < 763 && p.y >= lowY && p.y < highY) return p;
    }
    return from + Vec2(s * 60, c * 60);
  }

  // Of the turns of `turning` (degrees), the one whose shot from `muzzle` to `aim` (a 2 s
  // flight) comes closest to a target at `at` moving `speed` per second; the miss in `miss`.
  static float bestTurn(Node* turning, const Node* muzzle, const Node* aim, Vec2 at, Vec2 speed,
                        float from, float to, float* miss) {
    const float kept = turning->getRotation();
    float best = kept, closest = 1e9f;
    for (float turn = from; turn <= to; turn += 0.5f) {
      turning->setRotation(turn);
      const Vec2 s = muzzle->getParent()->convertToWorldSpace(muzzle->getPosition());
      const Vec2 t = aim->getParent()->convertToWorldSpace(aim->getPosition());
      for (int f = 0; f <= 120; ++f) {
        const float k = static_cast<float>(f) / 120;
        const float d = (s + (t - s) * k).distance(at + speed * (2 * k));
        if (d < closest) closest = d, best = turn;
      }
    }
    turning->setRotation(kept);
    *miss = closest;
    return best;
  }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
  Layer* host = nullptr;
};

// Every frame the rider heads for the lane of the nearest watch (else arrow) ahead of it.
TEST_F(ArcadeRoadTest, TheBicycleRaceEarnsItsCoins) {
  namespace L = BicycleLayout;
  Bicycle_Playarea* race = openFromList<Bicycle_Playarea>(3);
  ASSERT_NE(race, nullptr);
  auto laneOf = [](float y) {
    for (std::size_t i = 0; i < L::kLanes.size(); ++i) {
      if (L::kLanes[i].objectY == y) return static_cast<int>(i) + 1;
    }
    return 0;
  };
  playUntilOver(
      race->frame,
      [&] {
        int wanted = race->currentLane;
        float nearest = 1e9f;
        const float riderX = race->rider->getPositionX();
        for (auto [first, next] : {std::pair{race->watchTagFirst, race->watchTagNext},
                                   std::pair{race->arrowTagFirst, race->arrowTagNext}}) {
          for (int tag = first; tag < next; ++tag) {
            const Node* pickup = race->getChildByTag(tag);
            if (!pickup || !pickup->isVisible()) continue;
            const float x = pickup->getPositionX();
            if (x < riderX - 40 || x > riderX + 1200 || x >= nearest) continue;
            if (const int lane = laneOf(pickup->getPositionY())) nearest = x, wanted = lane;
          }
          if (nearest < 1e9f) break;
        }
        if (wanted == race->currentLane) return h.step();
        const Vec2 button = wanted > race->currentLane ? L::kUpMenuPosition : L::kDownMenuPosition;
        h.tap(button.x, button.y + 70);
      },
      240);
  EXPECT_EQ(var_timer, 60) << "the countdown's end puts it back";
  expectRewardAndQuit(race->frame, 60);
}

// Whenever the bow is loaded, a shot at the lowest balloon on the screen, led by its rise.
TEST_F(ArcadeRoadTest, TheBalloonShooterEarnsItsCoins) {
  namespace L = BalloonShooterLayout;
  Bubblel_Shooter* game = openFromList<Bubblel_Shooter>(4);
  ASSERT_NE(game, nullptr);
  std::map<int, float> lastY;
  playUntilOver(
      game->frame,
      [&] {
        int target = 0;
        float lowest = 1e9f;
        std::map<int, float> rise;
        for (int tag = L::kFirstHitBoxTag; tag < game->hitBoxTag; ++tag) {
          const Node* box = game->getChildByTag(tag);
          const float y = box->getPositionY();
          if (lastY.count(tag)) rise[tag] = (y - lastY[tag]) * 60;
          lastY[tag] = y;
          if (!box->isVisible() && box->getPosition() == L::kParkedPosition) continue;
          if (y < 40 || y > 850 || y >= lowest || !rise.count(tag)) continue;
          lowest = y, target = tag;
        }
        if (!game->canShoot || target == 0) return h.step();
        const Node* box = game->getChildByTag(target);
        float miss = 0;
        const float turn = bestTurn(game->bowLayer, game->arrowTip, game->aimPoint,
                                    box->getPosition(), {0, rise[target]}, -100, 60, &miss);
        if (miss > 25) return h.step();
        const float bearing = turn + L::kBowRestDegrees;
        h.touchDown(pointAtBearing(game->bow->getPosition(), bearing, 0, 900).x,
                    pointAtBearing(game->bow->getPosition(), bearing, 0, 900).y);
        h.touchUp(10, 10);
      },
      70);
  expectRewardAndQuit(game->frame, 45);
}

// Whenever the gate lets a bullet go, a shot at the lowest jelly under the hit line, led by
// its fall; no jelly gets through.
TEST_F(ArcadeRoadTest, TheJellyShooterEarnsItsCoins) {
  namespace L = JellyShooterLayout;
  ShootTheJelly_Playarea* game = openFromList<ShootTheJelly_Playarea>(6);
  ASSERT_NE(game, nullptr);
  std::map<int, float> lastY;
  std::map<int, int> shotsAt;
  playUntilOver(
      game->frame,
      [&] {
        int target = 0;
        float lowest = 1e9f;
        std::map<int, float> fall;
        for (int tag = L::kFirstJellyTag; tag < game->jellyTag; ++tag) {
          const Node* jelly = game->getChildByTag(tag);
          const float y = jelly->getPositionY();
          if (lastY.count(tag)) fall[tag] = (y - lastY[tag]) * 60;
          lastY[tag] = y;
          if (!jelly->isVisible() || y > 1000 || y >= lowest || !fall.count(tag)) continue;
          if (shotsAt[tag] > 0 && y > 700) continue;  // one bullet is on its way
          lowest = y, target = tag;
        }
        const Node* latest = game->getChildByTag(game->bulletTag - 1);
        const bool gateOpen = !latest || latest->getPositionY() >= L::kGateY ||
                              latest->getNumberOfRunningActions() == 0;
        if (!gateOpen || target == 0) return h.step();
        const Node* jelly = game->getChildByTag(target);
        float miss = 0;
        const float turn = bestTurn(game->characterLayer, game->muzzlePoint, game->aimPoint,
                                    jelly->getPosition(), {0, fall[target]}, -68, 68, &miss);
        if (miss > 30) return h.step();
        const Vec2 touch = pointAtBearing(game->parts[L::kHair]->getPosition(), turn,
                                          L::kBandBottom + 5, L::kFireLine - 5);
        ++shotsAt[target];
        h.touchDown(touch.x, touch.y);
        h.touchUp(touch.x, touch.y);
      },
      70);
  EXPECT_EQ(game->frame.timeLeft, 0) << "the countdown ended the run, not a jelly";
  expectRewardAndQuit(game->frame, 60);
}

// The pig is carried by tilt, read 50 times a second, from stone to stone between landings:
// after the tenth stone of a group onto the tile ahead, over it to its exit clear of the cracks,
// and on to the next group.
TEST_F(ArcadeRoadTest, TheJumpingPigEarnsItsCoins) {
  namespace L = JumpingPigLayout;
  JumpingPig_Playarea* game = openFromList<JumpingPig_Playarea>(2);
  ASSERT_NE(game, nullptr);
  auto world = [](const Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  };
  constexpr double kReadingsPerSecond = 50;  // the desktop's default rate
  constexpr int kReadings = 20;              // 0.4 s of tilt
  int readingsLeft = 0;
  Vec2 perReading;
  double due = 0;
  // Tilts so that the pig ends up `to` (screen x, and the river brought down by `down`).
  auto steer = [&](float toX, float down) {
    const float dx = toX - game->pig->getPositionX();
    perReading = {dx / (L::kTiltUnits * kReadings), down / (L::kTiltUnits * kReadings)};
    readingsLeft = kReadings;
  };
  int landings = 0, stone = 0, sliding = 0;
  steer(world(game->stones[0]).x, world(game->stones[0]).y - world(game->pig).y);
  playUntilOver(
      game->frame,
      [&] {
        const int heard = services.audio().playCount(L::kLandingSound);
        if (heard > landings) {
          landings = heard;
          ++stone;
          if (stone % L::kStonesPerGroup != 0) {
            const Vec2 next = world(game->stones[static_cast<std::size_t>(stone)]);
            steer(next.x, next.y - world(game->pig).y);
          } else {  // onto the tile ahead, 300 short of it, in the middle between its cracks
            const Sprite* tile = game->woodTiles[static_cast<std::size_t>(stone / 10 - 1)];
            steer(400, world(tile).y - world(game->pig).y - 300);
          }
        } else if (game->sliding != sliding) {
          sliding = game->sliding;
          const Sprite* exit = game->tileExits[static_cast<std::size_t>(stone / 10 - 1)];
          if (sliding == 1) {
            steer(400, world(exit).y - world(game->pig).y + 10);
          } else {
            const Vec2 next = world(game->stones[static_cast<std::size_t>(stone)]);
            steer(next.x, next.y - world(game->pig).y);
          }
        }
        for (due += kReadingsPerSecond * test::Harness::kFrame; due >= 1 && readingsLeft > 0;
             due -= 1, --readingsLeft) {
          h.director().queueAcceleration(perReading.x, perReading.y, -1, 0);
        }
        if (readingsLeft == 0) due = 0;
        h.step();
      },
      60);
  EXPECT_EQ(game->fallen, 0);
  expectRewardAndQuit(game->frame, 60);
}

}  // namespace
