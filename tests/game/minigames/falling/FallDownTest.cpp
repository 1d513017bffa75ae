// The falling game: its set-up, row patterns and pickups with scripted draws, the rise, the
// tilt steering, collecting, the clean-up of passed ledges and the two ways the character
// ends a run, on the real pictures and shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "core/PersistentKeys.h"
#include "game/minigames/physics/PhysicsGameFixture.h"
#include "minigames/falling/FallDown.h"
#include "minigames/falling/FallDownLayout.h"
#include "minigames/physics/ObjectsSprite.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Label.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"
#include "stagekit/SpriteBatchNode.h"
#include "support/CaseName.h"

using namespace stagekit;
namespace L = FallDownLayout;

namespace {

// The ledge pictures' widths tell the shapes apart.
const char* ledgeNamed(const Node* ledge) {
  switch (static_cast<int>(ledge->getContentSize().width)) {
    case 200:
      return "Level2_Hurdle1";
    case 160:
      return "Level2_Hurdle2";
    case 260:
      return "Level2_Hurdle3";
    case 120:
      return "Level2_Hurdle4";
    default:
      return "?";
  }
}

class FallDownTest : public physics_test::PhysicsGameFixture {
 protected:
  FallDown* start() {
    game = open<FallDown>();
    return game;
  }
  std::vector<Node*> ledges() const {
    std::vector<Node*> found;
    for (Node* child : game->getChildren()) {
      if (child->getTag() == L::kLedgeTag) found.push_back(child);
    }
    return found;
  }
  // Holds the character still at a point of the layer: no gravity, no motion.
  void holdCharacterAt(Vec2 layerPoint) {
    game->world->SetGravity(b2Vec2(0, 0));
    game->characterBody->SetTransform(b2Vec2(layerPoint.x / 32, layerPoint.y / 32), 0);
    game->characterBody->SetLinearVelocity(b2Vec2(0, 0));
  }
  Vec2 characterOnScreen() const {
    return game->convertToWorldSpace(game->characterSprite->getPosition());
  }

  FallDown* game = nullptr;
};

TEST_F(FallDownTest, SetsUpEightRowsTwoTilesAndTheCharacterAtTheTop) {
  start();
  ASSERT_NE(game, nullptr);
  std::vector<float> rows;
  for (Node* ledge : ledges()) {
    if (rows.empty() || rows.back() != ledge->getPositionY()) rows.push_back(ledge->getPositionY());
  }
  EXPECT_EQ(rows, (std::vector<float>{500, 320, 140, -40, -220, -400, -580, -760}));
  EXPECT_FLOAT_EQ(HurdlePosInterval, -940);
  const auto& tiles = game->backgroundBatch->getChildren();
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_FLOAT_EQ(tiles[0]->getPositionY(), 0);
  EXPECT_FLOAT_EQ(tiles[1]->getPositionY(), -2048);
  EXPECT_NEAR(game->characterSprite->getPositionX(), 384, 0.01f);
  EXPECT_NEAR(game->characterSprite->getPositionY(), 1000, 1.0f);
  EXPECT_EQ(game->getChildByTag(L::kCharacterTag), game->characterSprite);
  // The character's circle follows its picture: radius 40 units, 1.25 m.
  EXPECT_FLOAT_EQ(game->characterBody->GetFixtureList()->GetShape()->m_radius, 1.25f);
  EXPECT_EQ(game->frame.timerLabel->getString(), "60");
  EXPECT_EQ(game->frame.scoreLabel->getString(), "00");

  // One second later the first scheduled row lies at -940; at 7 s a tile at -4 H. The
  // character waits between the rows at 140 and -40, on the screen for all that time.
  holdCharacterAt(Vec2(384, 50));
  seconds(1.0f);
  EXPECT_FLOAT_EQ(ledges().back()->getPositionY(), -940);
  seconds(6.0f);
  ASSERT_EQ(game->backgroundBatch->getChildren().size(), 3u);
  EXPECT_FLOAT_EQ(game->backgroundBatch->getChildren()[2]->getPositionY(), -4096);
}

// Behind the how-to-play card nothing steps, and the character already stands at its start.
TEST_F(FallDownTest, TheCharacterStandsAtItsStartBehindTheHowToPlayCard) {
  PersistentKeys::FallDownHelp.write(true);
  start();
  ASSERT_TRUE(game->frame.HintOverlay->isVisible());
  seconds(1);
  EXPECT_FLOAT_EQ(game->characterSprite->getPositionX(), 384);
  EXPECT_FLOAT_EQ(game->characterSprite->getPositionY(), 1000);
}

struct RowCase {
  int pattern;
  std::vector<std::pair<const char*, float>> ledges;
};

const RowCase kRows[] = {
    {0, {{"Level2_Hurdle1", 140}, {"Level2_Hurdle2", 660}}},
    {1, {{"Level2_Hurdle2", 130}, {"Level2_Hurdle1", 640}}},
    {2, {{"Level2_Hurdle1", 260}, {"Level2_Hurdle2", 520}}},
    {3, {{"Level2_Hurdle2", 260}, {"Level2_Hurdle1", 520}}},
    {4, {{"Level2_Hurdle1", 120}, {"Level2_Hurdle3", 620}}},
    {5, {{"Level2_Hurdle3", 384}}},
    {6, {{"Level2_Hurdle3", 150}, {"Level2_Hurdle1", 620}}},
    {7, {{"Level2_Hurdle2", 150}, {"Level2_Hurdle3", 620}}},
    {8, {{"Level2_Hurdle3", 150}, {"Level2_Hurdle2", 620}}},
    {9, {{"Level2_Hurdle1", 150}, {"Level2_Hurdle4", 700}, {"Level2_Hurdle4", 440}}},
    {10, {{"Level2_Hurdle1", 150}, {"Level2_Hurdle4", 440}}},
    {11, {{"Level2_Hurdle1", 150}, {"Level2_Hurdle4", 660}}},
    {12, {{"Level2_Hurdle4", 350}, {"Level2_Hurdle1", 660}}},
    {13, {{"Level2_Hurdle3", 250}, {"Level2_Hurdle4", 660}}},
    {14, {{"Level2_Hurdle1", 100}, {"Level2_Hurdle2", 500}, {"Level2_Hurdle4", 700}}},
    {15, {{"Level2_Hurdle1", 100}, {"Level2_Hurdle4", 500}, {"Level2_Hurdle2", 660}}},
};

TEST_F(FallDownTest, EachRowPatternMakesItsLedgesInOrder) {
  start();
  for (const RowCase& c : kRows) {
    SCOPED_TRACE("pattern " + std::to_string(c.pattern));
    const std::size_t before = ledges().size();
    const float rowY = HurdlePosInterval;
    // The pattern draw (high bits ignored), then "carries nothing" for each ledge.
    draws({static_cast<uint32_t>(c.pattern + 16 * 7)});
    for (std::size_t i = 0; i < c.ledges.size(); ++i) draws({0});
    game->Create_Hurdles(0);
    const std::vector<Node*> all = ledges();
    ASSERT_EQ(all.size() - before, c.ledges.size());
    for (std::size_t i = 0; i < c.ledges.size(); ++i) {
      const auto* ledge = dynamic_cast<ObjectsSprite*>(all[before + i]);
      ASSERT_NE(ledge, nullptr);
      EXPECT_STREQ(ledgeNamed(ledge), c.ledges[i].first);
      EXPECT_FLOAT_EQ(ledge->getPositionX(), c.ledges[i].second);
      EXPECT_FLOAT_EQ(ledge->getPositionY(), rowY);
      ASSERT_NE(ledge->getBody(), nullptr);
      EXPECT_EQ(ledge->getBody()->GetType(), b2_staticBody);
      EXPECT_NE(ledge->getBody()->GetFixtureList(), nullptr);
      EXPECT_EQ(reinterpret_cast<Node*>(ledge->getBody()->GetUserData().pointer), ledge);
    }
    EXPECT_FLOAT_EQ(HurdlePosInterval, rowY - 180);
  }
}

struct PickupCase {
  const char* what;
  const char* ledge;
  uint32_t choice;
  // Pictures and offsets from the ledge's centre, in creation order.
  std::vector<std::pair<const char*, float>> pickups;
};

const PickupCase kPickupCases[] = {
    {"H1 star", "Level2_Hurdle1", 0, {{"Level2_Star_2.png", 0}}},
    {"H1 candy", "Level2_Hurdle1", 1, {{"Level2_Candy2.png", 0}}},
    {"H1 star left candy right",
     "Level2_Hurdle1",
     2,
     {{"Level2_Star_2.png", -50}, {"Level2_Candy2.png", 50}}},
    {"H1 star right candy left",
     "Level2_Hurdle1",
     3,
     {{"Level2_Star_2.png", 50}, {"Level2_Candy2.png", -50}}},
    {"H2 pair", "Level2_Hurdle2", 2, {{"Level2_Star_2.png", -40}, {"Level2_Candy2.png", 40}}},
    {"H2 pair swapped",
     "Level2_Hurdle2",
     3,
     {{"Level2_Star_2.png", 40}, {"Level2_Candy2.png", -40}}},
    {"H3 pair", "Level2_Hurdle3", 2, {{"Level2_Star_2.png", -70}, {"Level2_Candy2.png", 70}}},
    {"H3 choice 3 candy over the centre",
     "Level2_Hurdle3",
     3,
     {{"Level2_Star_2.png", 70}, {"Level2_Candy2.png", 0}}},
    {"H4 at most one", "Level2_Hurdle4", 3, {{"Level2_Candy2.png", 0}}},
    {"H4 star", "Level2_Hurdle4", 2, {{"Level2_Star_2.png", 0}}},
};

class FallDownPickupTest : public FallDownTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(FallDownPickupTest, ACarryingLedgeHoldsItsPickups75Above) {
  start();
  const PickupCase& c = GetParam();
  const int firstTag = game->nextPickupTag;
  // Carries (odd), the choice, then picture number 2 for each pickup.
  draws({1, c.choice, 1, 1});
  game->createObject(300, -100, c.ledge);
  ASSERT_EQ(game->nextPickupTag - firstTag, static_cast<int>(c.pickups.size()));
  for (std::size_t i = 0; i < c.pickups.size(); ++i) {
    SCOPED_TRACE(i);
    auto* pickup = dynamic_cast<Sprite*>(game->getChildByTag(firstTag + static_cast<int>(i)));
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->getTexture()->getName(), c.pickups[i].first);
    EXPECT_FLOAT_EQ(pickup->getPositionX(), 300 + c.pickups[i].second);
    EXPECT_FLOAT_EQ(pickup->getPositionY(), -25);
    EXPECT_EQ(pickup->getLocalZOrder(), L::kPickupZ);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FallDownPickupTest, ::testing::ValuesIn(kPickupCases),
                         stagekit::test::caseNameOf(&PickupCase::what));

TEST_F(FallDownTest, HalfTheLedgesCarryNothing) {
  start();
  const int firstTag = game->nextPickupTag;
  draws({2});  // even: nothing
  game->createObject(300, -100, "Level2_Hurdle1");
  EXPECT_EQ(game->nextPickupTag, firstTag);
}

TEST_F(FallDownTest, TheSceneRisesWhileTheDisplayStaysPut) {
  start();
  const Vec2 pause = game->convertToWorldSpace(game->frame.pauseButton->getPosition());
  const Vec2 score = game->convertToWorldSpace(game->frame.scoreLabel->getPosition());
  const float y = game->getPositionY();
  frames(60);
  EXPECT_NEAR(game->getPositionY() - y, 120, 0.01f);
  EXPECT_NEAR(game->convertToWorldSpace(game->frame.pauseButton->getPosition()).y, pause.y, 0.01f);
  EXPECT_NEAR(game->convertToWorldSpace(game->frame.scoreLabel->getPosition()).y, score.y, 0.01f);
  EXPECT_NEAR(game->convertToWorldSpace(game->sparkles->getPosition()).y, 512, 0.01f);
  EXPECT_NEAR(game->convertToWorldSpace(game->frame.PauseOverlay->getPosition()).y, 0, 0.01f);
}

TEST_F(FallDownTest, TheCharacterLandsOnALedgeBelowIt) {
  // The first row: pattern 5, one wide ledge right under the character, carrying nothing.
  draws({0, 5, 0});
  start();
  Node* ledge = ledges().front();
  ASSERT_FLOAT_EQ(ledge->getPositionX(), 384);
  seconds(3);
  // It rests on the ledge's top: 20 units above its centre, plus its own radius of 40.
  EXPECT_NEAR(game->characterSprite->getPositionY() - ledge->getPositionY(), 60, 1.5f);
  EXPECT_NEAR(game->characterSprite->getPositionX(), 384, 2.0f);
}

TEST_F(FallDownTest, TiltSetsGravityAndSteersACharacterAtRest) {
  draws({0, 5, 0});
  start();
  EXPECT_EQ(game->world->GetGravity(), b2Vec2(0, -15));
  // Set down at rest on the ledge's top and left there for a second: long enough to fall
  // asleep, were it allowed to.
  seconds(1.5f);
  game->characterBody->SetTransform(b2Vec2(12, (500 + 20 + 40) / 32.0f), 0);
  game->characterBody->SetLinearVelocity(b2Vec2(0, 0));
  game->characterBody->SetAngularVelocity(0);
  seconds(1.0f);
  const float x = game->characterSprite->getPositionX();
  h.tilt(0, 0, -1);
  EXPECT_EQ(game->world->GetGravity(), b2Vec2(0, -70));
  h.tilt(0.2, 0, -1);
  EXPECT_EQ(game->world->GetGravity(), b2Vec2(30, -70));
  seconds(0.3f);
  const float right = game->characterSprite->getPositionX();
  EXPECT_GT(right, x + 10);
  h.tilt(-0.4, 0, -1);
  seconds(0.4f);
  EXPECT_LT(game->characterSprite->getPositionX(), right);
  EXPECT_FALSE(game->frame.isOver());
}

TEST_F(FallDownTest, APickupWithinReachIsCollectedOneAFrame) {
  start();
  // Two pickups on one ledge, 100 apart: choice 2 of H1 gives a star at -50, a candy at +50.
  draws({1, 2, 0, 0});
  game->createObject(384, 200, "Level2_Hurdle1");
  const int star = game->nextPickupTag - 2, candy = game->nextPickupTag - 1;
  const Vec2 starAt = game->getChildByTag(star)->getPosition();
  // Exactly 75 from the star (75 below it), beyond reach of the candy.
  holdCharacterAt(starAt - Vec2(0, 75));
  frames(1);
  EXPECT_FALSE(game->getChildByTag(star)->isVisible());
  EXPECT_EQ(game->getChildByTag(star)->getPosition(), L::kParked);
  EXPECT_EQ(game->frame.gameScore, 2);
  EXPECT_EQ(game->frame.scoreLabel->getString(), "2");
  EXPECT_EQ(services.audio().playCount("getting stars.mp3"), 1);
  EXPECT_TRUE(game->getChildByTag(candy)->isVisible());

  // 75.1 from the candy is out of reach; between the two, both are in reach: the lower tag
  // first, the other a frame later.
  const Vec2 candyAt = game->getChildByTag(candy)->getPosition();
  holdCharacterAt(candyAt - Vec2(0, 75.1f));
  frames(1);
  EXPECT_TRUE(game->getChildByTag(candy)->isVisible());
  EXPECT_EQ(game->frame.gameScore, 2);
}

TEST_F(FallDownTest, TwoPickupsInReachAreCollectedOnConsecutiveFrames) {
  start();
  draws({1, 2, 0, 0});
  game->createObject(384, 200, "Level2_Hurdle1");
  const int star = game->nextPickupTag - 2, candy = game->nextPickupTag - 1;
  holdCharacterAt(game->getChildByTag(star)->getPosition() + Vec2(50, 0));
  frames(1);
  EXPECT_FALSE(game->getChildByTag(star)->isVisible());
  EXPECT_TRUE(game->getChildByTag(candy)->isVisible());
  frames(1);
  EXPECT_FALSE(game->getChildByTag(candy)->isVisible());
  EXPECT_EQ(game->frame.gameScore, 4);
}

struct EndCase {
  const char* what;
  float screenY;
  bool ends;
};

const EndCase kEnds[] = {
    {"at the bottom edge", 0, false},
    {"just below", -0.5f, true},
    {"at the top edge", 1024, false},
    {"just above", 1024.5f, true},
};

class FallDownEndTest : public FallDownTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FallDownEndTest, TheRunEndsWhenTheCharacterLeavesTheScreen) {
  start();
  seconds(1);
  // Where the character stands after the next frame's rise of 2.
  const float layerY = game->getPositionY() + 2;
  holdCharacterAt(Vec2(384, GetParam().screenY - layerY));
  frames(1);
  EXPECT_NEAR(characterOnScreen().y, GetParam().screenY, 1e-3f);
  EXPECT_EQ(game->frame.isOver(), GetParam().ends);
  EXPECT_EQ(game->isPaused(), GetParam().ends);
  EXPECT_EQ(services.audio().playCount("character fall on floor.mp3"), GetParam().ends ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FallDownEndTest, ::testing::ValuesIn(kEnds),
                         stagekit::test::caseNameOf(&EndCase::what));

TEST_F(FallDownTest, ALedgeGoesOnceItIsAQuarterOfItsHeightAboveTheTop) {
  start();
  // The character waits between two rows, out of every ledge's way.
  holdCharacterAt(Vec2(384, 230));
  std::vector<RefPtr<Node>> topRow;
  for (Node* ledge : ledges()) {
    if (ledge->getPositionY() == 500) topRow.emplace_back(ledge);
  }
  ASSERT_FALSE(topRow.empty());
  const int bodies = game->world->GetBodyCount();
  // After the next rise of 2 the layer stands at 535: 2 (535 + 500) - 40 / 2 is exactly 2050.
  game->setPositionY(533);
  frames(1);
  for (const auto& ledge : topRow) EXPECT_EQ(ledge->getParent(), game);
  EXPECT_EQ(game->world->GetBodyCount(), bodies);
  frames(1);
  for (const auto& ledge : topRow) EXPECT_EQ(ledge->getParent(), nullptr);
  EXPECT_EQ(game->world->GetBodyCount(), bodies - static_cast<int>(topRow.size()));
  EXPECT_EQ(game->characterSprite->getParent(), game);
}

// Ledges cleaned up above the top edge go back, whatever was done to them; the next row's are
// those sprites made new: each with its new shape's picture and a new static body at its place,
// no action, turn or fade left over. Pickups stay until the game ends, a collected one parked.
TEST_F(FallDownTest, CleanedUpLedgesComeBackAsNewOnesAndPickupsStay) {
  start();
  draws({1, 2, 1, 1});  // carries a star and a candy
  game->createObject(300, 0, "Level2_Hurdle1");
  std::vector<RefPtr<Node>> oldLedges, oldPickups;
  for (Node* ledge : ledges()) {
    oldLedges.emplace_back(ledge);
    ledge->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    ledge->setOpacity(0);
    ledge->setScale(3);
  }
  for (int tag = L::kFirstPickupTag; tag < game->nextPickupTag; ++tag) {
    oldPickups.emplace_back(game->getChildByTag(tag));
  }
  ASSERT_GE(oldPickups.size(), 2u);
  oldPickups.back()->setVisible(false);  // collected
  oldPickups.back()->setPosition(L::kParked);
  // Everything made so far above the top, the character held on the screen.
  holdCharacterAt(Vec2(384, -1700));
  game->setPositionY(2200);
  frames(1);
  ASSERT_FALSE(game->frame.isOver());
  EXPECT_TRUE(ledges().empty());
  EXPECT_EQ(game->world->GetBodyCount(), 2) << "the walls and the character";
  for (const RefPtr<Node>& pickup : oldPickups) EXPECT_EQ(pickup->getParent(), game);
  EXPECT_EQ(oldPickups.back()->getPosition(), L::kParked);

  // Pattern 14 (H1 at 100, H2 at 500, H4 at 700), the first with a star left and a candy right.
  HurdlePosInterval = -1700;
  draws({14, 1, 2, 1, 0, 0, 0});
  const int firstTag = game->nextPickupTag;
  game->Create_Hurdles(0);
  const std::vector<Node*> row = ledges();
  ASSERT_EQ(row.size(), 3u);
  const std::pair<const char*, float> placed[] = {
      {"Level2_Hurdle1", 100}, {"Level2_Hurdle2", 500}, {"Level2_Hurdle4", 700}};
  for (std::size_t i = 0; i < row.size(); ++i) {
    SCOPED_TRACE(placed[i].first);
    auto* ledge = dynamic_cast<ObjectsSprite*>(row[i]);
    ASSERT_NE(ledge, nullptr);
    EXPECT_NE(std::find(oldLedges.begin(), oldLedges.end(), ledge), oldLedges.end()) << "reused";
    EXPECT_STREQ(ledgeNamed(ledge), placed[i].first);
    EXPECT_EQ(ledge->getPosition(), Vec2(placed[i].second, -1700));
    EXPECT_EQ(ledge->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(ledge->getRotation(), 0);
    EXPECT_EQ(ledge->getOpacity(), 255);
    EXPECT_EQ(ledge->getScaleX(), 1);
    EXPECT_EQ(ledge->getLocalZOrder(), L::kLedgeZ);
    b2Body* body = ledge->getBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(body->GetPosition().x, placed[i].second / 32);
    EXPECT_FLOAT_EQ(body->GetPosition().y, -1700.0f / 32);
    EXPECT_EQ(body->GetAngle(), 0);
    EXPECT_EQ(body->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_NE(body->GetFixtureList(), nullptr);
    EXPECT_EQ(reinterpret_cast<Node*>(body->GetUserData().pointer), ledge);
  }
  EXPECT_EQ(game->world->GetBodyCount(), 5);
  ASSERT_EQ(game->nextPickupTag, firstTag + 2);
  const std::pair<const char*, float> pickups[] = {{"Level2_Star_2.png", 50},
                                                   {"Level2_Candy1.png", 150}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(pickups[i].first);
    auto* pickup = dynamic_cast<Sprite*>(game->getChildByTag(firstTag + i));
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(std::find(oldPickups.begin(), oldPickups.end(), pickup), oldPickups.end());
    EXPECT_EQ(pickup->getPictureName(), pickups[i].first);
    EXPECT_TRUE(pickup->isVisible());
    EXPECT_EQ(pickup->getPosition(), Vec2(pickups[i].second, -1625));
    EXPECT_EQ(pickup->getLocalZOrder(), L::kPickupZ);
  }
  // The row stands: its ledges stay, the character lands on none of them.
  frames(2);
  EXPECT_EQ(ledges().size(), 3u);
}

TEST_F(FallDownTest, TheRiseKeepsItsPaceWhateverTheFrameRate) {
  start();
  holdCharacterAt(Vec2(384, 230));
  const float y = game->getPositionY();
  // Thirty frames of 1/30 s rise as far as sixty of 1/60 s: 120 units a second.
  for (int i = 0; i < 30; ++i) h.step(1.0f / 30);
  EXPECT_NEAR(game->getPositionY() - y, 120, 0.05f);
}

}  // namespace
