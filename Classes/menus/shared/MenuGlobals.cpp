/*
 * Keeps menu state in plain globals that outlive any one screen; the reset clears the ten activity
 * counters and leaves the mini-game count and the list flags alone.
 */
#include "menus/shared/MenuGlobals.h"

int isShowMoreButton = 0;
int isOpenMore = 0;
bool isComeFromToolsShopScreen = false;
int RemainingMinigameToPlay = 0;

int mud_var = 0;
int dust_var = 0;
int teeth_var = 0;
int thron_var = 0;
int xRay_var = 0;
int Reben_var = 0;
int Cap_var = 0;
int Dress_var = 0;
int Gogals_var = 0;
int Shoes_var = 0;

void resetActivityProgress() {
  mud_var = 0;
  dust_var = 0;
  thron_var = 0;
  teeth_var = 0;
  Dress_var = 0;
  Cap_var = 0;
  Reben_var = 0;
  Gogals_var = 0;
  Shoes_var = 0;
  xRay_var = 0;
}
