// Localised texts: the text of an English key in the current language, from the table read
// from "MultiLanguage.plist" at launch, and the language ids behind it.
#pragma once

#include <string>

#include "core/Globals.h"

// The localisation table's file in the asset pack.
inline constexpr const char* kLocalisationTableFile = "MultiLanguage.plist";

// The device's language id: its two-letter code's position in the 55-code table, 13 when the
// table lacks it.
int currentDeviceLanguageID();

// The language the player uses, not yet folded: the stored choice "MyMultiLanguageID" when
// "IsLocalAppLanguage" is true and the stored id is one of the table's (an id outside 0..54 is
// logged and ignored), else the device's.
int chosenLanguageID();

// Reads a localisation table: a dictionary of text keys to arrays of texts. Entries that are
// not arrays are skipped; a missing or malformed file gives an empty table. Both are logged.
LocalisationTable loadLocalisationTable(const std::string& fileName);

// The text of `key` in the current language. Settles `LanguageID` first (chosenLanguageID(),
// 13 folded into 10), then returns element `LanguageID` of the key's array in
// `towerPositions`. When the table, the key or that element is missing, it logs and falls
// back to element 10, then to the key itself. Never null; the text stays valid for the run.
const char* QorMultiLanguageString(std::string key);
