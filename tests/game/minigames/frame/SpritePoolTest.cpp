// The mini-games' sprite pool: a sprite given back and taken again is a sprite just made from
// its new picture, whatever a game did to it; giving back twice or a sprite of no pool; a pool
// made ahead builds nothing on its takes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "minigames/frame/SpritePool.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Layer.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"
#include "support/CaseName.h"
#include "support/Harness.h"

using namespace stagekit;

namespace {

// The sprite is worn with one picture and taken again with the other, so the picture, its size and
// its rectangle have to change too, not just the wear.
constexpr const char* kBefore = "balloon1.png";
constexpr const char* kAfter = "Level2_Hurdle1.png";

// What a game may have done to a sprite before it went out of play.
struct Wear {
  // Becomes part of the test's name, hence the underscores.
  const char* what;
  // The harness is there for wear that needs a frame to pass, as running_actions does.
  std::function<void(Sprite&, test::Harness&)> apply;
};

// Each entry changes one side of a sprite, so the name of a failing case points to what was not
// put back. A property added here needs its comparison in expectSameAsNew as well.
const Wear kWears[] = {
    {"moved", [](Sprite& s, test::Harness&) { s.setPosition(3515664, 564564); }},
    {"anchored",
     [](Sprite& s, test::Harness&) {
       s.setAnchorPoint({0, 1});
     }},
    {"placed_by_its_corner",
     [](Sprite& s, test::Harness&) { s.setIgnoreAnchorPointForPosition(true); }},
    {"scaled", [](Sprite& s, test::Harness&) { s.setScale(0.75f, 0.9f); }},
    {"turned", [](Sprite& s, test::Harness&) { s.setRotation(180); }},
    {"hidden", [](Sprite& s, test::Harness&) { s.setVisible(false); }},
    {"faded", [](Sprite& s, test::Harness&) { s.setOpacity(0); }},
    {"tinted",
     [](Sprite& s, test::Harness&) {
       s.setColor({255, 0, 0});
     }},
    {"tagged", [](Sprite& s, test::Harness&) { s.setTag(12007); }},
    {"named", [](Sprite& s, test::Harness&) { s.setName("a name longer than the small room"); }},
    {"raised", [](Sprite& s, test::Harness&) { s.setLocalZOrder(15); }},
    {"with_user_data", [](Sprite& s, test::Harness&) { s.setUserData(&s); }},
    {"flipped",
     [](Sprite& s, test::Harness&) {
       s.setFlippedX(true);
       s.setFlippedY(true);
     }},
    {"blended_otherwise", [](Sprite& s, test::Harness&) { s.setBlendFunc(BlendFunc::ADDITIVE); }},
    {"cut_to_a_corner", [](Sprite& s, test::Harness&) { s.setTextureRect(Rect(0, 0, 5, 7)); }},
    {"running_actions",
     [](Sprite& s, test::Harness& h) {
       // One endless action and one that ends, stepped once so that both have begun. The pool has
       // to remove them and also undo what they did to the rotation and the position.
       s.runAction(RepeatForever::create(RotateBy::create(1, 90)));
       s.runAction(MoveBy::create(5, {100, 0}));
       h.step();
     }},
    {"with_a_timer",
     [](Sprite& s, test::Harness&) { s.schedule([](float) {}, 0.5f, "pool test"); }},
    {"with_a_child", [](Sprite& s, test::Harness&) { s.addChild(Sprite::create(kBefore)); }},
    {"paused", [](Sprite& s, test::Harness&) { s.pause(); }},
};

// A case prints as its name in failure lines.
void PrintTo(const Wear& wear, std::ostream* out) {
  *out << wear.what;
}

class SpritePoolTest : public ::testing::TestWithParam<Wear> {
 protected:
  SpritePoolTest() {
    h.setTextureSource(&pictures);
    h.runScene(layer);
  }
  // Declared before the harness, which is given its address: members are destroyed in reverse
  // order, so the pictures outlive the harness that uses them. The layer is created last, when the
  // harness already exists.
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
  Layer* layer = Layer::create();
};

// Every property a new sprite starts with, the reused one against one just made.
void expectSameAsNew(const Sprite& reused, const Sprite& made) {
  EXPECT_EQ(reused.getPosition(), made.getPosition());
  EXPECT_EQ(reused.getAnchorPoint(), made.getAnchorPoint());
  EXPECT_EQ(reused.isIgnoreAnchorPointForPosition(), made.isIgnoreAnchorPointForPosition());
  EXPECT_EQ(reused.getContentSize(), made.getContentSize());
  EXPECT_EQ(reused.getScaleX(), made.getScaleX());
  EXPECT_EQ(reused.getScaleY(), made.getScaleY());
  EXPECT_EQ(reused.getRotation(), made.getRotation());
  EXPECT_EQ(reused.isVisible(), made.isVisible());
  EXPECT_EQ(reused.getOpacity(), made.getOpacity());
  EXPECT_EQ(reused.getColor(), made.getColor());
  EXPECT_EQ(reused.getTag(), made.getTag());
  EXPECT_EQ(reused.getName(), made.getName());
  EXPECT_EQ(reused.getLocalZOrder(), made.getLocalZOrder());
  EXPECT_EQ(reused.getUserData(), made.getUserData());
  EXPECT_EQ(reused.isFlippedX(), made.isFlippedX());
  EXPECT_EQ(reused.isFlippedY(), made.isFlippedY());
  EXPECT_EQ(reused.getBlendFunc(), made.getBlendFunc());
  EXPECT_EQ(reused.getTexture(), made.getTexture());
  EXPECT_EQ(reused.getPictureName(), made.getPictureName());
  EXPECT_EQ(reused.getTextureRect(), made.getTextureRect());
  EXPECT_EQ(reused.getChildrenCount(), made.getChildrenCount());
  EXPECT_EQ(reused.getNumberOfRunningActions(), made.getNumberOfRunningActions());
  EXPECT_EQ(reused.isScheduled("pool test"), made.isScheduled("pool test"));
  EXPECT_EQ(reused.isPaused(), made.isPaused());
  EXPECT_EQ(reused.getParent(), made.getParent());
}

TEST_P(SpritePoolTest, ASpriteTakenAgainIsAsNewWhateverWasDoneToIt) {
  SpritePool<> pool;
  Sprite* sprite = pool.take(kBefore);
  // The order 3 and the tag 10000 are wear too: every case has to lose them, not just the ones
  // that set an order or a tag.
  layer->addChild(sprite, 3, 10000);
  GetParam().apply(*sprite, h);
  pool.give(sprite);
  EXPECT_EQ(sprite->getParent(), nullptr);
  Sprite* reused = pool.take(kAfter);
  ASSERT_EQ(reused, sprite) << "the one given back";
  expectSameAsNew(*reused, *Sprite::create(kAfter));

  // Back in play it runs what it is given, and nothing it ran before.
  layer->addChild(reused);
  reused->runAction(MoveBy::create(1, {60, 0}));
  // With steps of 1/60 s, 60 a second moves the sprite by 1 a step, so it stands at 2 after two. A
  // leftover of the earlier move, 20 a second, would add about 0.67, and a leftover turn would
  // show as 3 degrees. A sprite still paused would not move at all.
  h.step();
  h.step();
  EXPECT_EQ(reused->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(reused->getRotation(), 0);
  EXPECT_NEAR(reused->getPositionX(), 2, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Wears, SpritePoolTest, ::testing::ValuesIn(kWears),
                         test::caseNameOf(&Wear::what));

// Uses the parameterized fixture for its set-up alone. There is no case here, so GetParam must not
// be called.
TEST_F(SpritePoolTest, GivingBackTwiceKeepsItOnceAndAStrangerIsOnlyRemoved) {
  SpritePool<> pool;
  pool.fill(2, kBefore);
  Sprite* first = pool.take(kBefore);
  Sprite* second = pool.take(kBefore);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool.idle(), 0u);
  layer->addChild(first);
  pool.give(first);
  // The second give finds the sprite already idle. If it were stored again, two later takes would
  // hand out one sprite to two users.
  pool.give(first);
  EXPECT_EQ(pool.idle(), 1u) << "kept once, so never taken twice at a time";

  Sprite* stranger = Sprite::create(kBefore);
  layer->addChild(stranger);
  // A sprite the pool did not make is taken off its parent, but neither idle() nor size() grows.
  pool.give(stranger);
  EXPECT_EQ(stranger->getParent(), nullptr);
  EXPECT_EQ(pool.idle(), 1u);
  EXPECT_EQ(pool.size(), 2u);

  // The one idle sprite serves a different picture from the one the pool was filled with. The next
  // take finds none idle and makes a third, which raises size() from 2 to 3.
  EXPECT_EQ(pool.take(kAfter), first);
  Sprite* made = pool.take(kAfter);
  EXPECT_NE(made, nullptr) << "an empty pool makes one";
  EXPECT_EQ(pool.size(), 3u);
  EXPECT_EQ(made->getPictureName(), kAfter);
}

}  // namespace
