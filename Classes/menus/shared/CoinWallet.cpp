#include "menus/shared/CoinWallet.h"

#include <algorithm>
#include <climits>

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
  totalGameCoin = std::max(PersistentKeys::TotalCoinsInGame.read(), 0);
}

void CoinWallet::earn(int coins) {
  if (coins <= 0) return;
  // A balance already below 0 (a damaged store) is lifted to 0 first.
  if (totalGameCoin < 0) totalGameCoin = 0;
  totalGameCoin = totalGameCoin > INT_MAX - coins ? INT_MAX : totalGameCoin + coins;
  storeBalance();
}

bool CoinWallet::spend(int price) {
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
