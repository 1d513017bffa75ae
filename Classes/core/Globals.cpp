/*
 * Defines the shared globals with the values they hold before launch.
 */
#include "core/Globals.h"

int totalGameCoin = 0;
int LanguageID = 10;
LocalisationTable towerPositions;
bool iphone = false;
bool isIphone5 = false;
bool isIphonneeeee = false;
float BtnScaleY = 1.0f;
int music = 1;
int effects = 1;
