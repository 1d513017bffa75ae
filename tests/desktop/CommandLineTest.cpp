/*
 * Feeds argument lists straight to parseCommandLine and checks the result it returns, so no
 * window, script file or data folder is needed. Accepted lists are compared option by option,
 * first with nothing given and then with everything at once. Refused lists come from a table that
 * pairs each with a piece of the message it must produce, and one parameterized test runs every
 * row.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace desktop {
namespace {

TEST(CommandLine, DefaultsWithNoArguments) {
  CommandLineResult r = parseCommandLine({});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.options.windowWidth, 576);
  EXPECT_EQ(r.options.windowHeight, 768);
  EXPECT_FALSE(r.options.headless);
  // -1 lies outside the range --frames accepts (1 or more), so it can't be mistaken for a count
  // someone typed.
  EXPECT_EQ(r.options.frames, -1);
  EXPECT_DOUBLE_EQ(r.options.accelerationRate, 50);
  EXPECT_TRUE(r.options.natives.empty());
}

TEST(CommandLine, ReadsEveryOption) {
  // Mixes the two spellings of an option with a value, "--name value" as two arguments and
  // "--name=value" as one, so both paths are covered in a single parse.
  CommandLineResult r = parseCommandLine({"--window",
                                          "768x1024",
                                          "--lang",
                                          "FR",
                                          "--data-dir",
                                          "/tmp/d",
                                          "--headless",
                                          "--frames",
                                          "120",
                                          "--script",
                                          "walk.txt",
                                          "--screenshot=out/last.png",
                                          "--accel-rate",
                                          "30",
                                          "--native",
                                          "ScaleMyView=50",
                                          "--native=getKeyValue",
                                          "--native",
                                          "getMountFilePath=/a=b",
                                          "--log-store-writes",
                                          "--whole-quads",
                                          "--help"});
  ASSERT_TRUE(r.ok) << r.error;
  const ShellOptions& o = r.options;
  EXPECT_EQ(o.windowWidth, 768);
  EXPECT_EQ(o.windowHeight, 1024);
  // Given as "FR": the code is stored in lower case.
  EXPECT_EQ(o.language, "fr");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.scriptPath, "walk.txt");
  EXPECT_EQ(o.screenshotPath, "out/last.png");
  EXPECT_DOUBLE_EQ(o.accelerationRate, 30);
  using Native = std::pair<std::string, std::string>;
  // Repeated --native options add up in the order given. Only the first '=' separates name from
  // value, so "getMountFilePath=/a=b" keeps "/a=b", and a name without '=' gets an empty value.
  EXPECT_EQ(o.natives,
            (std::vector<Native>{
                {"ScaleMyView", "50"}, {"getKeyValue", ""}, {"getMountFilePath", "/a=b"}}));
  EXPECT_TRUE(o.logStoreWrites);
  EXPECT_TRUE(o.wholeQuads);
  EXPECT_TRUE(o.help);
}

struct BadCase {
  std::vector<std::string> args;
  // A fragment, not the whole message: the test searches for it, so the wording around it may
  // change freely.
  const char* errorMentions;
};

class CommandLineErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, GiveAClearMessage) {
  CommandLineResult r = parseCommandLine(GetParam().args);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(GetParam().errorMentions), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(
        BadCase{{"--fullscreen"}, "unknown option --fullscreen"},
        BadCase{{"stray"}, "unexpected argument \"stray\""},
        BadCase{{"--window"}, "--window needs a value"},
        BadCase{{"--window", "576"}, "WIDTHxHEIGHT"}, BadCase{{"--window", "576x"}, "WIDTHxHEIGHT"},
        BadCase{{"--window", "0x768"}, "from 16"}, BadCase{{"--window", "-5x768"}, "from 16"},
        BadCase{{"--lang", "fra"}, "two-letter"}, BadCase{{"--lang", "f1"}, "two-letter"},
        BadCase{{"--frames", "0"}, "1 or more"}, BadCase{{"--frames", "ten"}, "--frames"},
        BadCase{{"--frames", "1.5"}, "--frames"}, BadCase{{"--accel-rate", "0"}, "more than 0"},
        BadCase{{"--accel-rate", "nan"}, "--accel-rate"}, BadCase{{"--native", "=5"}, "NAME=VALUE"},
        BadCase{{"--script", ""}, "a script file"}, BadCase{{"--screenshot="}, "a PNG path"},
        BadCase{{"--frames", "5", "--data-dir"}, "--data-dir needs a value"}),
    [](const auto& info) {
      std::string args;
      // An empty argument is spelled out, so {"--script", ""} becomes "--script empty " and the
      // case's name still shows what was passed. GoogleTest needs each name in the suite to be
      // unique, so a new row must differ in its arguments.
      for (const std::string& arg : info.param.args) args += (arg.empty() ? "empty" : arg) + " ";
      return stagekit::test::caseName(args);
    });

}  // namespace
}  // namespace desktop
