// Reads the translation table (data/translations.txt) and writes "MultiLanguage.plist": each
// key maps to 55 strings indexed by language id, English (id 10) where no translation is given.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Pack.h"
#include "PlistWriter.h"

namespace assetgen {
namespace {

// Valid ids run from 0 to 54, and an id is also the position in each written array.
constexpr int kLanguages = 55;
constexpr int kEnglish = 10;

}  // namespace

// Collects the whole table first, then writes it. Bad lines and keys without English are reported
// and make the result false, but the remaining keys are still written; only an unreadable input
// stops early.
bool writeLocalisation(const std::string& outDir, const std::string& dataDir) {
  std::string path = dataDir + "/translations.txt";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "assetgen: cannot read %s\n", path.c_str());
    return false;
  }
  std::map<std::string, std::map<int, std::string>> table;
  std::string line, key;
  int lineNo = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      key = line.substr(1, line.size() - 2);
      // Creates the entry even if no text follows, so an empty key is reported below as lacking
      // English. A repeated header adds to the same entry.
      table[key];
      continue;
    }
    size_t tab = line.find('\t');
    int id = -1;
    if (tab != std::string::npos) id = std::atoi(line.substr(0, tab).c_str());
    if (key.empty() || tab == std::string::npos || id < 0 || id >= kLanguages) {
      std::fprintf(stderr, "assetgen: %s:%d: expected \"<id>\\t<text>\" under a [key]\n",
                   path.c_str(), lineNo);
      ok = false;
      continue;
    }
    // A later line for the same id replaces the earlier one, and further tabs stay in the text.
    table[key][id] = line.substr(tab + 1);
  }
  PlistWriter w;
  w.beginDict();
  for (const auto& [k, texts] : table) {
    auto en = texts.find(kEnglish);
    // Checked before the key is written, so a skipped entry leaves no key without a value.
    if (en == texts.end()) {
      std::fprintf(stderr, "assetgen: %s: key \"%s\" has no English text (id 10)\n", path.c_str(),
                   k.c_str());
      ok = false;
      continue;
    }
    w.key(k);
    w.beginArray();
    for (int id = 0; id < kLanguages; ++id) {
      auto t = texts.find(id);
      w.string(t != texts.end() ? t->second : en->second);
    }
    w.endArray();
  }
  w.endDict();
  return writeText(outDir + "/MultiLanguage.plist", w.finish()) && ok;
}

}  // namespace assetgen
