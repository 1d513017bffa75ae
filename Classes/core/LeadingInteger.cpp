/*
 * Parses a leading decimal number in one pass over blanks, sign and digits, then clamps it to int.
 */
#include "core/LeadingInteger.h"

#include <climits>
#include <cstdint>

namespace {
bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

LeadingInteger parseLeadingInteger(std::string_view text) {
  LeadingInteger result;
  size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulate in 64 bits and stop growing once past the int range, so no step overflows.
  constexpr std::int64_t limit = static_cast<std::int64_t>(INT_MAX) + 1;
  std::int64_t magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    result.found = true;
    // Growth stops above 2147483648, so the largest value reached is 21474836489, while further
    // digits are still consumed.
    if (magnitude <= limit) magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (!result.found) return result;
  std::int64_t value = negative ? -magnitude : magnitude;
  // The sign is applied first, so "-2147483648" fits unclamped, but "2147483648" becomes INT_MAX
  // with clamped set.
  if (value > INT_MAX) {
    value = INT_MAX;
    result.clamped = true;
  } else if (value < INT_MIN) {
    value = INT_MIN;
    result.clamped = true;
  }
  result.value = static_cast<int>(value);
  return result;
}
