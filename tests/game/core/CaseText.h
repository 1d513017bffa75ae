// Test-name parts for cases whose text itself is under test (codes, numbers as typed): spaces,
// signs and punctuation are spelt out, so texts that differ only there still get distinct names
// ("-" is "minus", "de_" is "de_underscore", "" is "empty").
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "support/CaseName.h"

namespace coretest {

inline std::string caseNameOfText(std::string_view text) {
  std::string spelt;
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalnum(c)) {
      spelt += ch;
      continue;
    }
    switch (ch) {
      case ' ':
        spelt += " space ";
        break;
      case '-':
        spelt += " minus ";
        break;
      case '+':
        spelt += " plus ";
        break;
      case '.':
        spelt += " point ";
        break;
      case '_':
        spelt += " underscore ";
        break;
      default:
        spelt += " symbol ";
        break;
    }
  }
  return stagekit::test::caseName(spelt);
}

}  // namespace coretest
