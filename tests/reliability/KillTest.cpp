// Durability: the game process, driven through store writes, is killed with SIGKILL at random
// moments and started again. Four drivers: the desktop game playing a script (kSteps: the
// mini-game list's help flags, language choices, and what each launch writes), the soak
// program's random input from the tool shop over the home screen and from the tool shop an
// activity screen opens over itself (care, doctor or dress-up: purchases, a tool's flag with
// its payment in one write group, and whatever the screens it wanders to write), each restart
// with another seed, and the soak's adding player earning the number-sum game's reward again
// and again (the balance, the high score and the help flag). Every write it had reported
// returned before the kill must be on disk; the balance, the owned tools and the high scores
// must be what the player had or the game last wrote (for the rewards: each stored balance the
// last one plus the reward; a high score only ever rises); a purchase under way at the kill is
// on disk whole or not at all; and the store must open without being set aside.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "core/PersistentKeys.h"
#include "menus/home/HelloWorldLayout.h"
#include "menus/shared/CoinWallet.h"
#include "menus/shared/OfferedLanguages.h"
#include "menus/popups/ScreenPopups.h"
#include "minigames/frame/MiniGameFrameLayout.h"
#include "minigames/list/MiniGameListLayout.h"
#include "stagekit/SqliteUserDefault.h"
#include "support/CaseName.h"

namespace {
namespace fs = std::filesystem;
using reliability::GameProcess;
using namespace stagekit;

#ifdef __SANITIZE_ADDRESS__
constexpr int kKillsPerSeed = 60;
#else
constexpr int kKillsPerSeed = 12;
#endif
// What the player has before the first run: coins, one tool (neither of which the script can
// change) and a modest best score in every mini-game, which the adding player beats.
constexpr int kBalance = 2000;
constexpr int kOwnedTool = 3;
constexpr int kHighScore = 40;
constexpr const char* kBegins = "store write begins: ";
constexpr const char* kReturned = "store write returned: ";

// "KEY=VALUE" after `marker` in a log line; false when the line is not one.
bool readWrite(const std::string& line, const char* marker, std::string& key, std::string& value) {
  const std::size_t at = line.find(marker);
  if (at == std::string::npos) return false;
  const std::string write = line.substr(at + std::strlen(marker));
  const std::size_t eq = write.find('=');
  key = write.substr(0, eq);
  value = eq == std::string::npos ? "" : write.substr(eq + 1);
  return true;
}

// A point of the language popup under its squeeze about the window's centre line.
stagekit::Vec2 onPopup(stagekit::Vec2 p) {
  return {p.x, 512 + (p.y - 512) * kLanguagePopupScaleY};
}

std::string tapLine(double at, stagekit::Vec2 p) {
  std::ostringstream line;
  line << "at " << at << " tap " << p.x << " " << p.y << "\n";
  return line.str();
}

// One step of a round: a tap at a time after the round's start. Round n may vary its point.
struct Step {
  const char* what;
  double at;
  stagekit::Vec2 (*point)(int round);
};

// The writes the script makes, round after round: the mini-game list opened (six help flags)
// and closed by its button, the language popup opened and the next language chosen (the
// choice, then a new home screen). Screens that write (a purchase, a reward) join as rows.
const Step kSteps[] = {
    {"open the mini-game list", 0.0, [](int) { return HomeLayout::kMiniGameHitArea.position; }},
    {"close it", 0.3, [](int) { return MiniGameListLayout::kButtons.back().position; }},
    {"open the language popup", 0.6, [](int) { return HomeLayout::kLanguageHitArea.position; }},
    {"choose the next language", 0.9,
     [](int round) {
       const auto& language =
           kOfferedLanguages[static_cast<std::size_t>(round) % kOfferedLanguages.size()];
       return onPopup(language.itemPosition);
     }},
};
constexpr double kRoundSeconds = 1.5;

std::string driveScript() {
  std::string script;
  double t = 0.5;
  for (int round = 0; round < 200; ++round, t += kRoundSeconds) {
    for (const Step& step : kSteps) script += tapLine(t + step.at, step.point(round));
  }
  return script + "at " + std::to_string(t) + " quit\n";
}

// The value of each key as the store holds it, in the text the log uses.
std::string storedText(stagekit::SqliteUserDefault& store, const std::string& key,
                       const std::string& modelled) {
  if (modelled == "true" || modelled == "false") {
    return store.getBoolForKey(key, false) ? "true" : "false";
  }
  if (modelled.find('.') != std::string::npos) {
    return std::to_string(store.getFloatForKey(key, 0.0f));
  }
  return std::to_string(store.getIntegerForKey(key, 0));
}

enum class Driver {
  Script,        // the desktop game's script
  Soak,          // the soak program's random input from the tool shop over the home screen
  ActivityShop,  // the same from the tool shop an activity screen opened over itself
  Adder,         // the soak program's adding player, earning the number-sum game's reward
};

// When a run is killed: after its writes, or at a moment of a purchase if one comes first.
enum class Aim { Writes, PurchaseBegun, ToolOnDisk };

bool isToolKey(const std::string& key) {
  for (int tool = 1; tool <= PersistentKeys::kToolCount; ++tool) {
    if (key == PersistentKeys::Tool(tool).name()) return true;
  }
  return false;
}

bool isHighScoreKey(const std::string& key) {
  for (int game = 1; game <= PersistentKeys::kMiniGameCount; ++game) {
    if (key == PersistentKeys::MiniGameHighScore(game).name()) return true;
  }
  return false;
}

struct KillCase {
  const char* what;
  int seed;
  Driver driver;
};

class KillTest : public ::testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("kill-test-" + std::to_string(getpid()) + "-" + test::caseName(GetParam().what));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "drive.txt") << driveScript();
    // A returning player's store, as the game would have left it.
    stagekit::SqliteUserDefault store(storePath());
    store.setBoolForKey(PersistentKeys::isGameLaunchFirstTime.name(), true);
    store.setIntegerForKey(PersistentKeys::TotalCoinsInGame.name(), kBalance);
    store.setBoolForKey(PersistentKeys::Tool(kOwnedTool).name(), true);
    for (int game = 1; game <= PersistentKeys::kMiniGameCount; ++game) {
      store.setIntegerForKey(PersistentKeys::MiniGameHighScore(game).name(), kHighScore);
    }
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string storePath() const {
    return (dir / "data" / stagekit::SqliteUserDefault::kFileName).string();
  }

  // Starts the game, lets it report `writes` returned writes (updating the model), or fewer when
  // `aim` names a moment of a purchase that comes first, then kills it: after a short random
  // moment, or at once when its tool's flag is reported on disk. Returns the writes seen.
  int runAndKill(int writes, Aim aim, int kill, std::mt19937& rng) {
    GameProcess game;
    const std::string data = (dir / "data").string() + "/";
    if (GetParam().driver != Driver::Script) {
      std::vector<std::string> args = {"--seed",
                                       std::to_string(GetParam().seed * 1000 + kill),
                                       "--events",
                                       "100000",
                                       "--data-dir",
                                       data,
                                       "--log-store-writes",
                                       "--entry"};
      if (GetParam().driver == Driver::Soak) {
        args.insert(args.end(), {"shop"});
      } else if (GetParam().driver == Driver::ActivityShop) {
        args.insert(args.end(), {"activity-shop"});
      } else {
        args.insert(args.end(), {"list", "--player", "adder"});
      }
      EXPECT_TRUE(game.startProgram(SK_SOAK_EXE, args));
    } else {
      EXPECT_TRUE(game.start({"--data-dir", data, "--log-store-writes", "--window", "48x64",
                              "--script", (dir / "drive.txt").string()}));
    }
    int seen = 0;
    std::string line;
    underWay.clear();
    purchase = {};
    auto reached = [&] {
      if (aim == Aim::PurchaseBegun) return purchase.open;
      return aim == Aim::ToolOnDisk && purchase.open && !underWay.count(purchase.tool);
    };
    while (seen < writes && !reached() && game.nextLine(line, std::chrono::seconds(30))) {
      heard(line, seen);
    }
    // Up to a few milliseconds more, so the kill lands anywhere in the writes that follow; none
    // once a tool is on disk, before its payment could follow unless they commit as one.
    const int most = aim == Aim::ToolOnDisk && reached() ? 0 : 4000;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(std::uniform_int_distribution<int>(0, most)(rng));
    while (std::chrono::steady_clock::now() < until) {
    }
    game.kill();
    // What the game said before the kill but this loop had not read yet counts too.
    while (game.nextLine(line, std::chrono::milliseconds(0))) heard(line, seen);
    return seen;
  }

  // A line of the game's: a write begun (a purchase begins with its tool's flag, and its
  // payment is the balance written next) or returned (counted in `seen`).
  void heard(const std::string& line, int& seen) {
    const std::string balanceKey = PersistentKeys::TotalCoinsInGame.name();
    std::string key, value;
    if (readWrite(line, kBegins, key, value)) {
      underWay[key] = value;
      if (isToolKey(key) && value == "true" && !owned(key)) {
        purchase = {key, "", true};
        ++purchases;
      } else if (purchase.open && key == balanceKey && purchase.payment.empty()) {
        purchase.payment = value;
      }
    } else if (readWrite(line, kReturned, key, value)) {
      returned(key, value);
      ++seen;
      if (purchase.open && !purchase.payment.empty() && !underWay.count(purchase.tool) &&
          !underWay.count(balanceKey)) {
        purchase.open = false;  // both on disk
        ++bought;
      }
    }
  }

  // A write the game reported returned. Only rewards change the adding player's balance: each
  // balance it stores is the one before (as the model has it) plus the reward. A high score is
  // written only when it is beaten.
  void returned(const std::string& key, const std::string& value) {
    if (GetParam().driver == Driver::Adder && key == PersistentKeys::TotalCoinsInGame.name()) {
      EXPECT_EQ(value, std::to_string(balance() + MiniGameFrameLayout::kRewardCoins))
          << "a stored balance that is not the last one plus the reward";
      ++rewards;
    }
    if (isHighScoreKey(key)) {
      EXPECT_GT(std::stoi(value), highScore(key)) << key << ": a high score that did not rise";
      ++highScores;
    }
    model[key] = value;
    underWay.erase(key);
  }

  // Whether the model has the tool owned (the player's own, or written so since).
  bool owned(const std::string& toolKey) const {
    const auto written = model.find(toolKey);
    return written != model.end() ? written->second == "true"
                                  : toolKey == PersistentKeys::Tool(kOwnedTool).name();
  }
  int balance() {
    const std::string key = PersistentKeys::TotalCoinsInGame.name();
    return model.count(key) ? std::stoi(model[key]) : kBalance;
  }
  int highScore(const std::string& key) {
    return model.count(key) ? std::stoi(model[key]) : kHighScore;
  }

  // A purchase under way at the kill is one write group: the tool and its payment are both on
  // disk or neither is.
  void expectPurchaseWhole(stagekit::SqliteUserDefault& store) {
    if (!purchase.open) return;
    ++purchasesUnderWay;
    const std::string balanceKey = PersistentKeys::TotalCoinsInGame.name();
    const bool paid = !purchase.payment.empty() &&
                      storedText(store, balanceKey, purchase.payment) == purchase.payment;
    EXPECT_EQ(store.getBoolForKey(purchase.tool, false), paid)
        << purchase.tool << " and its payment (" << purchase.payment
        << "): half a purchase on disk";
  }

  // Once no tool left unowned is within the balance, the shops have no purchase left to kill:
  // the player's store goes back to its first tools and coins (in the store, as between two
  // launches, and in the model), so the kills go on landing in purchases.
  void restockWhenSoldOut() {
    for (int tool = 1; tool <= PersistentKeys::kToolCount; ++tool) {
      if (!owned(PersistentKeys::Tool(tool).name()) && CoinWallet::priceOf(tool) <= balance()) {
        return;
      }
    }
    stagekit::SqliteUserDefault store(storePath());
    for (int tool = 1; tool <= PersistentKeys::kToolCount; ++tool) {
      if (tool == kOwnedTool) continue;
      const std::string key = PersistentKeys::Tool(tool).name();
      store.setBoolForKey(key, false);
      model[key] = "false";
    }
    store.setIntegerForKey(PersistentKeys::TotalCoinsInGame.name(), kBalance);
    model[PersistentKeys::TotalCoinsInGame.name()] = std::to_string(kBalance);
    ++restocks;
  }

  // Opens the store as the next launch would and compares it with the model. The one write
  // under way at the kill may or may not be there.
  void expectModelOnDisk(int kill) {
    SCOPED_TRACE("after kill " + std::to_string(kill));
    stagekit::SqliteUserDefault store(storePath());
    ASSERT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getSetAsidePath(), "");
    expectPurchaseWhole(store);
    for (const auto& [key, value] : underWay) {
      if (storedText(store, key, value) == value) model[key] = value;  // it reached the disk
    }
    // The balance and the tools: what the player brought, or what the game last wrote.
    const std::string balance = PersistentKeys::TotalCoinsInGame.name();
    EXPECT_EQ(std::to_string(store.getIntegerForKey(balance, 0)),
              model.count(balance) ? model[balance] : std::to_string(kBalance));
    for (int tool = 1; tool <= PersistentKeys::kToolCount; ++tool) {
      const std::string key = PersistentKeys::Tool(tool).name();
      const bool owned = model.count(key) ? model[key] == "true" : tool == kOwnedTool;
      EXPECT_EQ(store.getBoolForKey(key, false), owned) << key;
      // A tool once owned stays owned.
      if (tool == kOwnedTool) {
        EXPECT_TRUE(store.getBoolForKey(key, false));
      }
    }
    for (int game = 1; game <= PersistentKeys::kMiniGameCount; ++game) {
      const std::string key = PersistentKeys::MiniGameHighScore(game).name();
      EXPECT_EQ(store.getIntegerForKey(key, 0), highScore(key)) << key;
    }
    for (const auto& [key, value] : model) {
      EXPECT_EQ(storedText(store, key, value), value) << key;
    }
  }

  fs::path dir;
  // The last value each key was reported written with, and the writes under way at the kill
  // (begun, or returned inside a write group that had not ended).
  std::map<std::string, std::string> model;
  std::map<std::string, std::string> underWay;
  int rewards = 0;            // the adding player's rewards reported returned
  int highScores = 0;         // high scores reported returned
  int purchases = 0;          // purchases begun
  int bought = 0;             // purchases whose tool and payment both returned
  int restocks = 0;           // times the shops were sold out and the store put back
  int purchasesUnderWay = 0;  // purchases under way at a kill
  // The purchase begun last, open until its flag and its payment have both returned.
  struct Purchase {
    std::string tool;
    std::string payment;  // the balance it writes, once that write begins
    bool open = false;
  } purchase;
};

TEST_P(KillTest, EveryReturnedWriteSurvivesAKill) {
  std::mt19937 rng(static_cast<unsigned>(GetParam().seed));
  int writes = 0;
  for (int kill = 0; kill < kKillsPerSeed && !HasFailure(); ++kill) {
    // Now and then during start-up, mostly somewhere in the writes of a run.
    const int after = std::uniform_int_distribution<int>(0, 9)(rng) == 0
                          ? 0
                          : std::uniform_int_distribution<int>(1, 40)(rng);
    // In the shops, two kills in three are aimed at a purchase (when one comes before those
    // writes): a moment after it begins, or as soon as its tool is on disk.
    const bool shop =
        GetParam().driver == Driver::Soak || GetParam().driver == Driver::ActivityShop;
    const Aim aims[] = {Aim::Writes, Aim::PurchaseBegun, Aim::ToolOnDisk};
    writes += runAndKill(after, shop ? aims[kill % 3] : Aim::Writes, kill, rng);
    expectModelOnDisk(kill);
    if (shop && !HasFailure()) restockWhenSoldOut();
  }
  EXPECT_GT(writes, kKillsPerSeed) << "the runs reported too few writes to test anything";
  if (GetParam().driver == Driver::Adder) {
    EXPECT_GT(rewards, 0) << "the player earned no reward between the kills";
    EXPECT_GT(highScores, 0) << "the player set no high score between the kills";
  }
  if (GetParam().driver == Driver::Soak || GetParam().driver == Driver::ActivityShop) {
    EXPECT_GT(bought, 0) << "the soak bought nothing between the kills";
  }
  std::printf(
      "%d kills, %d writes returned, %d rewards, %d high scores; purchases: %d begun, "
      "%d bought, %d under way at a kill, %d restocks\n",
      kKillsPerSeed, writes, rewards, highScores, purchases, bought, purchasesUnderWay, restocks);
  // A last run that is not killed starts and ends cleanly on the store the kills left.
  GameProcess last;
  ASSERT_TRUE(last.start({"--data-dir", (dir / "data").string() + "/", "--frames", "5"}));
  EXPECT_EQ(last.wait(), 0) << last.output();
  EXPECT_EQ(last.output().find("corrupt"), std::string::npos) << last.output();
}

const KillCase kKillCases[] = {
    {"script seed 1", 1, Driver::Script},
    {"script seed 2", 2, Driver::Script},
    {"script seed 3", 3, Driver::Script},
    {"soak seed 4", 4, Driver::Soak},
    {"soak seed 5", 5, Driver::Soak},
    {"adder seed 6", 6, Driver::Adder},
    {"activity shop seed 7", 7, Driver::ActivityShop},
    {"activity shop seed 8", 8, Driver::ActivityShop},
};

INSTANTIATE_TEST_SUITE_P(Drivers, KillTest, ::testing::ValuesIn(kKillCases),
                         test::caseNameOf(&KillCase::what));

}  // namespace
