// The process-lifetime globals of the home screen, the activity picker and the mini-game list:
// which screen opened the list last, the mini-game badge count, and the activity progress that
// every home-screen creation wipes.
#pragma once

// Which screen opened the mini-game list last: 1 the home screen, 2 the activity picker, 3 an
// activity screen; the list's close item reads it and sets 1 and 2 back to 0. 0 at load.
extern int isShowMoreButton;
// 1 once a screen opened the mini-game list, 0 when its back key removed one. 0 at load.
extern int isOpenMore;
// Coin-earning mode of the mini-games: true when the list was last opened from the
// not-enough-coins popup, false when a screen opened it. false at load.
extern bool isComeFromToolsShopScreen;
// Mini-games never opened (the badge's count), mirrored in "RemainingMinigameToPlay"; loaded
// by every home-screen creation. Never below 0.
extern int RemainingMinigameToPlay;

// ActivityProgress: tasks finished within one run, and the wardrobe items worn.
extern int mud_var;
extern int dust_var;
extern int teeth_var;
extern int thron_var;
extern int xRay_var;
extern int Reben_var;
extern int Cap_var;
extern int Dress_var;
extern int Gogals_var;
extern int Shoes_var;

// Sets the ten ActivityProgress globals to 0, so every activity starts afresh.
void resetActivityProgress();
