/*
 * Checks three engine basics without running an engine: object lifetime under an autorelease pool,
 * the edge rules of rectangles, and how values convert to numbers.
 */
#include <gtest/gtest.h>

#include "stagekit/Geometry.h"
#include "stagekit/Ref.h"
#include "stagekit/Value.h"

using namespace stagekit;

namespace {
struct Counted : Ref {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
  bool init() { return true; }
};
}  // namespace

TEST(RefTest, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
  AutoreleasePool pool;
  Counted* kept = createAutoreleased<Counted>();
  // Adds a reference beside the pool's. The object made next has only the pool's, so draining
  // destroys that one and leaves this one until the holder lets go.
  RefPtr<Counted> holder(kept);
  createAutoreleased<Counted>();
  EXPECT_EQ(Counted::alive, 2);
  pool.drain();
  EXPECT_EQ(Counted::alive, 1);
  holder.reset();
  EXPECT_EQ(Counted::alive, 0);
}

TEST(RectTest, EdgesCountAndEmptyBoxesMeetNothing) {
  Rect box(0, 0, 10, 10);
  EXPECT_TRUE(box.containsPoint({10, 10}));
  EXPECT_FALSE(box.containsPoint({10.01f, 5}));
  EXPECT_TRUE(box.intersectsRect(Rect(10, 10, 5, 5)));
  Rect flat(0, 0, 0, 10);
  EXPECT_FALSE(flat.containsPoint({0, 5}));
  EXPECT_FALSE(flat.intersectsRect(box));
}

TEST(ValueTest, LenientNumberConversions) {
  struct Case {
    const char* name;
    Value value;
    int asInt;
    float asFloat;
  } cases[] = {
      {"decimal text", Value("12.5"), 12, 12.5f},
      {"true", Value(true), 1, 1.0f},
      {"integer", Value(3), 3, 3.0f},
      {"junk text", Value("junk"), -1, -1.0f},
      {"null", Value(), -1, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The -1 is the fallback for values with no number in them; 12.5 as an integer drops its
    // fraction.
    EXPECT_EQ(c.value.asInt(-1), c.asInt);
    EXPECT_FLOAT_EQ(c.value.asFloat(-1), c.asFloat);
  }
}
