// The eleven languages the language popup offers, in its item order: the id a choice stores
// (ids of the 55-code table), where its item stands, and the home screen's title picture.
#pragma once

#include <array>

#include "stagekit/Geometry.h"

struct OfferedLanguage {
  const char* name;
  int languageId;
  stagekit::Vec2 itemPosition;  // design point of the popup's item
  const char* titlePicture;     // the home screen's title in this language
};

// Index i is the popup's item "Language_%d.png" with i, and its tag.
inline constexpr std::array<OfferedLanguage, 11> kOfferedLanguages{{
    {"Chinese", 54, {180, 740}, "title_Chinise.png"},
    {"French", 19, {380, 740}, "title_French.png"},
    {"German", 10, {580, 740}, "title_German.png"},
    {"Spanish", 15, {180, 570}, "title_Spanish.png"},
    {"Russian", 41, {380, 570}, "title_Russian.png"},
    {"Korean", 29, {580, 570}, "title_Korian.png"},
    {"Japanese", 26, {180, 400}, "title_Japanese.png"},
    {"Dutch", 34, {380, 400}, "title_Dutch.png"},
    {"Arabic", 2, {580, 400}, "title_Arabic.png"},
    {"Hindi", 21, {180, 240}, "title_Hindi.png"},
    {"English", 10, {380, 240}, "title_eng.png"},
}};

// The English item: its id (10, into which the table's 13 is folded) is German's too.
inline constexpr int kEnglishItem = 10;

// The home screen's title for a settled language id: the offered language with that id; id 10
// (English and German alike, they cannot be told apart) and every id not offered give the
// English title.
const char* titlePictureForLanguage(int languageId);
