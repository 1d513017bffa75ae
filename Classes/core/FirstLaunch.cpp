#include "core/FirstLaunch.h"

#include "core/LaunchDate.h"
#include "core/PersistentKeys.h"
#include "stagekit/Log.h"

namespace {
constexpr const char* kTag = "FirstLaunch";
}  // namespace

void writeFirstLaunchValues(const stagekit::LocalDateTime& today) {
  // One commit for the whole block: a launch killed half-way leaves none of it, so the next
  // launch starts the first-launch values again from the beginning (the flag comes last too).
  PersistentKeys::WriteTogether together;
  PersistentKeys::TotalCoinsInGame.write(0);
  for (int n = 1; n <= PersistentKeys::kMiniGameCount; ++n) {
    PersistentKeys::RemainingMiniGameToPlay(n).write(0);
  }
  PersistentKeys::RemainingMinigameToPlay.writeWithoutFlush(PersistentKeys::kMiniGameCount);
  PersistentKeys::flush();

  const auto days = fiveDayWindow(today.day, today.month, today.year);
  for (int day : days) {
    PersistentKeys::isRewardsOpenToday(day).writeWithoutFlush(false);
    SK_LOGD(kTag, "Date Log %d", day);
  }
  PersistentKeys::LastDate.write(days.back());
  SK_LOGD(kTag, "Last Date %d", PersistentKeys::LastDate.read());

  PersistentKeys::isGameLaunchFirstTime.write(true);
}
