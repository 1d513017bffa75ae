// The process-lifetime globals of the mini-games: the score and time that outlive one game
// instance, so a new number-sum board carries on where the previous one stopped.
#pragma once

// Seconds left of the number-sum game and the bicycle race; 60 at load. Every way out of
// those two games (quit, back key, the countdown's end) leaves it at 60 again.
extern int var_timer;
// The number-sum game's score, kept from board to board; 0 at load.
extern int var_score;
// A mode flag: the bicycle race and the number-sum game set it to 2; the number-sum game lays
// out a board only in mode 2. 1 at load.
extern int var_type;
// The score of the bicycle race and of the jumping pig; 0 at load.
extern int Current_Level_Score;
