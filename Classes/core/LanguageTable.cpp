/*
 * Maps language codes to ids by position in one array, and ids to the text column they read.
 */
#include "core/LanguageTable.h"

const std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de",  //  0 to 10
    "el", "em", "en", "eo", "es", "et", "fa", "fi", "fr", "he", "hi",  // 11 to 21
    "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk",  // 22 to 32
    "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru", "sk", "sl",  // 33 to 43
    "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh",  // 44 to 54
};

int languageIdForCode(std::string_view code) {
  for (int id = 0; id < kLanguageCount; ++id) {
    if (kLanguageCodes[static_cast<size_t>(id)] == code) return id;
  }
  // Unknown codes yield the unfolded 13, so a caller picking a text column still has to pass the
  // result through foldEnglishLanguageId, which gives 10.
  return kEnglishLanguageId;
}

int foldEnglishLanguageId(int languageId) {
  return languageId == kEnglishLanguageId ? kEnglishTextColumn : languageId;
}

bool isLanguageId(int languageId) {
  return languageId >= 0 && languageId < kLanguageCount;
}
