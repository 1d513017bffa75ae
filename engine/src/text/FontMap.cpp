/*
 * Parses the font table into a map from family to font files. Each line holds a family and then
 * its files in order of preference, separated by "|". Blank and comment lines are ignored, while a
 * line lacking a family or a file is counted as bad and skipped.
 */
#include <string>

#include "stagekit/FontLibrary.h"

namespace stagekit {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Dropping '\r' lets tables with Windows line ends parse the same.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

FontMap parseFontMap(std::string_view text, const std::string& folder, int* badLines) {
  FontMap map;
  int bad = 0;
  for (std::size_t pos = 0; pos <= text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    std::size_t bar = line.find('|');
    std::string family(trim(line.substr(0, bar)));
    if (bar == std::string_view::npos || family.empty()) {
      ++bad;
      continue;
    }
    std::vector<std::string> files;
    std::string_view rest = line.substr(bar + 1);
    while (true) {
      std::size_t next = rest.find('|');
      std::string_view file = trim(rest.substr(0, next));
      if (!file.empty()) {
        // The folder is joined without a separator, so it must already end in one.
        files.push_back(file.front() == '/' ? std::string(file) : folder + std::string(file));
      }
      if (next == std::string_view::npos) break;
      rest = rest.substr(next + 1);
    }
    if (files.empty()) {
      ++bad;
      continue;
    }
    // A family listed twice keeps only its last line.
    map[family] = std::move(files);
  }
  if (badLines) *badLines = bad;
  return map;
}

}  // namespace stagekit
