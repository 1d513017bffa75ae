/*
 * Checks the script parser on its own: a text goes in, and either a list of commands ordered by
 * time or a single error message comes back. The good scripts check the fields that each kind of
 * command fills in, and the table of bad ones checks the exact wording of the message. Nothing is
 * played here, so times stay in seconds and points in the script's own coordinates.
 */
#include "shell/Script.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace desktop {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEachCommandSkippingCommentsAndBlanks) {
  ScriptParseResult r = parseScript(
      "# a walk through the home screen\n"
      "\n"
      "at 0.5 tap 384 512   # the play button\n"
      "at 1 drag 10 20 30 40 50 60 over 0.25\n"
      "   at 2 back\n"
      "at 2.5 tilt 0.2 -0.1\n"
      "at 3 shot home.png\n"
      "at 3.5 background\n"
      "at 3.8 foreground\n"
      "at 4 quit\n"
      "at 5 drag 1 2 3 4 over 0.5 cancel\n",
      "walk.txt");
  ASSERT_TRUE(r.ok) << r.error;
  // Stops the test on a wrong count, since the lines below index up to c[8].
  ASSERT_EQ(r.commands.size(), 9u);
  const auto& c = r.commands;
  EXPECT_EQ(c[0].kind, Kind::Tap);
  EXPECT_DOUBLE_EQ(c[0].time, 0.5);
  EXPECT_EQ(c[0].points, (std::vector<stagekit::Vec2>{{384, 512}}));
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].kind, Kind::Drag);
  EXPECT_EQ(c[1].points, (std::vector<stagekit::Vec2>{{10, 20}, {30, 40}, {50, 60}}));
  EXPECT_DOUBLE_EQ(c[1].duration, 0.25);
  EXPECT_EQ(c[2].kind, Kind::Back);
  EXPECT_EQ(c[3].kind, Kind::Tilt);
  EXPECT_EQ(c[3].tilt, stagekit::Vec2(0.2f, -0.1f));
  EXPECT_EQ(c[4].kind, Kind::Shot);
  EXPECT_EQ(c[4].name, "home.png");
  EXPECT_EQ(c[5].kind, Kind::Background);
  EXPECT_EQ(c[6].kind, Kind::Foreground);
  EXPECT_DOUBLE_EQ(c[6].time, 3.8);
  EXPECT_EQ(c[7].kind, Kind::Quit);
  EXPECT_EQ(c[7].line, 10);
  EXPECT_FALSE(c[1].cancelled);
  EXPECT_EQ(c[8].kind, Kind::Drag);
  EXPECT_TRUE(c[8].cancelled);
  EXPECT_DOUBLE_EQ(c[8].duration, 0.5);
}

TEST(ScriptParse, OrdersByTimeKeepingLineOrderForEqualTimes) {
  ScriptParseResult r = parseScript("at 2 quit\nat 1 back\nat 1 tap 1 2\n", "s");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.commands.size(), 3u);
  EXPECT_EQ(r.commands[0].line, 2);
  EXPECT_EQ(r.commands[1].line, 3);
  EXPECT_EQ(r.commands[2].line, 1);
}

// One bad script and its message. The text also feeds caseNameOf, which names the generated test
// cases.
struct Malformed {
  const char* text;
  const char* error;  // the whole message, line number included
};

class ScriptParseErrors : public ::testing::TestWithParam<Malformed> {};

TEST_P(ScriptParseErrors, NameTheLine) {
  ScriptParseResult r = parseScript(GetParam().text, "s.txt");
  EXPECT_FALSE(r.ok);
  // One bad line discards the whole script: in "at 1 back\nat 1 tap 5" the first line is good, and
  // still no command is returned.
  EXPECT_TRUE(r.commands.empty());
  EXPECT_EQ(r.error, GetParam().error);
}

// Some rows fix which check answers first. A drag's points are counted before they are read as
// numbers, so "1 2 3" fails on the count and "1 2 3 x" names the pair "3 x". The word cancel
// counts as such only at the very end: before "over" it is taken among the points and spoils their
// count, and straight after "over" it leaves the duration missing. At 60 frames a second 1.6e17 s
// would be 9.6e18 frames, more than a signed 64-bit number holds, so late times are refused while
// parsing.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptParseErrors,
    ::testing::Values(
        Malformed{"tap 1 2", "s.txt line 1: expected \"at T COMMAND ...\""},
        Malformed{"# ok\nat 1", "s.txt line 2: expected \"at T COMMAND ...\""},
        Malformed{"at -1 back", "s.txt line 1: time \"-1\" is not 0 or more seconds"},
        Malformed{"at soon back", "s.txt line 1: time \"soon\" is not 0 or more seconds"},
        Malformed{"at 1 jump", "s.txt line 1: unknown command \"jump\""},
        Malformed{"at 1.6e17 back", "s.txt line 1: time \"1.6e17\" is too late"},
        Malformed{"at 604801 back", "s.txt line 1: time \"604801\" is too late"},
        Malformed{"at 1 drag 1 2 3 4 over 1e300",
                  "s.txt line 1: drag duration \"1e300\" is too long"},
        Malformed{"at 1 back\nat 1 tap 5", "s.txt line 2: tap expects X Y"},
        Malformed{"at 1 tap 5 y", "s.txt line 1: tap expects numbers X Y"},
        Malformed{"at 1 tap 1 2 3", "s.txt line 1: tap expects X Y"},
        Malformed{"at 1 drag 1 2 3 4", "s.txt line 1: drag expects X1 Y1 X2 Y2 ... over D"},
        Malformed{"at 1 drag 1 2 3 4 cancel over 1",
                  "s.txt line 1: drag expects two or more points X Y"},
        Malformed{"at 1 drag 1 2 3 4 over cancel",
                  "s.txt line 1: drag expects X1 Y1 X2 Y2 ... over D"},
        Malformed{"at 1 drag 1 2 over 1", "s.txt line 1: drag expects two or more points X Y"},
        Malformed{"at 1 drag 1 2 3 over 1", "s.txt line 1: drag expects two or more points X Y"},
        Malformed{"at 1 drag 1 2 3 x over 1",
                  "s.txt line 1: drag point \"3 x\" is not two numbers"},
        Malformed{"at 1 drag 1 2 3 4 over -1",
                  "s.txt line 1: drag expects a duration of 0 seconds or more"},
        Malformed{"at 1 drag 1 2 3 4 over 1 2",
                  "s.txt line 1: drag expects X1 Y1 X2 Y2 ... over D"},
        Malformed{"at 1 back now", "s.txt line 1: back takes nothing after it"},
        Malformed{"at 1 quit 0", "s.txt line 1: quit takes nothing after it"},
        Malformed{"at 1 background 5", "s.txt line 1: background takes nothing after it"},
        Malformed{"at 1 foreground now", "s.txt line 1: foreground takes nothing after it"},
        Malformed{"at 1 tilt 0.5", "s.txt line 1: tilt expects AX AY"},
        Malformed{"at 1 shot", "s.txt line 1: shot expects one NAME.png"},
        Malformed{"at 1 shot a.jpg",
                  "s.txt line 1: shot expects a plain file name ending .png (got \"a.jpg\")"},
        Malformed{"at 1 shot ../up.png",
                  "s.txt line 1: shot expects a plain file name ending .png (got \"../up.png\")"},
        Malformed{"\n\nat 1 shot a/b.png",
                  "s.txt line 3: shot expects a plain file name ending .png (got \"a/b.png\")"}),
    stagekit::test::caseNameOf(&Malformed::text));

}  // namespace
}  // namespace desktop
