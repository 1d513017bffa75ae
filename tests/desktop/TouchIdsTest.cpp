/*
 * Drives the allocator of touch ids with short step lists and checks which ids it hands out and
 * which it reports as held. play() changes the caller's TouchIds, so a test can go on asking the
 * same object after the steps have run.
 */
#include "shell/TouchIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

// A sequence of steps: "+" acquires (its id is recorded), "-N" releases id N.
std::vector<int> play(const std::vector<std::string>& steps, TouchIds& ids) {
  // Whatever is not "+" is read as a release: substr(1) drops the dash, so "-0" frees id 0. A step
  // without a number after the dash makes std::stoi throw.
  std::vector<int> got;
  for (const std::string& step : steps) {
    if (step == "+") {
      got.push_back(ids.acquire());
    } else {
      ids.release(std::stoi(step.substr(1)));
    }
  }
  return got;
}

TEST(TouchIds, HandsOutTheSmallestIdNotHeld) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::vector<int> acquired;
  };
  // In the last case the second "-0" and the "-1" name ids that are free by then, and the next two
  // acquires still give 0 and 1.
  const std::vector<Case> cases = {
      {"fingers in a row", {"+", "+", "+"}, {0, 1, 2}},
      {"a freed id in the middle is reused first",
       {"+", "+", "+", "-1", "+", "+"},
       {0, 1, 2, 1, 3}},
      {"the smallest of several freed ids",
       {"+", "+", "+", "+", "-2", "-0", "+", "+"},
       {0, 1, 2, 3, 0, 2}},
      {"freeing the highest ids lets the run shrink",
       {"+", "+", "+", "-1", "-2", "+", "+", "+"},
       {0, 1, 2, 1, 2, 3}},
      {"everything freed starts again at 0", {"+", "+", "-0", "-1", "+"}, {0, 1, 0}},
      {"ids not held are ignored", {"+", "-5", "-0", "-0", "-1", "+", "+"}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    TouchIds ids;
    EXPECT_EQ(play(c.steps, ids), c.acquired) << c.what;
  }
}

TEST(TouchIds, TellsWhatIsHeld) {
  TouchIds ids;
  play({"+", "+", "+", "-1"}, ids);
  EXPECT_TRUE(ids.isHeld(0));
  EXPECT_FALSE(ids.isHeld(1));
  EXPECT_TRUE(ids.isHeld(2));
  EXPECT_FALSE(ids.isHeld(3));
  EXPECT_FALSE(ids.isHeld(-1));
  ids.release(2);  // the highest goes: 1 joins the free run with it
  EXPECT_FALSE(ids.isHeld(2));
  EXPECT_EQ(ids.acquire(), 1);
}

}  // namespace
}  // namespace desktop
