/*
 * Runs pointFromString over a table in which each row is a test of its own. Two finite numbers in
 * braces with a comma between are read, spaces allowed; the refused rows must report failure and
 * give (0, 0).
 */
#include <gtest/gtest.h>

#include <string>

#include "stagekit/Geometry.h"
#include "support/CaseName.h"

using namespace stagekit;

namespace {

struct PointCase {
  std::string what;
  std::string text;
  bool ok;
  Vec2 point;
};

class PointFromString : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointFromString, ReadsPropertyListPointsAndRefusesTheRest) {
  const PointCase& c = GetParam();
  // Starts as the opposite of what is expected, so a call that leaves the flag untouched fails the
  // test.
  bool ok = !c.ok;
  const Vec2 p = pointFromString(c.text, &ok);
  EXPECT_EQ(ok, c.ok);
  EXPECT_FLOAT_EQ(p.x, c.point.x);
  EXPECT_FLOAT_EQ(p.y, c.point.y);
}

const PointCase kCases[] = {
    {"shape vertex", "{64,-32}", true, {64, -32}},
    {"fractions with spaces", " { 0.5 , 0.5 } ", true, {0.5f, 0.5f}},
    {"exponent", "{1e2,0}", true, {100, 0}},
    {"no braces", "64,-32", false, {0, 0}},
    {"no comma", "{64 -32}", false, {0, 0}},
    {"three parts", "{1,2,3}", false, {0, 0}},
    {"empty part", "{,2}", false, {0, 0}},
    {"word", "{a,2}", false, {0, 0}},
    {"trailing text", "{1,2}x", false, {0, 0}},
    {"infinite", "{inf,2}", false, {0, 0}},
    {"empty", "", false, {0, 0}},
};
// The test names are built from the text in what.
INSTANTIATE_TEST_SUITE_P(Table, PointFromString, ::testing::ValuesIn(kCases),
                         stagekit::test::caseNameOf(&PointCase::what));

}  // namespace
