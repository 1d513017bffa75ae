#include "core/PersistentKeys.h"

#include <array>
#include <type_traits>
#include <utility>

#include "stagekit/Log.h"
#include "stagekit/UserDefault.h"

namespace {
using PersistentKeys::kLastDayOfMonth;
using PersistentKeys::kMiniGameCount;
using PersistentKeys::kToolCount;

// The states of a mini-game's counter: 0 never opened, 1 opened, 2 counted.
constexpr ValueRange kCounterStates{0, 2};

constexpr const char* kTag = "PersistentKeys";

stagekit::UserDefault& store() {
  return *stagekit::UserDefault::getInstance();
}

bool dropsWrite(const std::string& name) {
  if (!name.empty()) return false;
  SK_LOGE(kTag, "a write to a key out of range was dropped");
  return true;
}

// A formatted key: the prefix and a bare decimal number (no sign, no leading zero). A number
// outside the key's range names no key of the table: the key comes back without a name.
std::string formatted(const char* prefix, int number, int first, int last) {
  if (number < first || number > last) {
    SK_LOGE(kTag, "no key %s%d: the number is outside %d to %d", prefix, number, first, last);
    return {};
  }
  return prefix + std::to_string(number);
}
}  // namespace

template <class T>
T PersistentKey<T>::read() const {
  if (name_.empty()) return T{};
  if constexpr (std::is_same_v<T, bool>) {
    return store().getBoolForKey(name_, false);
  } else if constexpr (std::is_same_v<T, int>) {
    const int stored = store().getIntegerForKey(name_, 0);
    if (stored >= range_.least && stored <= range_.most) return stored;
    const int used = range_.outside == ValueRange::Outside::Absent ? 0
                     : stored < range_.least                       ? range_.least
                                                                   : range_.most;
    if (store().firstReport(name_)) {
      SK_LOGE(kTag, "stored \"%s\" is %d, outside %d to %d: %d is used", name_.c_str(), stored,
              range_.least, range_.most, used);
    }
    return used;
  } else {
    return store().getFloatForKey(name_, 0.0f);
  }
}

template <class T>
void PersistentKey<T>::writeWithoutFlush(T value) const {
  if (dropsWrite(name_)) return;
  if constexpr (std::is_same_v<T, bool>) {
    store().setBoolForKey(name_, value);
  } else if constexpr (std::is_same_v<T, int>) {
    store().setIntegerForKey(name_, value);
  } else {
    store().setFloatForKey(name_, value);
  }
}

template <class T>
void PersistentKey<T>::write(T value) const {
  writeWithoutFlush(value);
  store().flush();
}

template class PersistentKey<bool>;
template class PersistentKey<int>;
template class PersistentKey<float>;

namespace PersistentKeys {

void flush() {
  store().flush();
}

namespace {
template <class Key>
const Key& entry(const Key* key) {
  return *key;
}
template <class Key>
const Key& entry(const Key& key) {
  return key;
}

// The key of MiniGameId 1 to N in a table of keys (or of pointers to keys); outside the table,
// a key without a name, with a log line.
template <class Key, class Entry, size_t N>
const Key& byMiniGameId(const std::array<Entry, N>& keys, int miniGameId, const char* what) {
  static const Key outOfRange{""};
  if (miniGameId < 1 || miniGameId > static_cast<int>(N)) {
    SK_LOGE(kTag, "no %s key for mini-game %d", what, miniGameId);
    return outOfRange;
  }
  return entry<Key>(keys[static_cast<size_t>(miniGameId - 1)]);
}
// The counters of MiniGameId 1 to N, named once.
template <size_t... Index>
std::array<IntKey, sizeof...(Index)> miniGameCounters(std::index_sequence<Index...>) {
  return {
      IntKey(formatted("RemainingMiniGameToPlay_", static_cast<int>(Index) + 1, 1, kMiniGameCount),
             kCounterStates)...};
}
}  // namespace

// The mini-game badge reads every counter each frame: the keys are made once, not per read.
const IntKey& RemainingMiniGameToPlay(int miniGameId) {
  static const std::array<IntKey, kMiniGameCount> keys =
      miniGameCounters(std::make_index_sequence<kMiniGameCount>());
  return byMiniGameId<IntKey>(keys, miniGameId, "RemainingMiniGameToPlay");
}

BoolKey isRewardsOpenToday(int day) {
  return BoolKey(formatted("isRewardsOpenToday", day, 1, kLastDayOfMonth));
}

BoolKey Tool(int shopToolNumber) {
  return BoolKey(formatted("Tool", shopToolNumber, 1, kToolCount));
}

const BoolKey& MiniGameHelp(int miniGameId) {
  static const std::array<const BoolKey*, kMiniGameCount> keys = {
      &FallDownHelp, &JumpingpigHelp, &BicycleHelp, &BubbleHelp, &SumOnHelp, &ShootJellyHelp};
  return byMiniGameId<BoolKey>(keys, miniGameId, "help");
}

const IntKey& MiniGameHighScore(int miniGameId) {
  static const std::array<const IntKey*, kMiniGameCount> keys = {
      &FallDownHighScore,      &JumpingPig_PlayareaHighScore, &PlayareaHighScore,
      &BubbleShooterHighScore, &SumOn_PlayareaHighScore,      &ShootTheJellyHighScore};
  return byMiniGameId<IntKey>(keys, miniGameId, "high-score");
}

}  // namespace PersistentKeys

PersistentKeys::WriteTogether::WriteTogether() {
  store().beginWriteGroup();
}

PersistentKeys::WriteTogether::~WriteTogether() {
  store().endWriteGroup();
}
