/*
 * Creates the board first, because the balance label is its child, and rewrites that label on
 * demand; a refresh before the build does nothing.
 */
#include "activity/frame/CoinBoard.h"

#include "menus/shared/DesignPicture.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace {
constexpr BalanceLabelLook kLabel{"Babycakes", 25, {255, 0, 0}, {119, 42}, 100};
}

void CoinBoard::build() {
  coinBoardSprite = addDesignPicture(owner_, kPicture, kAt, kZ, ScreenScale::current());
  coinLabel = addBalanceLabel(coinBoardSprite, kLabel);
}

void CoinBoard::refresh() {
  if (coinLabel) showBalance(coinLabel);
}
