/*
 * Works out month lengths and rolls a run of day numbers over the month's end.
 */
#include "core/LaunchDate.h"

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year) {
  switch (month) {
    case 1:
      return isLeapYear(year) ? 29 : 28;
    case 3:
    case 5:
    case 8:
    case 10:
      return 30;
    default:
      return 31;
  }
}

std::array<int, 5> fiveDayWindow(int day, int month, int year) {
  const int length = daysInMonth(month, year);
  std::array<int, 5> days{};
  int next = day;
  for (int& d : days) {
    // From day 30 of month 0 (31 days) the window is 30, 31, 1, 2, 3.
    if (next > length) next = 1;
    d = next++;
  }
  return days;
}
