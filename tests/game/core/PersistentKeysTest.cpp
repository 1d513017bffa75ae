#include <gtest/gtest.h>

#include "support/ServicesFixture.h"
#include "core/PersistentKeys.h"

namespace {

class PersistentKeysTest : public stagekit::test::ServicesTest {};

struct NameCase {
  std::string actual;
  const char* expected;
};

// The formatted keys take a bare decimal number; the numbered tables follow MiniGameId order.
TEST(PersistentKeyNames, SpellEveryKeyAsTheStoreHoldsIt) {
  const NameCase cases[] = {
      {PersistentKeys::RemainingMiniGameToPlay(3).name(), "RemainingMiniGameToPlay_3"},
      {PersistentKeys::isRewardsOpenToday(7).name(), "isRewardsOpenToday7"},
      {PersistentKeys::isRewardsOpenToday(17).name(), "isRewardsOpenToday17"},
      {PersistentKeys::Tool(12).name(), "Tool12"},
      {PersistentKeys::MiniGameHelp(1).name(), "FallDownHelp"},
      {PersistentKeys::MiniGameHelp(3).name(), "BicycleHelp"},
      {PersistentKeys::MiniGameHelp(6).name(), "ShootJellyHelp"},
      {PersistentKeys::MiniGameHighScore(2).name(), "JumpingPig_PlayareaHighScore"},
      {PersistentKeys::MiniGameHighScore(3).name(), "PlayareaHighScore"},
      {PersistentKeys::MiniGameHighScore(6).name(), "ShootTheJellyHighScore"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(c.actual, c.expected);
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
  auto& store = services.reopenStore();
  EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame"), 120);
  EXPECT_FLOAT_EQ(store.getFloatForKey("Scale_Ratio"), 0.9f);
  EXPECT_TRUE(store.getBoolForKey("Tool4"));
  EXPECT_EQ(store.getIntegerForKey("RemainingMiniGameToPlay_5"), 2);
}

TEST_F(PersistentKeysTest, OutOfRangeMiniGameKeysReadDefaultsAndDropWrites) {
  const BoolKey& help = PersistentKeys::MiniGameHelp(7);
  const IntKey& best = PersistentKeys::MiniGameHighScore(0);
  help.write(true);
  best.write(50);
  EXPECT_FALSE(help.read());
  EXPECT_EQ(best.read(), 0);
  EXPECT_FALSE(services.store().getBoolForKey(""));
  EXPECT_EQ(services.store().getIntegerForKey(""), 0);
}

}  // namespace
