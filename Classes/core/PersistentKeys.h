// Every key the game keeps in the engine's key-value store, with its type: the one place in
// the code that spells the key texts. Reads give the store's defaults for an absent key
// (false, 0, 0.0); the game never reads with another default. A write is followed by a flush
// as a rule; writeWithoutFlush() is for the few writes that share a later flush.
#pragma once

#include <climits>
#include <string>

// The values an integer key may hold. A stored value outside (a damaged or edited store) is
// named once in a log line with what is read instead: the nearest value inside, or the absent
// value 0 when a value out of range means nothing (a best score no run could make).
struct ValueRange {
  enum class Outside { Nearest, Absent };
  int least = INT_MIN;
  int most = INT_MAX;
  Outside outside = Outside::Nearest;
};

// A key holding one type of value. A key with an empty name (a numbered key asked for with a
// number outside its range) reads the default and drops writes, with a log line.
template <class T>
class PersistentKey {
 public:
  explicit PersistentKey(std::string name, ValueRange range = {})
      : name_(std::move(name)), range_(range) {}

  const std::string& name() const { return name_; }
  const ValueRange& range() const { return range_; }
  // The stored value, or the type's default when absent; for an int, within its range.
  T read() const;
  // Writes the value, then flushes the store.
  void write(T value) const;
  // Writes the value; a flush follows later (the store keeps each write at once anyway).
  void writeWithoutFlush(T value) const;

 private:
  std::string name_;
  ValueRange range_;
};

using BoolKey = PersistentKey<bool>;
using IntKey = PersistentKey<int>;
using FloatKey = PersistentKey<float>;

namespace PersistentKeys {

// Flushes the store.
void flush();

// Writes made while one lives reach the store together: a process killed meanwhile leaves all
// of them or none. For keys read as one (the language pair, a tool's flag and the balance
// that paid for it, a game's counter and the badge count).
class WriteTogether {
 public:
  WriteTogether();
  ~WriteTogether();
  WriteTogether(const WriteTogether&) = delete;
  WriteTogether& operator=(const WriteTogether&) = delete;
};

// Mini-games are numbered 1 to kMiniGameCount (MiniGameId), the shop's tools 1 to kToolCount
// (ShopToolNumber); the numbered keys follow them.
inline constexpr int kMiniGameCount = 6;
inline constexpr int kToolCount = 12;
// The most coins and the best score the game keeps: the largest numbers their labels show
// inside their boxes (six digits on the tool shop's coin board, the tightest; five on the
// game-over panel's high-score box).
inline constexpr int kMostCoins = 999999;
inline constexpr int kMostHighScore = 99999;
// The last day of a month, the largest day number a key holds.
inline constexpr int kLastDayOfMonth = 31;

// bool: the first-launch values have been written (true means the first launch is over).
inline const BoolKey isGameLaunchFirstTime{"isGameLaunchFirstTime"};
// int: the coin balance, mirrored by `totalGameCoin`; written after every change.
inline const IntKey TotalCoinsInGame{"TotalCoinsInGame", {0, kMostCoins}};
// int "RemainingMiniGameToPlay_%d", N = MiniGameId 1 to 6: 0 never opened, 1 opened, 2 counted
// (a stored value outside reads as the nearest of them).
// The number is written bare (no sign, no leading zero); outside 1 to 6 there is no key. The
// six keys are made once and live for the run.
const IntKey& RemainingMiniGameToPlay(int miniGameId);
// int: mini-games not yet counted on the badge (6 at the first launch, only falls).
inline const IntKey RemainingMinigameToPlay{"RemainingMinigameToPlay", {0, kMiniGameCount}};
// bool "isRewardsOpenToday%d", day of the month 1 to 31: the visit of that day was counted.
// Outside 1 to 31 there is no key.
BoolKey isRewardsOpenToday(int day);
// int: the last day number of the first launch's five-day window.
inline const IntKey LastDate{"LastDate", {0, kLastDayOfMonth, ValueRange::Outside::Absent}};
// bool: a language chosen in the game overrides the device language.
inline const BoolKey IsLocalAppLanguage{"IsLocalAppLanguage"};
// int: the language id chosen in the game.
inline const IntKey MyMultiLanguageID{"MyMultiLanguageID"};
// bool "Tool1" to "Tool12", ShopToolNumber 1 to 12: the tool was bought with coins. Outside
// 1 to 12 there is no key.
BoolKey Tool(int shopToolNumber);

// bool: show the how-to-play hint of a mini-game, in MiniGameId order 1 to 6.
inline const BoolKey FallDownHelp{"FallDownHelp"};
inline const BoolKey JumpingpigHelp{"JumpingpigHelp"};
inline const BoolKey BicycleHelp{"BicycleHelp"};
inline const BoolKey BubbleHelp{"BubbleHelp"};
inline const BoolKey SumOnHelp{"SumOnHelp"};
inline const BoolKey ShootJellyHelp{"ShootJellyHelp"};
// The help key of MiniGameId 1 to 6.
const BoolKey& MiniGameHelp(int miniGameId);

// int: best score of a mini-game, in MiniGameId order 1 to 6 ("PlayareaHighScore" is the
// bicycle race's).
// A stored best beyond kMostHighScore reads as 0 (none), so the next run's score replaces it.
inline constexpr ValueRange kHighScoreRange{0, kMostHighScore, ValueRange::Outside::Absent};
inline const IntKey FallDownHighScore{"FallDownHighScore", kHighScoreRange};
inline const IntKey JumpingPig_PlayareaHighScore{"JumpingPig_PlayareaHighScore", kHighScoreRange};
inline const IntKey PlayareaHighScore{"PlayareaHighScore", kHighScoreRange};
inline const IntKey BubbleShooterHighScore{"BubbleShooterHighScore", kHighScoreRange};
inline const IntKey SumOn_PlayareaHighScore{"SumOn_PlayareaHighScore", kHighScoreRange};
inline const IntKey ShootTheJellyHighScore{"ShootTheJellyHighScore", kHighScoreRange};
// The high-score key of MiniGameId 1 to 6.
const IntKey& MiniGameHighScore(int miniGameId);

// float: vertical scale given to the scene a push or pop brings up (1.0 at every launch).
inline const FloatKey AdScaleRatio{"AdScaleRatio"};
// float: vertical scale given to a scene that replaces the running one (1.0 at every launch).
inline const FloatKey Scale_Ratio{"Scale_Ratio"};
// bool: the advertising banner sits at the bottom of the screen (true at every launch).
inline const BoolKey Ad_Gravity_Bottom{"Ad_Gravity_Bottom"};
// bool: an advertising view is showing; only the Java side writes it.
inline const BoolKey AdView{"AdView"};
// bool: the advertisement is loaded; only the Java side writes it.
inline const BoolKey isAdLoaded{"isAdLoaded"};

}  // namespace PersistentKeys
