/*
 * Turns an English key into the text to show. The key picks a row of texts in towerPositions and
 * the language id picks the column; kEnglishTextColumn and then the key itself stand in when
 * either is missing. The language id is worked out again on each lookup, from the stored choice or
 * else the device, so a new choice shows with the next text asked for and needs no reload.
 * loadLocalisationTable builds a table of the same shape and returns it to its caller.
 */
#include "core/QorMultiLanguageString.h"

#include <unordered_set>

#include "core/LanguageTable.h"
#include "core/PersistentKeys.h"
#include "stagekit/Device.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Log.h"
#include "stagekit/UserDefault.h"

namespace {
constexpr const char* kTag = "MultiLanguage";

// Keys returned as their own text, kept so the returned pointer lives for the whole run.
const char* internedKey(std::string key) {
  // Set elements keep their address when the set grows, so pointers handed out earlier stay good.
  // A key asked for twice finds its first copy, so repeats take no more memory.
  static std::unordered_set<std::string> keys;
  return keys.insert(std::move(key)).first->c_str();
}

const std::string* textAt(const std::vector<std::string>& texts, int column) {
  // Rows may be shorter than the list of languages: with 11 texts, column 10 is the last and
  // column 11 gives null.
  if (column < 0 || static_cast<size_t>(column) >= texts.size()) return nullptr;
  return &texts[static_cast<size_t>(column)];
}
}  // namespace

int currentDeviceLanguageID() {
  return languageIdForCode(stagekit::Device::getInstance()->getLanguageCode());
}

int chosenLanguageID() {
  if (PersistentKeys::IsLocalAppLanguage.read()) {
    // An absent id reads as 0, which is itself a valid language id, so it is used without a log
    // line.
    const int stored = PersistentKeys::MyMultiLanguageID.read();
    if (isLanguageId(stored)) return stored;
    // Every text asks: said once.
    if (stagekit::UserDefault::getInstance()->firstReport(
            PersistentKeys::MyMultiLanguageID.name())) {
      SK_LOGW(kTag, "stored \"%s\" %d is not a language; the device language is used",
              PersistentKeys::MyMultiLanguageID.name().c_str(), stored);
    }
  }
  return currentDeviceLanguageID();
}

LocalisationTable loadLocalisationTable(const std::string& fileName) {
  LocalisationTable table;
  const stagekit::ValueMap root = stagekit::FileUtils::getInstance()->getValueMapFromFile(fileName);
  int skipped = 0;
  for (const auto& [key, value] : root) {
    if (value.getType() != stagekit::Value::Type::VECTOR) {
      ++skipped;
      continue;
    }
    // An empty array still makes a row, so its key is found later but has no column to show.
    std::vector<std::string>& texts = table[key];
    for (const stagekit::Value& text : value.asValueVector()) texts.push_back(text.asString());
  }
  if (skipped > 0) SK_LOGW(kTag, "%s: %d entries are not text arrays", fileName.c_str(), skipped);
  if (table.empty()) {
    SK_LOGE(kTag, "%s holds no texts; every text falls back to its key", fileName.c_str());
  }
  return table;
}

const char* QorMultiLanguageString(std::string key) {
  // Set before the lookup, so the global is current even when the key is unknown. A device code
  // outside the table gives 13, which folds to column 10.
  LanguageID = foldEnglishLanguageId(chosenLanguageID());
  const auto entry = towerPositions.find(key);
  if (entry == towerPositions.end()) {
    SK_LOGW(kTag, "no text for \"%s\"; the key is shown", key.c_str());
    return internedKey(std::move(key));
  }
  // Only a missing element falls through; an element that is present but empty is returned as it
  // is.
  if (const std::string* text = textAt(entry->second, LanguageID)) return text->c_str();
  if (const std::string* text = textAt(entry->second, kEnglishTextColumn)) {
    SK_LOGW(kTag, "\"%s\" has no text for language %d; column %d is shown", key.c_str(), LanguageID,
            kEnglishTextColumn);
    return text->c_str();
  }
  SK_LOGW(kTag, "\"%s\" has no text for language %d nor %d; the key is shown", key.c_str(),
          LanguageID, kEnglishTextColumn);
  return internedKey(std::move(key));
}
