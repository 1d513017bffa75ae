// The coin economy: the balance `totalGameCoin` (mirrored in "TotalCoinsInGame") and the twelve
// tool-ownership flags "Tool1" to "Tool12" (ShopToolNumber 1 to 12).
#pragma once

#include <string>

#include "core/PersistentKeys.h"

// The balance's operations. Every change stores the new balance and flushes at once, so the
// stored value equals `totalGameCoin` between two steps.
class CoinWallet {
 public:
  // Lowest and highest ShopToolNumber.
  static constexpr int kFirstTool = 1;
  static constexpr int kLastTool = PersistentKeys::kToolCount;

  // The shop's price of a tool: 100 for 1 to 5, 200 for 6 to 11, 500 for 12; 0 outside 1..12.
  static int priceOf(int shopToolNumber);
  // The price badge picture of a tool ("Coin_100.png", "Coin_200.png", "Coin_500.png");
  // empty outside 1..12.
  static std::string priceBadgeOf(int shopToolNumber);

  // Reads the stored balance into `totalGameCoin`, within 0..PersistentKeys::kMostCoins (the
  // most a coin board shows) as every change is; a damaged or edited store's value outside is
  // named once in a log line and read as the nearest inside. Writes nothing.
  static void loadBalance();
  // Adds coins (a negative amount adds nothing); saturates at kMostCoins. Stores, flushes.
  static void earn(int coins);
  // Takes `price` coins when the balance holds at least that much: stores, flushes and returns
  // true. Otherwise (or for a negative price) changes nothing and returns false.
  static bool spend(int price);
};

// The tool-ownership flags. Every query reads the store; nothing caches the answer, and a flag
// once true is never cleared.
class QORCoinInapp {
 public:
  // Tool N is owned; false outside 1..12.
  static bool IsCoinInapp(int shopToolNumber);
  // Marks tool N as owned and flushes; does nothing outside 1..12. Does not touch the balance.
  static void PurchaseCoinInapp(int shopToolNumber);

  static bool IsCoinInapp1() { return IsCoinInapp(1); }
  static bool IsCoinInapp2() { return IsCoinInapp(2); }
  static bool IsCoinInapp3() { return IsCoinInapp(3); }
  static bool IsCoinInapp4() { return IsCoinInapp(4); }
  static bool IsCoinInapp5() { return IsCoinInapp(5); }
  static bool IsCoinInapp6() { return IsCoinInapp(6); }
  static bool IsCoinInapp7() { return IsCoinInapp(7); }
  static bool IsCoinInapp8() { return IsCoinInapp(8); }
  static bool IsCoinInapp9() { return IsCoinInapp(9); }
  static bool IsCoinInapp10() { return IsCoinInapp(10); }
  static bool IsCoinInapp11() { return IsCoinInapp(11); }
  static bool IsCoinInapp12() { return IsCoinInapp(12); }

  static void PurchaseCoinInapp1() { PurchaseCoinInapp(1); }
  static void PurchaseCoinInapp2() { PurchaseCoinInapp(2); }
  static void PurchaseCoinInapp3() { PurchaseCoinInapp(3); }
  static void PurchaseCoinInapp4() { PurchaseCoinInapp(4); }
  static void PurchaseCoinInapp5() { PurchaseCoinInapp(5); }
  static void PurchaseCoinInapp6() { PurchaseCoinInapp(6); }
  static void PurchaseCoinInapp7() { PurchaseCoinInapp(7); }
  static void PurchaseCoinInapp8() { PurchaseCoinInapp(8); }
  static void PurchaseCoinInapp9() { PurchaseCoinInapp(9); }
  static void PurchaseCoinInapp10() { PurchaseCoinInapp(10); }
  static void PurchaseCoinInapp11() { PurchaseCoinInapp(11); }
  static void PurchaseCoinInapp12() { PurchaseCoinInapp(12); }
};
