/*
 * Checks the order in which a table of named handlers is consulted: the added handler, then the
 * fallback, then an error in the log.
 */
#include "shell/NativeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogRecorder.h"

namespace desktop {
namespace {

// The fallback's return value decides the outcome: true counts as handled, while false for "bogus"
// makes run return false and log one error. The recorder has to exist before the runs to see that
// error.
TEST(NativeTable, RunsHandlersThenTheFallbackAndLogsUnknownNames) {
  std::vector<std::string> calls;
  NativeTable table;
  table.add("ScaleMyView", [&](const std::string& v) { calls.push_back("scale " + v); });
  table.setFallback([&](const std::string& name, const std::string& v) {
    if (name != "getKeyValue") return false;
    calls.push_back("fallback " + name + v);
    return true;
  });
  stagekit::test::LogRecorder log;
  EXPECT_TRUE(table.run("ScaleMyView", "50"));
  EXPECT_TRUE(table.run("getKeyValue", ""));
  EXPECT_FALSE(table.run("bogus", "1"));
  EXPECT_EQ(calls, (std::vector<std::string>{"scale 50", "fallback getKeyValue"}));
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"--native bogus: no such native"}));
}

}  // namespace
}  // namespace desktop
