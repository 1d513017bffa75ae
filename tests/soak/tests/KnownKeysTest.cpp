// The soak's key table is read from the game's own key header: every key the game names is
// known, numbered keys only with a bare number in their range's form, and nothing else.
#include <gtest/gtest.h>

#include "KnownKeys.h"
#include "core/PersistentKeys.h"
#include "support/CaseName.h"

namespace {

struct KeyCase {
  const char* key;
  bool known;
};

class KnownKeysTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KnownKeysTable, KnowsWhatTheHeaderNames) {
  std::string error;
  static const soak::KnownKeys keys =
      soak::KnownKeys::fromHeader(SK_SOURCE_DIR "/Classes/core/PersistentKeys.h", error);
  ASSERT_GT(keys.size(), 0u) << error;
  EXPECT_EQ(keys.contains(GetParam().key), GetParam().known) << GetParam().key;
}

const KeyCase kKeyCases[] = {
    {"TotalCoinsInGame", true},
    {"isGameLaunchFirstTime", true},
    {"ShootTheJellyHighScore", true},
    {"Tool1", true},
    {"Tool7", true},  // inside "Tool1" to "Tool12"
    {"Tool12", true},
    {"Tool13", false},
    {"Tool", false},
    {"RemainingMiniGameToPlay_3", true},
    {"RemainingMiniGameToPlay_-3", false},
    {"RemainingMiniGameToPlay_", false},
    {"isRewardsOpenToday31", true},
    {"isRewardsOpenTodayx", false},
    {"totalcoinsingame", false},  // keys are compared whole and case-sensitive
    {"", false},
    {"AdView", true},
};

INSTANTIATE_TEST_SUITE_P(Table, KnownKeysTable, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return stagekit::test::caseName(info.param.key); });

// The numbered keys the game makes are in the table (the header's ranges, read as text, agree
// with the key functions).
TEST(KnownKeys, EveryNumberedKeyTheGameMakesIsKnown) {
  std::string error;
  const soak::KnownKeys keys =
      soak::KnownKeys::fromHeader(SK_SOURCE_DIR "/Classes/core/PersistentKeys.h", error);
  for (int n = 1; n <= PersistentKeys::kToolCount; ++n) {
    EXPECT_TRUE(keys.contains(PersistentKeys::Tool(n).name())) << n;
  }
  for (int n = 1; n <= PersistentKeys::kMiniGameCount; ++n) {
    EXPECT_TRUE(keys.contains(PersistentKeys::RemainingMiniGameToPlay(n).name())) << n;
    EXPECT_TRUE(keys.contains(PersistentKeys::MiniGameHelp(n).name())) << n;
    EXPECT_TRUE(keys.contains(PersistentKeys::MiniGameHighScore(n).name())) << n;
  }
  for (int day = 1; day <= 31; ++day) {
    EXPECT_TRUE(keys.contains(PersistentKeys::isRewardsOpenToday(day).name())) << day;
  }
}

}  // namespace
