// The first-launch block of the launch step: the starting values of the persistent keys.
#pragma once

#include "stagekit/LocalDate.h"

// Writes, each followed by a flush unless noted: "TotalCoinsInGame" 0; the six
// "RemainingMiniGameToPlay_N" 0; "RemainingMinigameToPlay" 6; "isRewardsOpenToday%d" false
// for the five days of the window from `today` on (logged "Date Log %d", one flush after the
// five); "LastDate" the window's last day (logged "Last Date %d"); and last of all
// "isGameLaunchFirstTime" true, so a run stopped half-way repeats the whole block.
void writeFirstLaunchValues(const stagekit::LocalDateTime& today);
