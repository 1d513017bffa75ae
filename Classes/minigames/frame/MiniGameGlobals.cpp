/*
 * Defines the score, time and mode globals that outlive a game instance.
 */
#include "minigames/frame/MiniGameGlobals.h"

int var_timer = 60;
int var_score = 0;
int var_type = 1;
int Current_Level_Score = 0;
