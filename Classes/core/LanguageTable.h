// The fixed table of 55 two-letter language codes; a language id is a code's position.
#pragma once

#include <array>
#include <string_view>

// Number of language ids (0 to 54); every text array of the localisation table has one
// entry per id.
inline constexpr int kLanguageCount = 55;
// English's id, never kept in `LanguageID`: it reads column kEnglishTextColumn.
inline constexpr int kEnglishLanguageId = 13;
// The column English texts are read from (shared with German).
inline constexpr int kEnglishTextColumn = 10;

// The codes in id order (alphabetical; "ad", "em" and "px" hold their places).
extern const std::array<std::string_view, kLanguageCount> kLanguageCodes;

// The id of a code, compared whole and case-sensitive; 13 when the table lacks it.
int languageIdForCode(std::string_view code);

// 13 becomes 10; every other id is returned unchanged.
int foldEnglishLanguageId(int languageId);

// True for an id of the table (0 to 54).
bool isLanguageId(int languageId);
