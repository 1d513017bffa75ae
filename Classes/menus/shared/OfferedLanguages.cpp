/*
 * Looks up a title picture by language id, testing English first because German stands earlier in
 * the table with the same id 10 and would otherwise win.
 */
#include "menus/shared/OfferedLanguages.h"

const char* titlePictureForLanguage(int languageId) {
  const OfferedLanguage& english = kOfferedLanguages[kEnglishItem];
  if (languageId == english.languageId) return english.titlePicture;
  for (const OfferedLanguage& language : kOfferedLanguages) {
    if (language.languageId == languageId) return language.titlePicture;
  }
  return english.titlePicture;
}
