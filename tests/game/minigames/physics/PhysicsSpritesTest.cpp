// The two physics-bound sprites: where their bodies stand and what they carry.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "game/minigames/physics/ShapeDocuments.h"
#include "minigames/physics/AddBox.h"
#include "minigames/physics/GB2ShapeCache-x.h"
#include "minigames/physics/ObjectsSprite.h"
#include "support/Harness.h"

namespace {

// Gives the two sprites a Box2D body through setBody and reads back what was made. Positions go in
// as points and come out as metres, 32 points to one. Each test has its own world, which is never
// stepped, so a body is found exactly where setBody put it. The shape cache is shared by the whole
// process, so the test that loads a shape into it also takes it out again.
class PhysicsSpritesTest : public ::testing::Test {
 protected:
  stagekit::test::Harness harness;
  b2World world{b2Vec2(0, -10)};
};

TEST_F(PhysicsSpritesTest, ABoxIsADynamicBulletOf4By4Point7MetresAt32PointsAMetre) {
  AddBox* box = AddBox::create("Color_box1.png");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getBody(), nullptr);
  EXPECT_TRUE(box->isExist());
  // 192 / 32 = 6 and 320 / 32 = 10 give the position in metres.
  box->setBody(&world, 192, 320, 7);

  b2Body* body = box->getBody();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(box->value, 7);
  EXPECT_EQ(body->GetType(), b2_dynamicBody);
  EXPECT_TRUE(body->IsBullet());
  EXPECT_FLOAT_EQ(body->GetPosition().x, 6);
  EXPECT_FLOAT_EQ(body->GetPosition().y, 10);
  // 1 kg, and it never turns, so gravity moves it and it stacks square.
  EXPECT_FLOAT_EQ(body->GetMass(), 1);
  EXPECT_TRUE(body->IsFixedRotation());
  b2Fixture* fixture = body->GetFixtureList();
  ASSERT_NE(fixture, nullptr);
  EXPECT_FLOAT_EQ(fixture->GetFriction(), 1.0f);
  EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.5f);
  // Box2D pads a polygon's bounds by its 0.01 m skin on each side, so a width of 4.0 reads as
  // about 4.02; the 0.05 tolerance absorbs that.
  const b2AABB box2 = fixture->GetAABB(0);
  EXPECT_NEAR(box2.upperBound.x - box2.lowerBound.x, 4.0f, 0.05f);
  EXPECT_NEAR(box2.upperBound.y - box2.lowerBound.y, 4.7f, 0.05f);
  EXPECT_NEAR(box2.GetCenter().x, 6.0f, 1e-4f);
  EXPECT_NEAR(box2.GetCenter().y, 10.0f, 1e-4f);
}

TEST_F(PhysicsSpritesTest, DeathOnlyClearsTheExistFlag) {
  AddBox* box = AddBox::create("Color_box1.png");
  box->setBody(&world, 100, 100, 3);
  box->setPosition(100, 100);
  box->death();
  EXPECT_FALSE(box->isExist());
  // The body is still in the world and the sprite still shows, so removing either is a separate
  // step.
  EXPECT_EQ(world.GetBodyCount(), 1);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->getBody()->GetWorld(), &world);
}

TEST_F(PhysicsSpritesTest, WithoutAWorldNoBodyIsMade) {
  AddBox* box = AddBox::create("Color_box1.png");
  box->setBody(nullptr, 10, 10, 4);
  EXPECT_EQ(box->getBody(), nullptr);
  ObjectsSprite* ledge = ObjectsSprite::create("Level2_Hurdle1.png");
  ledge->setBody(nullptr, 10, 10, "Level2_Hurdle1");
  EXPECT_EQ(ledge->getBody(), nullptr);
}

TEST_F(PhysicsSpritesTest, ALedgeIsAStaticBodyWithTheLoadedShape) {
  gbox2d::GB2ShapeCache* cache = gbox2d::GB2ShapeCache::getInstance();
  ASSERT_TRUE(cache->addShapesWithDictionary(shape_docs::ledge()));
  ObjectsSprite* ledge = ObjectsSprite::create("Level2_Hurdle1.png");
  ledge->setBody(&world, 320, 64, "Ledge");
  ASSERT_NE(ledge->getBody(), nullptr);
  EXPECT_EQ(ledge->getBody()->GetType(), b2_staticBody);
  EXPECT_FLOAT_EQ(ledge->getBody()->GetPosition().x, 10);
  EXPECT_FLOAT_EQ(ledge->getBody()->GetPosition().y, 2);
  EXPECT_NE(ledge->getBody()->GetFixtureList(), nullptr);

  ObjectsSprite* unknown = ObjectsSprite::create("Level2_Hurdle1.png");
  // An unknown name costs the shape, not the body: it is made without fixtures and the name is
  // logged.
  unknown->setBody(&world, 0, 0, "Never loaded");
  ASSERT_NE(unknown->getBody(), nullptr);
  EXPECT_EQ(unknown->getBody()->GetFixtureList(), nullptr);
  EXPECT_TRUE(harness.log().contains("Never loaded"));
  // Left in, this record could still be found by later tests in the same process.
  cache->shapeObjects.erase("Ledge");
}

}  // namespace
