// The game's process-lifetime globals, kept for a test: made, it notes every one; destroyed, it
// puts every one back, so a test never hands its coins, language or layout flags to the next.
// Header-only; only suites that link the game include it. A new global goes into Saved below.
//
//   class MyScreenTest : public ::testing::Test {
//     stagekit::test::GameGlobalsGuard globals;  // first member: restored last
//     ...
//     MyScreenTest() { stagekit::test::GameGlobalsGuard::setLaunchValues(); }
//   };
#pragma once

#include "activity/frame/ActivityGlobals.h"
#include "activity/care/CareView.h"
#include "core/Globals.h"
#include "core/Natives.h"
#include "menus/shared/MenuGlobals.h"
#include "minigames/frame/MiniGameGlobals.h"

namespace stagekit::test {

class GameGlobalsGuard {
 public:
  GameGlobalsGuard() : saved_(Saved::take()) {}
  ~GameGlobalsGuard() { saved_.put(); }
  GameGlobalsGuard(const GameGlobalsGuard&) = delete;
  GameGlobalsGuard& operator=(const GameGlobalsGuard&) = delete;

  // The globals as the launch step leaves them on a tablet, with no coins, English, and the
  // menus' state at load.
  static void setLaunchValues() {
    totalGameCoin = 0;
    LanguageID = 10;
    music = 1;
    isIphonneeeee = true;
    BtnScaleY = 0.8f;
    isShowMoreButton = 0;
    isOpenMore = 0;
    isComeFromToolsShopScreen = false;
    RemainingMinigameToPlay = 0;
    var_timer = 60;
    var_score = 0;
    var_type = 1;
    Current_Level_Score = 0;
  }

 private:
  struct Saved {
    int totalGameCoin, LanguageID;
    LocalisationTable towerPositions;
    bool iphone, isIphone5, isIphonneeeee;
    float BtnScaleY;
    int music, effects;
    float ScalePixels;
    int isShowMoreButton, isOpenMore;
    bool isComeFromToolsShopScreen;
    int RemainingMinigameToPlay;
    int mud_var, dust_var, teeth_var, thron_var, xRay_var, Reben_var, Cap_var, Dress_var,
        Gogals_var, Shoes_var;
    int isShopScreenOpen;
    stagekit::RefPtr<stagekit::Layer> shop1, shop3;
    int isShowerIsOn;
    int var_timer, var_score, var_type, Current_Level_Score;

    static Saved take() {
      return {::totalGameCoin,
              ::LanguageID,
              ::towerPositions,
              ::iphone,
              ::isIphone5,
              ::isIphonneeeee,
              ::BtnScaleY,
              ::music,
              ::effects,
              ::ScalePixels,
              ::isShowMoreButton,
              ::isOpenMore,
              ::isComeFromToolsShopScreen,
              ::RemainingMinigameToPlay,
              ::mud_var,
              ::dust_var,
              ::teeth_var,
              ::thron_var,
              ::xRay_var,
              ::Reben_var,
              ::Cap_var,
              ::Dress_var,
              ::Gogals_var,
              ::Shoes_var,
              ::isShopScreenOpen,
              ::shop1,
              ::shop3,
              ::isShowerIsOn,
              ::var_timer,
              ::var_score,
              ::var_type,
              ::Current_Level_Score};
    }
    void put() const {
      ::totalGameCoin = totalGameCoin;
      ::LanguageID = LanguageID;
      ::towerPositions = towerPositions;
      ::iphone = iphone;
      ::isIphone5 = isIphone5;
      ::isIphonneeeee = isIphonneeeee;
      ::BtnScaleY = BtnScaleY;
      ::music = music;
      ::effects = effects;
      ::ScalePixels = ScalePixels;
      ::isShowMoreButton = isShowMoreButton;
      ::isOpenMore = isOpenMore;
      ::isComeFromToolsShopScreen = isComeFromToolsShopScreen;
      ::RemainingMinigameToPlay = RemainingMinigameToPlay;
      ::mud_var = mud_var;
      ::dust_var = dust_var;
      ::teeth_var = teeth_var;
      ::thron_var = thron_var;
      ::xRay_var = xRay_var;
      ::Reben_var = Reben_var;
      ::Cap_var = Cap_var;
      ::Dress_var = Dress_var;
      ::Gogals_var = Gogals_var;
      ::Shoes_var = Shoes_var;
      ::isShopScreenOpen = isShopScreenOpen;
      ::shop1 = shop1;
      ::shop3 = shop3;
      ::isShowerIsOn = isShowerIsOn;
      ::var_timer = var_timer;
      ::var_score = var_score;
      ::var_type = var_type;
      ::Current_Level_Score = Current_Level_Score;
    }
  };

  Saved saved_;
};

}  // namespace stagekit::test
