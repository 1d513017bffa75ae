// The tool shop and the not-enough-coins popup: buying, too poor, owned; what survives a store
// reopen; touches that never reach the screen below; keys ignored; parking.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game/menus/shared/MenuFixture.h"
#include "core/Globals.h"
#include "core/LanguageTable.h"
#include "core/QorMultiLanguageString.h"
#include "core/PersistentKeys.h"
#include "game/core/StoreSnapshots.h"
#include "menus/shared/CoinWallet.h"
#include "menus/shared/MenuGlobals.h"
#include "menus/popups/ScreenPopups.h"
#include "menus/shop/ShopScreen.h"
#include "menus/shop/ShopScreen2.h"
#include "menus/shop/ShopScreenLayout.h"
#include "minigames/list/MiniGame_LevelScreen.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Label.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = ShopLayout;
namespace P = NotEnoughCoinsLayout;

namespace menus_test {
namespace {

// An activity screen stand-in: counts the touches that reach it.
class TouchCountingHost : public Layer {
 public:
  SK_CREATE_FUNC(TouchCountingHost);
  bool init() override {
    if (!Layer::init()) return false;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
      ++touches;
      return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
  }
  int touches = 0;
};

class ShopScreenTest : public MenuFixture {
 protected:
  // A host screen with a shop opened over it, as an activity screen opens it.
  ShopScreen* openShop() {
    Scene* scene = Scene::create();
    host = TouchCountingHost::create();
    scene->addChild(host);
    shop = ShopScreen::create();
    host->addChild(shop, 1000);
    run(scene);
    return shop;
  }
  static Vec2 toolAt(int tool) { return L::kToolPositions[static_cast<std::size_t>(tool)]; }
  std::vector<ShopScreen2*> popups() const { return childrenOf<ShopScreen2>(shop); }

  TouchCountingHost* host = nullptr;
  ShopScreen* shop = nullptr;
};

TEST(CoinWalletTest, PricesAndBadges) {
  const std::tuple<int, int, const char*> cases[] = {
      {1, 100, "Coin_100.png"},
      {5, 100, "Coin_100.png"},
      {6, 200, "Coin_200.png"},
      {11, 200, "Coin_200.png"},
      {12, 500, "Coin_500.png"},
      {0, 0, ""},
      {13, 0, ""},
  };
  for (const auto& [tool, price, badge] : cases) {
    EXPECT_EQ(CoinWallet::priceOf(tool), price) << "tool " << tool;
    EXPECT_EQ(CoinWallet::priceBadgeOf(tool), badge) << "tool " << tool;
  }
}

class CoinWalletStoreTest : public ::testing::Test {
 protected:
  stagekit::test::GameGlobalsGuard globals;
  stagekit::test::ServicesFixture services;
};

TEST_F(CoinWalletStoreTest, BalanceNeverOverflowsNorGoesBelowZero) {
  // Saturates at the most a coin board shows.
  totalGameCoin = PersistentKeys::kMostCoins - 5;
  CoinWallet::earn(10);
  EXPECT_EQ(totalGameCoin, PersistentKeys::kMostCoins);
  EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), PersistentKeys::kMostCoins);
  totalGameCoin = INT_MAX;  // set from outside the wallet
  CoinWallet::earn(INT_MAX);
  EXPECT_EQ(totalGameCoin, PersistentKeys::kMostCoins);

  totalGameCoin = 90;
  EXPECT_FALSE(CoinWallet::spend(100));
  EXPECT_EQ(totalGameCoin, 90);
  EXPECT_TRUE(CoinWallet::spend(90));
  EXPECT_EQ(totalGameCoin, 0);
  EXPECT_FALSE(CoinWallet::spend(-10));
  EXPECT_EQ(totalGameCoin, 0);
  services.reopenStore();
  EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), 0);
}

TEST_F(CoinWalletStoreTest, EarningLiftsABalanceBelowZeroToZeroFirst) {
  totalGameCoin = -40;  // a damaged store
  CoinWallet::earn(10);
  EXPECT_EQ(totalGameCoin, 10);
  EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), 10);
}

TEST_F(CoinWalletStoreTest, OwnershipIsReadFromTheStoreEveryTime) {
  EXPECT_FALSE(QORCoinInapp::IsCoinInapp7());
  PersistentKeys::Tool(7).write(true);  // written behind the wallet's back
  EXPECT_TRUE(QORCoinInapp::IsCoinInapp7());
  QORCoinInapp::PurchaseCoinInapp12();
  services.reopenStore();
  EXPECT_TRUE(QORCoinInapp::IsCoinInapp12());
  EXPECT_FALSE(QORCoinInapp::IsCoinInapp(0));
  EXPECT_FALSE(QORCoinInapp::IsCoinInapp(13));
}

// A tap on a tool: balance and flag change only when it is bought; too poor opens a popup;
// an owned tool does nothing at all.
struct BuyCase {
  int tool;
  int balance;
  bool owned;
  int balanceAfter;
  bool ownedAfter;
  bool popup;
  int clicks;
};

TEST_F(ShopScreenTest, BuyTooPoorAndOwned) {
  const BuyCase cases[] = {
      {1, 100, false, 0, true, false, 1},     // exactly the price
      {6, 450, false, 250, true, false, 1},   // 200
      {12, 499, false, 499, false, true, 1},  // 500: too poor
      {12, 500, false, 0, true, false, 1},
      {3, 1000, true, 1000, true, false, 0},  // owned: not even a click
      {3, 10, true, 10, true, false, 0},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "tool " << c.tool << ", balance " << c.balance << (c.owned ? ", owned" : ""));
    restartDirector();
    for (int t = 1; t <= 12; ++t) PersistentKeys::Tool(t).write(false);
    PersistentKeys::Tool(c.tool).write(c.owned);
    totalGameCoin = c.balance;
    PersistentKeys::TotalCoinsInGame.write(c.balance);
    openShop();
    services.audio().clearCalls();

    tap(toolAt(c.tool));
    EXPECT_EQ(totalGameCoin, c.balanceAfter);
    EXPECT_EQ(popups().size(), c.popup ? 1u : 0u);
    EXPECT_EQ(services.audio().playCount(L::kButtonSound), c.clicks);
    if (c.popup) {
      EXPECT_EQ(popups().front()->getLocalZOrder(), L::kNotEnoughCoinsZ);
    }

    services.reopenStore();
    EXPECT_EQ(PersistentKeys::TotalCoinsInGame.read(), c.balanceAfter);
    EXPECT_EQ(QORCoinInapp::IsCoinInapp(c.tool), c.ownedAfter);
    for (int other = 1; other <= 12; ++other) {
      if (other != c.tool) {
        EXPECT_FALSE(QORCoinInapp::IsCoinInapp(other)) << other;
      }
    }
  }
}

// A tool whose flag another writer kept as an integer is owned: the shop does not sell it again.
TEST_F(ShopScreenTest, AToolFlaggedByAnIntegerIsOwnedAndNotSoldAgain) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(services.storePath().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO kv VALUES ('Tool3', 1, 1)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  services.reopenStore();
  restartDirector();
  totalGameCoin = 1000;
  PersistentKeys::TotalCoinsInGame.write(1000);
  openShop();
  tap(toolAt(3));
  EXPECT_EQ(totalGameCoin, 1000);
  EXPECT_EQ(services.reopenStore().getIntegerForKey("TotalCoinsInGame"), 1000);
}

// A kill at any moment leaves the tool unpaid and not owned, or paid and owned.
TEST_F(ShopScreenTest, APurchaseReachesTheStoreWithItsPayment) {
  PersistentKeys::Tool(6).write(false);
  totalGameCoin = 450;
  PersistentKeys::TotalCoinsInGame.write(450);
  openShop();
  game_test::StoreSnapshots disk(services.store(), {"Tool6", "TotalCoinsInGame"});
  tap(toolAt(6));
  const game_test::StoreSnapshots::Snapshot before{"0", "450"}, after{"1", "250"};
  ASSERT_FALSE(disk.snapshots().empty());
  for (const auto& snapshot : disk.snapshots()) {
    if (snapshot != after) {
      EXPECT_EQ(snapshot, before);
    }
  }
  EXPECT_EQ(disk.now(), after);
}

TEST_F(ShopScreenTest, BoughtToolDimsAtOnceAndTicksNextFrame) {
  totalGameCoin = 300;
  openShop();
  const auto n = std::size_t{8};
  EXPECT_FALSE(shop->ownedTicks[n]->isVisible());
  EXPECT_EQ(shop->priceBadges[n]->getPictureName(), "Coin_200.png");
  director->queueTouchBegan(1, director->convertToUI(toolAt(8)));
  director->queueTouchEnded(1, director->convertToUI(toolAt(8)));
  director->step(kFrame);  // the tap runs in the input phase, before the frame's refresh
  EXPECT_EQ(shop->toolButtons[n]->getNormalImage()->getOpacity(), L::kOwnedOpacity);
  EXPECT_EQ(shop->priceBadges[n]->getScale(), 0.0f);
  frames(1);
  EXPECT_TRUE(shop->ownedTicks[n]->isVisible());
  EXPECT_EQ(shop->shopCoinLabel->getString(), "100");
}

TEST_F(ShopScreenTest, OwnedToolsShowTheirTickFromTheFirstRefresh) {
  PersistentKeys::Tool(2).write(true);
  PersistentKeys::Tool(11).write(true);
  openShop();
  for (int tool = 1; tool <= 12; ++tool) {
    const auto n = static_cast<std::size_t>(tool);
    const bool owned = tool == 2 || tool == 11;
    EXPECT_EQ(shop->ownedTicks[n]->isVisible(), owned) << tool;
    EXPECT_EQ(shop->priceBadges[n]->getScale() == 0.0f, owned) << tool;
  }
}

// Touches on the shop and on its popup never reach the screen below.
TEST_F(ShopScreenTest, TouchesNeverReachTheScreenBelow) {
  openShop();
  tap(30, 30);      // backdrop
  tap(toolAt(12));  // too poor: a popup
  ASSERT_EQ(popups().size(), 1u);
  tap(toolAt(1));  // under the popup's backdrop: not bought, no second popup
  EXPECT_EQ(popups().size(), 1u);
  EXPECT_EQ(host->touches, 0);

  tap(P::kClosePosition);  // parks the popup; the tools take taps again
  EXPECT_EQ(popups().front()->getPosition(), P::kParkedPosition);
  tap(toolAt(12));
  EXPECT_EQ(popups().size(), 2u);
  EXPECT_EQ(host->touches, 0);

  tap(P::kClosePosition);
  tap(L::kClosePosition);  // parks the shop
  EXPECT_EQ(shop->getPosition(), L::kParkedPosition);
  EXPECT_EQ(shop->getParent(), host);
  tap(30, 30);
  EXPECT_EQ(host->touches, 1);
}

TEST_F(ShopScreenTest, PopupPlayOpensAListInCoinEarningMode) {
  isShowMoreButton = 3;
  openShop();
  tap(toolAt(10));
  ShopScreen2* popup = popups().front();
  tap(P::kPlayPosition);
  const auto lists = childrenOf<MiniGame_LevelScreen>(popup);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists.front()->getLocalZOrder(), kMiniGameListZ);
  EXPECT_EQ(lists.front()->getTag(), Node::INVALID_TAG);
  EXPECT_TRUE(isComeFromToolsShopScreen);
  EXPECT_EQ(isShowMoreButton, 3) << "the popup leaves it alone";
}

// The play caption in every language: its own size where it fits on the 360-pixel button
// with its margins, otherwise smaller until it fits; English keeps 40, Japanese 32.
TEST_F(ShopScreenTest, PlayCaptionFitsItsButtonInEveryLanguage) {
  textures.setSize(P::kPlayPicture, Size(360, 90));
  towerPositions = loadLocalisationTable(kLocalisationTableFile);
  const float room = 360 - 2 * P::kCaptionMargin;
  for (int id = 0; id < kLanguageCount; ++id) {
    SCOPED_TRACE(testing::Message() << "language " << id << " (" << kLanguageCodes[id] << ")");
    PersistentKeys::IsLocalAppLanguage.write(true);
    PersistentKeys::MyMultiLanguageID.write(id);
    LanguageID = id;
    RefPtr<ShopScreen2> popup(ShopScreen2::create());
    ASSERT_NE(popup, nullptr);
    const Label* caption = popup->playLabel;
    const float size = caption->getSystemFontSize();
    EXPECT_LE(caption->getContentSize().width, room) << caption->getString();
    EXPECT_LE(size, id == 26 ? 32.0f : 40.0f);
    if (size < (id == 26 ? 32.0f : 40.0f)) {
      // One point larger would not have fitted.
      RefPtr<Label> larger(Label::createWithSystemFont(caption->getString(), P::kFont, size + 1));
      EXPECT_GT(larger->getContentSize().width, room);
    }
    if (id == 10) {
      EXPECT_EQ(size, 40.0f);
    } else if (id == 26) {
      EXPECT_EQ(size, 32.0f);
    } else if (id == 41) {
      EXPECT_LT(size, 40.0f) << "the Russian caption is wider than the button";
    }
  }
}

TEST_F(ShopScreenTest, BalanceLabelsFollowCoinsEarnedWhileOpen) {
  totalGameCoin = 50;
  openShop();
  tap(toolAt(4));
  ShopScreen2* popup = popups().front();
  CoinWallet::earn(10);
  frames(1);
  EXPECT_EQ(shop->shopCoinLabel->getString(), "60");
  EXPECT_EQ(popup->coinPillLabel->getString(), "60");
}

TEST_F(ShopScreenTest, SpinningCoinLapIsOneOrTwoSeconds) {
  openShop();
  random.push(6);  // even: 1 s
  random.push(7);  // odd: 2 s
  tap(toolAt(12));
  tap(P::kClosePosition);
  tap(toolAt(12));
  ASSERT_EQ(popups().size(), 2u);
  EXPECT_EQ(popups()[0]->coinLapSeconds(), 1.0f);
  EXPECT_EQ(popups()[1]->coinLapSeconds(), 2.0f);
}

TEST_F(ShopScreenTest, KeysAreIgnored) {
  openShop();
  tap(toolAt(12));
  seconds(2.5f);
  EXPECT_TRUE(shop->shopKeyListener->isEnabled());
  EXPECT_TRUE(popups().front()->popupKeyListener->isEnabled());
  pressBack();
  EXPECT_EQ(shop->getParent(), host);
  EXPECT_EQ(popups().size(), 1u);
  EXPECT_EQ(popups().front()->getPosition(), Vec2::ZERO);
}

}  // namespace
}  // namespace menus_test
