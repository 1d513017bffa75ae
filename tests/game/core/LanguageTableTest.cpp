/*
 * Checks the table that turns a language code into an id, which is the code's position in
 * kLanguageCodes, and the helpers that test and fold such ids. Other code relies on these
 * positions, so moving a code changes what its id means.
 */
#include <gtest/gtest.h>

#include "core/LanguageTable.h"
#include "game/core/CaseText.h"

namespace {

struct CodeCase {
  const char* code;
  int id;
};

class LanguageCodeTest : public testing::TestWithParam<CodeCase> {};

// A code the table lacks gets 13, the same id as "en", so the result alone does not tell whether
// the code was known.
TEST_P(LanguageCodeTest, MapsCodeToItsPosition) {
  EXPECT_EQ(languageIdForCode(GetParam().code), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageCodeTest,
    testing::Values(CodeCase{"ad", 0}, CodeCase{"de", 10}, CodeCase{"em", 12}, CodeCase{"en", 13},
                    CodeCase{"hr", 22}, CodeCase{"lv", 31}, CodeCase{"pt", 38}, CodeCase{"px", 39},
                    CodeCase{"th", 49}, CodeCase{"zh", 54},
                    // Unknown, empty, differently cased or longer codes are not in the table.
                    CodeCase{"xx", 13}, CodeCase{"", 13}, CodeCase{"DE", 13}, CodeCase{"de_", 13},
                    CodeCase{"pt-BR", 13}),
    [](const auto& info) { return coretest::caseNameOfText(info.param.code); });

TEST(LanguageTable, IsSortedAndHoldsEveryCodeOnce) {
  ASSERT_EQ(kLanguageCodes.size(), 55u);
  for (size_t i = 1; i < kLanguageCodes.size(); ++i) {
    // Strictly less, so a repeated code fails as well as one out of order.
    EXPECT_LT(kLanguageCodes[i - 1], kLanguageCodes[i]) << "at id " << i;
  }
  for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
    EXPECT_EQ(languageIdForCode(kLanguageCodes[i]), static_cast<int>(i));
  }
}

TEST(LanguageTable, FoldsOnlyEnglish) {
  EXPECT_EQ(foldEnglishLanguageId(13), 10);
  // The neighbours 12 and 14, both ends and 10 itself come back unchanged.
  for (int id : {0, 10, 12, 14, 54}) EXPECT_EQ(foldEnglishLanguageId(id), id);
}

TEST(LanguageTable, KnowsItsIds) {
  EXPECT_TRUE(isLanguageId(0));
  EXPECT_TRUE(isLanguageId(54));
  EXPECT_FALSE(isLanguageId(-1));
  EXPECT_FALSE(isLanguageId(55));
}

}  // namespace
