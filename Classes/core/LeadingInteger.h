// Reads the decimal integer a text starts with, the way the size report's text is read.
#pragma once

#include <string_view>

struct LeadingInteger {
  int value = 0;         // 0 when the text does not start with a number
  bool found = false;    // a number was found
  bool clamped = false;  // the number was beyond int and was clamped to INT_MIN / INT_MAX
};

// Skips leading white space, takes an optional sign and the digits that follow; stops at the
// first other character. A number beyond the int range is clamped.
LeadingInteger parseLeadingInteger(std::string_view text);
