// Readable, stable names for the cases of parameterised suites, so ctest lists
// "Table/TiltRampTable.FollowsTheDocumentedRamp/half_a_second" rather than the bytes of the
// case. Use as the name generator of INSTANTIATE_TEST_SUITE_P:
//
//   INSTANTIATE_TEST_SUITE_P(Table, MySuite, ::testing::ValuesIn(kCases),
//                            stagekit::test::caseNameOf(&MyCase::what));
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace stagekit::test {

// Turns free text into a test-name part: letters and digits kept, a minus sign before a digit
// spelt "minus", every other run of characters one underscore, none at the ends ("empty" when
// nothing is left). Distinct cases must still give distinct names: GoogleTest stops with an
// error naming the duplicate.
inline std::string caseName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c)) {
      if (gap && !name.empty()) name += '_';
      gap = false;
      name += static_cast<char>(c);
    } else if (c == '-' && i + 1 < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      if (!name.empty()) name += '_';
      gap = false;
      name += "minus";
    } else {
      gap = true;
    }
  }
  return name.empty() ? "empty" : name;
}

// A name generator reading a text member of the case (const char* or std::string).
template <class Case, class Text>
auto caseNameOf(Text Case::*member) {
  return [member](const auto& info) { return caseName(info.param.*member); };
}

}  // namespace stagekit::test
