/*
 * Turns the stored marks of opened games into a lower shared count, then brings one screen's label
 * and badge into line with it.
 */
#include "menus/shared/MiniGameBadge.h"

#include <string>

#include "core/PersistentKeys.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Label.h"

int MiniGameBadge::countOpenedGames() {
  int counted = 0;
  for (int game = kFirstGame; game <= kLastGame; ++game) {
    const IntKey& counter = PersistentKeys::RemainingMiniGameToPlay(game);
    // A counter at 1 is opened but not yet counted, and writing 2 keeps the next frame from
    // counting it again. With a count of 5 and games 2 and 7 at 1, the count ends at 3 and 2 is
    // returned.
    if (counter.read() != 1) continue;
    const PersistentKeys::WriteTogether together;
    counter.writeWithoutFlush(2);
    RemainingMinigameToPlay = RemainingMinigameToPlay > 0 ? RemainingMinigameToPlay - 1 : 0;
    PersistentKeys::RemainingMinigameToPlay.write(RemainingMinigameToPlay);
    ++counted;
  }
  return counted;
}

MiniGameBadge::MiniGameBadge(stagekit::Node* badge, stagekit::Label* label)
    : badge_(badge), label_(label) {
  if (label_) label_->setString(std::to_string(RemainingMinigameToPlay));
}

void MiniGameBadge::refresh() {
  if (countOpenedGames() > 0 && label_) {
    label_->setString(std::to_string(RemainingMinigameToPlay));
  }
  if (RemainingMinigameToPlay <= 0 && badge_) badge_->setVisible(false);
}
