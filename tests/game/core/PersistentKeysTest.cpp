/*
 * Pins down the names, value types and ranges of the keys in the shared store, and checks that
 * writes through a typed key arrive there. The two tests on names only build keys and compare
 * text, so they need no fixture; the others work on the store that the fixture's services provide.
 * Where a test goes round the keys and asks the store itself, it spells the name as a literal, so
 * that a misspelt key cannot agree with itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "support/ServicesFixture.h"
#include "core/PersistentKeys.h"

namespace {

class PersistentKeysTest : public stagekit::test::ServicesTest {};

// A key reduced to text, next to what is expected of it. The name is copied into a string because
// the key may be a temporary that is gone once its row is built.
struct KeyCase {
  std::string name;
  std::string type;
  const char* expectedName;
  const char* expectedType;
};

// Turns the value type of a key into a word at compile time. The argument serves only to deduce T;
// nothing is read from it.
template <class T>
std::string typeOf(const PersistentKey<T>&) {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, float>) return "float";
}

// Takes the type from the key itself, so changing a key's value type makes the comparison with
// expectedType fail.
template <class T>
KeyCase key(const PersistentKey<T>& k, const char* expectedName, const char* expectedType) {
  return {k.name(), typeOf(k), expectedName, expectedType};
}

// Every key of the store with its type, as the Java side sees them in the shared store: the
// formatted keys take a bare decimal number, the numbered tables follow MiniGameId order.
TEST(PersistentKeyNames, SpellEveryKeyWithItsType) {
  namespace K = PersistentKeys;
  // The numbered keys are sampled at both ends of their ranges: 1 and 31 for days, 1 and 12 for
  // tools, 1 and 6 for games. RemainingMinigameToPlay is a key of its own, which differs from the
  // numbered ones in its small g as well as in having no suffix.
  const KeyCase cases[] = {
      key(K::isGameLaunchFirstTime, "isGameLaunchFirstTime", "bool"),
      key(K::TotalCoinsInGame, "TotalCoinsInGame", "int"),
      key(K::RemainingMiniGameToPlay(1), "RemainingMiniGameToPlay_1", "int"),
      key(K::RemainingMiniGameToPlay(3), "RemainingMiniGameToPlay_3", "int"),
      key(K::RemainingMiniGameToPlay(6), "RemainingMiniGameToPlay_6", "int"),
      key(K::RemainingMinigameToPlay, "RemainingMinigameToPlay", "int"),
      key(K::isRewardsOpenToday(1), "isRewardsOpenToday1", "bool"),
      key(K::isRewardsOpenToday(7), "isRewardsOpenToday7", "bool"),
      key(K::isRewardsOpenToday(17), "isRewardsOpenToday17", "bool"),
      key(K::isRewardsOpenToday(31), "isRewardsOpenToday31", "bool"),
      key(K::LastDate, "LastDate", "int"),
      key(K::IsLocalAppLanguage, "IsLocalAppLanguage", "bool"),
      key(K::MyMultiLanguageID, "MyMultiLanguageID", "int"),
      key(K::Tool(1), "Tool1", "bool"),
      key(K::Tool(12), "Tool12", "bool"),
      key(K::MiniGameHelp(1), "FallDownHelp", "bool"),
      key(K::MiniGameHelp(2), "JumpingpigHelp", "bool"),
      key(K::MiniGameHelp(3), "BicycleHelp", "bool"),
      key(K::MiniGameHelp(4), "BubbleHelp", "bool"),
      key(K::MiniGameHelp(5), "SumOnHelp", "bool"),
      key(K::MiniGameHelp(6), "ShootJellyHelp", "bool"),
      key(K::MiniGameHighScore(1), "FallDownHighScore", "int"),
      key(K::MiniGameHighScore(2), "JumpingPig_PlayareaHighScore", "int"),
      key(K::MiniGameHighScore(3), "PlayareaHighScore", "int"),
      key(K::MiniGameHighScore(4), "BubbleShooterHighScore", "int"),
      key(K::MiniGameHighScore(5), "SumOn_PlayareaHighScore", "int"),
      key(K::MiniGameHighScore(6), "ShootTheJellyHighScore", "int"),
      key(K::AdScaleRatio, "AdScaleRatio", "float"),
      key(K::Scale_Ratio, "Scale_Ratio", "float"),
      key(K::Ad_Gravity_Bottom, "Ad_Gravity_Bottom", "bool"),
      key(K::AdView, "AdView", "bool"),
      key(K::isAdLoaded, "isAdLoaded", "bool"),
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(c.name, c.expectedName);
    // The name is added to the message because a mismatch between two type words would not tell
    // which row failed.
    EXPECT_EQ(c.type, c.expectedType) << c.expectedName;
  }
}

// A number outside a numbered key's range names no key ("Tool13", "isRewardsOpenToday0" or
// "RemainingMiniGameToPlay_-1" are not keys of the game).
TEST(PersistentKeyNames, NumbersOutsideTheirRangeNameNoKey) {
  namespace K = PersistentKeys;
  // Mostly the nearest numbers past each end: 0 and 7 around the games, 0 and 32 around the days,
  // 0 and 13 around the tools.
  const std::string names[] = {
      K::RemainingMiniGameToPlay(0).name(),
      K::RemainingMiniGameToPlay(7).name(),
      K::RemainingMiniGameToPlay(-1).name(),
      K::isRewardsOpenToday(0).name(),
      K::isRewardsOpenToday(32).name(),
      K::Tool(0).name(),
      K::Tool(13).name(),
      K::MiniGameHelp(7).name(),
      K::MiniGameHighScore(0).name(),
  };
  for (const std::string& name : names) EXPECT_EQ(name, "");
}

TEST_F(PersistentKeysTest, AbsentKeysReadTheStoreDefaults) {
  EXPECT_FALSE(PersistentKeys::isGameLaunchFirstTime.read());
  EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), 0);
  EXPECT_EQ(PersistentKeys::Scale_Ratio.read(), 0.0f);
}

TEST_F(PersistentKeysTest, TypedWritesReachTheStoreUnderTheirNames) {
  PersistentKeys::TotalCoinsInGame.write(120);
  PersistentKeys::Scale_Ratio.write(0.9f);
  PersistentKeys::Tool(4).write(true);
  PersistentKeys::RemainingMiniGameToPlay(5).writeWithoutFlush(2);
  // Reopened after the writes, so the checks do not depend on the store object that took them. The
  // value written without a flush is expected to be there as well.
  auto& store = services.reopenStore();
  EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame"), 120);
  EXPECT_FLOAT_EQ(store.getFloatForKey("Scale_Ratio"), 0.9f);
  EXPECT_TRUE(store.getBoolForKey("Tool4"));
  EXPECT_EQ(store.getIntegerForKey("RemainingMiniGameToPlay_5"), 2);
}

TEST_F(PersistentKeysTest, OutOfRangeNumberedKeysReadDefaultsAndDropWrites) {
  const BoolKey& help = PersistentKeys::MiniGameHelp(7);
  const IntKey& best = PersistentKeys::MiniGameHighScore(0);
  const BoolKey tool = PersistentKeys::Tool(13);
  help.write(true);
  best.write(50);
  tool.write(true);
  EXPECT_FALSE(help.read());
  EXPECT_EQ(best.read(), 0);
  EXPECT_FALSE(tool.read());
  // The store is asked directly because a key that returns its default on every read could hide a
  // write that got through, be it under the name the number would have given or under the empty
  // name.
  EXPECT_FALSE(services.store().getBoolForKey("Tool13"));
  EXPECT_FALSE(services.store().getBoolForKey(""));
  EXPECT_EQ(services.store().getIntegerForKey(""), 0);
}

}  // namespace
