/*
 * Builds the table of key names from quoted text and answers whether a written key belongs to it.
 * The text is read in two passes: the first collects every quoted string and notes which are
 * followed by a range, the second sorts them into exact names and numbered patterns. Lookups then
 * try the exact names before the patterns.
 */
#include "KnownKeys.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace soak {

KnownKeys KnownKeys::fromHeader(const std::string& headerPath, std::string& error) {
  std::ifstream in(headerPath);
  if (!in) {
    error = "cannot read the key table " + headerPath;
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return fromText(text.str());
}

namespace {

// "Tool12" -> {"Tool", 12}; false when the text does not end in a number.
bool splitNumber(const std::string& text, std::string& stem, int& number) {
  // Scans back over the trailing digits. More than six are refused, so std::stoi below cannot
  // overflow an int.
  std::size_t digits = text.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
  if (digits == text.size() || text.size() - digits > 6) return false;
  stem = text.substr(0, digits);
  number = std::stoi(text.substr(digits));
  return true;
}

}  // namespace

KnownKeys KnownKeys::fromText(std::string_view text) {
  KnownKeys keys;
  std::vector<std::string> quoted;
  std::vector<bool> rangeStart;  // the text is followed by ` to "` (a numbered range)
  std::size_t at = 0;
  while ((at = text.find('"', at)) != std::string_view::npos) {
    const std::size_t end = text.find('"', at + 1);
    if (end == std::string_view::npos) break;
    quoted.emplace_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
    // Looks just past the closing quote; the entry stays index for index with `quoted`.
    rangeStart.push_back(text.substr(at).starts_with(" to \""));
  }
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    const std::string& key = quoted[i];
    // Empty strings and strings with a space are taken for prose, not keys.
    if (key.empty() || key.find(' ') != std::string::npos) continue;
    const std::size_t number = key.find("%d");
    if (number != std::string::npos) {
      keys.numbered_.push_back({key.substr(0, number), key.substr(number + 2)});
      continue;
    }
    keys.exact_.push_back(key);
    // "Tool1" to "Tool12": every key between.
    std::string stem, lastStem;
    int first = 0, last = 0;
    if (rangeStart[i] && i + 1 < quoted.size() && splitNumber(key, stem, first) &&
        splitNumber(quoted[i + 1], lastStem, last) && stem == lastStem) {
      // Only the inner numbers are added: for "Tool1" to "Tool12" this gives Tool2 to Tool11,
      // since both ends are quoted strings with their own turn in the loop.
      for (int n = first + 1; n < last; ++n) keys.exact_.push_back(stem + std::to_string(n));
    }
  }
  return keys;
}

bool KnownKeys::contains(std::string_view key) const {
  if (std::find(exact_.begin(), exact_.end(), key) != exact_.end()) return true;
  return std::any_of(numbered_.begin(), numbered_.end(), [key](const Numbered& n) {
    // Demands at least one character between the two parts. Without it they could overlap in a
    // short key, and all_of would accept an empty number.
    if (key.size() <= n.before.size() + n.after.size()) return false;
    if (!key.starts_with(n.before) || !key.ends_with(n.after)) return false;
    const std::string_view digits =
        key.substr(n.before.size(), key.size() - n.before.size() - n.after.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  });
}

}  // namespace soak
