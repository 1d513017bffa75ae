/*
 * Keeps the coin balance in the global totalGameCoin and writes it to the persistent store after
 * each earning or successful spending. Tool ownership is kept apart as one stored flag per tool,
 * so buying a tool takes both a spend and a PurchaseCoinInapp call.
 */
#include "menus/shared/CoinWallet.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/PersistentKeys.h"

namespace {

bool isTool(int shopToolNumber) {
  return shopToolNumber >= CoinWallet::kFirstTool && shopToolNumber <= CoinWallet::kLastTool;
}

void storeBalance() {
  PersistentKeys::TotalCoinsInGame.write(totalGameCoin);
}

}  // namespace

int CoinWallet::priceOf(int shopToolNumber) {
  if (!isTool(shopToolNumber)) return 0;
  if (shopToolNumber <= 5) return 100;
  if (shopToolNumber <= 11) return 200;
  return 500;
}

std::string CoinWallet::priceBadgeOf(int shopToolNumber) {
  if (!isTool(shopToolNumber)) return {};
  return "Coin_" + std::to_string(priceOf(shopToolNumber)) + ".png";
}

void CoinWallet::loadBalance() {
  totalGameCoin = PersistentKeys::TotalCoinsInGame.read();  // within 0..kMostCoins
}

void CoinWallet::earn(int coins) {
  if (coins <= 0) return;
  // A balance outside what the boards show (set from outside the wallet) is brought in first.
  constexpr int kMost = PersistentKeys::kMostCoins;
  totalGameCoin = std::clamp(totalGameCoin, 0, kMost);
  // Comparing with the room left avoids an overflow in the sum: with 10 coins of room, earning 25
  // gives exactly kMost.
  totalGameCoin = coins > kMost - totalGameCoin ? kMost : totalGameCoin + coins;
  storeBalance();
}

bool CoinWallet::spend(int price) {
  // A price of 0 succeeds on any balance from 0 up and stores the same value again.
  if (price < 0 || totalGameCoin < price) return false;
  totalGameCoin -= price;
  storeBalance();
  return true;
}

bool QORCoinInapp::IsCoinInapp(int shopToolNumber) {
  if (!isTool(shopToolNumber)) return false;
  return PersistentKeys::Tool(shopToolNumber).read();
}

void QORCoinInapp::PurchaseCoinInapp(int shopToolNumber) {
  if (!isTool(shopToolNumber)) return;
  PersistentKeys::Tool(shopToolNumber).write(true);
}
