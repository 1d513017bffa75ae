/*
 * Checks the calendar arithmetic behind the launch dates: five consecutive days from a given date,
 * and the length of a month. Months count from 0 in the inputs and from 1 in the test names that
 * calendarName builds. Both functions take the date as arguments, so the cases are fixed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "core/LaunchDate.h"

namespace {

// "2023_05_10" for 10 May 2023 (`month` counts from 0 for January); "2023_05" without a day.
std::string calendarName(int year, int month, int day = 0) {
  // A day of 0, the default, means none and gives the month-only form; adding 1 turns January's 0
  // into 01.
  char name[32];
  if (day > 0) {
    std::snprintf(name, sizeof name, "%04d_%02d_%02d", year, month + 1, day);
  } else {
    std::snprintf(name, sizeof name, "%04d_%02d", year, month + 1);
  }
  return name;
}

struct WindowCase {
  int day;
  int month;  // 0 January
  int year;
  // Day numbers alone, without the month they fall in: 29 April gives 29, 30, 1, 2, 3.
  std::array<int, 5> days;
};

class FiveDayWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(FiveDayWindowTest, WrapsPastTheMonthEnd) {
  const WindowCase& c = GetParam();
  EXPECT_EQ(fiveDayWindow(c.day, c.month, c.year), c.days);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, FiveDayWindowTest,
    testing::Values(WindowCase{10, 4, 2023, {10, 11, 12, 13, 14}},   // no wrap
                    WindowCase{29, 3, 2023, {29, 30, 1, 2, 3}},      // 30-day April
                    WindowCase{31, 0, 2023, {31, 1, 2, 3, 4}},       // 31-day January
                    WindowCase{27, 11, 2023, {27, 28, 29, 30, 31}},  // December, just fits
                    WindowCase{28, 11, 2023, {28, 29, 30, 31, 1}},   // December wraps
                    WindowCase{27, 1, 2023, {27, 28, 1, 2, 3}},      // February, common year
                    WindowCase{27, 1, 2024, {27, 28, 29, 1, 2}},     // February, leap year
                    WindowCase{27, 1, 2000, {27, 28, 29, 1, 2}},     // 2000 is leap
                    WindowCase{27, 1, 1900, {27, 28, 1, 2, 3}},      // 1900 is not
                    WindowCase{29, 1, 2024, {29, 1, 2, 3, 4}},       // leap day itself
                    WindowCase{1, 6, 2023, {1, 2, 3, 4, 5}}),
    [](const auto& info) {
      return calendarName(info.param.year, info.param.month, info.param.day);
    });

struct MonthCase {
  int month;
  int year;
  int days;
};

class MonthLengthTest : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthLengthTest, CountsDays) {
  EXPECT_EQ(daysInMonth(GetParam().month, GetParam().year), GetParam().days);
}

// A year divisible by 100 is a leap year only when 400 divides it too: 2000 gives February 29
// days, 1900 and 2100 give 28. The February cases differ in year, which keeps their names
// distinct.
INSTANTIATE_TEST_SUITE_P(
    Calendar, MonthLengthTest,
    testing::Values(MonthCase{0, 2023, 31}, MonthCase{1, 2023, 28}, MonthCase{1, 2024, 29},
                    MonthCase{1, 2000, 29}, MonthCase{1, 1900, 28}, MonthCase{1, 2100, 28},
                    MonthCase{2, 2023, 31}, MonthCase{3, 2023, 30}, MonthCase{4, 2023, 31},
                    MonthCase{5, 2023, 30}, MonthCase{6, 2023, 31}, MonthCase{7, 2023, 31},
                    MonthCase{8, 2023, 30}, MonthCase{9, 2023, 31}, MonthCase{10, 2023, 30},
                    MonthCase{11, 2023, 31}),
    [](const auto& info) { return calendarName(info.param.year, info.param.month); });

}  // namespace
