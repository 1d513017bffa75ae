/*
 * Runs parseLeadingInteger over a table of texts and checks the number, whether one was found and
 * whether it was clamped. Leading blanks and a sign are accepted, and reading stops at the first
 * character that does not fit.
 */
#include <gtest/gtest.h>

#include "core/LeadingInteger.h"
#include "game/core/CaseText.h"

namespace {

struct ParseCase {
  const char* text;
  int value;
  bool found;
  bool clamped;
};

class LeadingIntegerTest : public testing::TestWithParam<ParseCase> {};

TEST_P(LeadingIntegerTest, ReadsTheLeadingNumber) {
  const ParseCase& c = GetParam();
  const LeadingInteger result = parseLeadingInteger(c.text);
  EXPECT_EQ(result.value, c.value) << c.text;
  EXPECT_EQ(result.found, c.found) << c.text;
  EXPECT_EQ(result.clamped, c.clamped) << c.text;
}

// The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an int and the minus
// sign applies afterwards. One past either limit still counts as found, with the limit as value.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingIntegerTest,
    testing::Values(ParseCase{"50", 50, true, false}, ParseCase{"  99", 99, true, false},
                    ParseCase{"-20", -20, true, false}, ParseCase{"+7", 7, true, false},
                    ParseCase{"12px", 12, true, false}, ParseCase{"3.9", 3, true, false},
                    ParseCase{"abc", 0, false, false}, ParseCase{"", 0, false, false},
                    ParseCase{"-", 0, false, false}, ParseCase{" x5", 0, false, false},
                    ParseCase{"2147483647", 2147483647, true, false},
                    ParseCase{"-2147483648", -2147483647 - 1, true, false},
                    ParseCase{"2147483648", 2147483647, true, true},
                    ParseCase{"-2147483649", -2147483647 - 1, true, true},
                    ParseCase{"99999999999999999999999999", 2147483647, true, true}),
    [](const auto& info) { return coretest::caseNameOfText(info.param.text); });

}  // namespace
