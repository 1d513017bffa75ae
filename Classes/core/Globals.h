// The process-lifetime globals the application core settles at launch and the screens read.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// The localisation table: a text key to its texts, element i for language id i.
using LocalisationTable = std::unordered_map<std::string, std::vector<std::string>>;

// The coin balance, mirrored in the persistent int "TotalCoinsInGame". 0 at load.
extern int totalGameCoin;
// The current language id: the column of every text array. 10 at load.
extern int LanguageID;
// The table read from "MultiLanguage.plist" at launch, kept and never changed for the run;
// empty at load (and when the file cannot be read).
extern LocalisationTable towerPositions;
// Small-phone layout: true only when the surface measured 320 x 480 or 480 x 320 at launch.
extern bool iphone;
// Tall-phone layout: false on every device once launch ends.
extern bool isIphone5;
// true on every device once launch ends (the language popup's vertical scale of 0.8).
extern bool isIphonneeeee;
// Extra vertical scale of buttons: 1.0 at load, 0.8 after launch.
extern float BtnScaleY;
// The sound switch: 1 on, 0 off; not persisted.
extern int music;
// Gates restoring the effects volume on coming back to the foreground; nothing writes it.
extern int effects;
