// Absurd stored values (a damaged or edited store): each is named once in a log line with the
// value the game uses instead, however often the game reads it, and what the player sees is
// sensible: a balance the coin boards can show, a best score that fits its box, a bought tool
// owned whatever kind of value says so.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "core/Globals.h"
#include "core/PersistentKeys.h"
#include "core/QorMultiLanguageString.h"
#include "menus/shared/CoinWallet.h"
#include "support/CaseName.h"
#include "support/GameGlobals.h"
#include "support/LogRecorder.h"
#include "support/ServicesFixture.h"

namespace {

namespace K = PersistentKeys;

// One damaged row and what must come of it. `row` completes the INSERT after the key, so "1,
// 1000000" for TotalCoinsInGame ends up as VALUES ('TotalCoinsInGame', 1, 1000000).
struct StoredCase {
  const char* what;
  const char* key;
  const char* row;                     // SQL: the stored type and value
  // A function and not a value: the table is built before any fixture exists, so the reading has
  // to wait until the test body has planted the row.
  std::function<std::string()> reads;  // what the game makes of it
  std::string expected;
  const char* logged;  // in the one line naming the key
};

// Loads again on each call, so a repeated read goes through loadBalance instead of reusing the
// totalGameCoin left by the last one.
std::string balance() {
  CoinWallet::loadBalance();
  return std::to_string(totalGameCoin);
}
std::string intOf(const IntKey& key) {
  return std::to_string(key.read());
}
std::string owned(int tool) {
  return QORCoinInapp::IsCoinInapp(tool) ? "owned" : "not owned";
}

// A number out of range does not always go to the nearest bound: a balance of 1000000 becomes
// 999999, but a high score of 100000 becomes 0, as does a last date of 99. 64-bit values are cut
// to the int limits before the range check, so a high score of 2^63-1 is logged as 2147483647.
const StoredCase kCases[] = {
    {"a balance of -2^63", "TotalCoinsInGame", "1, -9223372036854775808", balance, "0",
     "is -2147483648, outside 0 to 999999: 0 is used"},
    {"a balance of 2^63-1", "TotalCoinsInGame", "1, 9223372036854775807", balance, "999999",
     "outside 0 to 999999: 999999 is used"},
    {"a balance one past the boards", "TotalCoinsInGame", "1, 1000000", balance, "999999",
     "is 1000000, outside 0 to 999999: 999999 is used"},
    {"a balance kept as a real", "TotalCoinsInGame", "2, 250.7", balance, "251",
     "holds a real (250.700000) where an integer is read: read as 251"},
    {"a balance kept as text", "TotalCoinsInGame", "1, 'lots'", balance, "0",
     "holds no number of its type: read as absent"},
    {"a high score of 2^63-1", "FallDownHighScore", "1, 9223372036854775807",
     [] { return intOf(K::MiniGameHighScore(1)); }, "0",
     "is 2147483647, outside 0 to 99999: 0 is used"},
    {"a high score past its box", "PlayareaHighScore", "1, 100000",
     [] { return intOf(K::MiniGameHighScore(3)); }, "0", "outside 0 to 99999: 0 is used"},
    {"a negative high score", "ShootTheJellyHighScore", "1, -3",
     [] { return intOf(K::MiniGameHighScore(6)); }, "0", "is -3, outside 0 to 99999"},
    {"a tool flag kept as the integer 1", "Tool3", "1, 1", [] { return owned(3); }, "owned",
     "holds an integer (1) where a bool is read: read as true"},
    {"a tool flag kept as a real", "Tool12", "2, 1.0", [] { return owned(12); }, "owned",
     "holds a real (1.000000) where a bool is read: read as true"},
    {"a tool flag kept as the integer 0", "Tool7", "1, 0", [] { return owned(7); }, "not owned",
     "read as false"},
    {"a mini-game state past counted", "RemainingMiniGameToPlay_2", "1, 9",
     [] { return intOf(K::RemainingMiniGameToPlay(2)); }, "2", "is 9, outside 0 to 2: 2 is used"},
    {"a negative mini-game state", "RemainingMiniGameToPlay_5", "1, -1",
     [] { return intOf(K::RemainingMiniGameToPlay(5)); }, "0", "outside 0 to 2: 0 is used"},
    {"more mini-games to count than there are", "RemainingMinigameToPlay", "1, 40",
     [] { return intOf(K::RemainingMinigameToPlay); }, "6", "outside 0 to 6: 6 is used"},
    {"a last date past any month", "LastDate", "1, 99", [] { return intOf(K::LastDate); }, "0",
     "is 99, outside 0 to 31: 0 is used"},
    {"a language id of no language", "MyMultiLanguageID", "1, 999",
     [] {
       K::IsLocalAppLanguage.write(true);
       // Compared with whatever the device reports, so no fixed id is assumed; to_string of true
       // gives "1".
       return std::to_string(chosenLanguageID() == currentDeviceLanguageID());
     },
     "1", "999 is not a language; the device language is used"},
};

class StoredValues : public ::testing::TestWithParam<StoredCase> {
 protected:
  // Declared first and so destroyed last, after the services; balance() overwrites the global
  // totalGameCoin.
  stagekit::test::GameGlobalsGuard globals;
  stagekit::test::ServicesFixture services;
};

TEST_P(StoredValues, AreNamedOnceWithTheValueUsed) {
  const StoredCase& c = GetParam();
  services.store().setBoolForKey("isGameLaunchFirstTime", true);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(services.storePath().c_str(), &db), SQLITE_OK);
  // The statement creates no table, so kv must exist by now. The key goes between the quotes
  // unescaped and must hold no quote itself.
  const std::string sql =
      std::string("INSERT OR REPLACE INTO kv VALUES ('") + c.key + "', " + c.row + ")";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  // Outside a transaction sqlite3_exec commits by itself, so the row is in the file before the
  // store is reopened.
  sqlite3_close(db);

  // Recording starts before the reopening, so a warning given while opening counts as well as one
  // given while reading.
  stagekit::test::LogRecorder log;
  services.reopenStore();
  // With three reads, a warning repeated on each would bring the count below to 3.
  for (int read = 0; read < 3; ++read) EXPECT_EQ(c.reads(), c.expected);

  int naming = 0;
  for (const auto& line : log.lines()) {
    // A plain substring search: a line about a longer key that contains this one would count too.
    if (line.message.find(c.key) == std::string::npos) continue;
    ++naming;
    EXPECT_NE(line.message.find(c.logged), std::string::npos) << line.message;
  }
  // Needed beside the check in the loop, which never runs when no line names the key.
  EXPECT_EQ(naming, 1) << "the stored " << c.key << " is named once";
}

// gtest wants distinct case names, and these come from `what`, so each row needs its own wording.
INSTANTIATE_TEST_SUITE_P(Table, StoredValues, ::testing::ValuesIn(kCases),
                         stagekit::test::caseNameOf(&StoredCase::what));

}  // namespace
