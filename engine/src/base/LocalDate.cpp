/*
 * Supplies the local date and time through a replaceable source, and builds full date records from
 * plain fields. Callers go through getInstance(), which yields the installed source or else the
 * system clock. Months count from 0 and both ways of filling a record agree on weekday (Sunday is
 * 0) and yearDay (January 1 is 0).
 */
#include "stagekit/LocalDate.h"

#include <ctime>

namespace stagekit {

namespace {
LocalDate*& installedDate() {
  static LocalDate* installed = nullptr;
  return installed;
}

bool leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to the date (proleptic Gregorian; month 0..11).
long daysFromEpoch(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the very end and keeps the other
  // month lengths in a regular pattern. January and February therefore belong to the year before.
  int y = year - (month < 2 ? 1 : 0);
  int m = month + 1;
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe is 135080, so 584388 + 135080 - 719468 gives 0.
  return era * 146097 + doe - 719468;
}
}  // namespace

LocalDate* LocalDate::getInstance() {
  if (LocalDate* date = installedDate()) return date;
  static SystemLocalDate system;
  return &system;
}

void LocalDate::setInstance(LocalDate* date) {
  installedDate() = date;
}

LocalDateTime LocalDate::make(int year, int month, int day, int hour, int minute, int second) {
  static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  LocalDateTime d;
  d.year = year;
  d.month = month < 0 ? 0 : (month > 11 ? 11 : month);
  d.day = day;
  d.hour = hour;
  d.minute = minute;
  d.second = second;
  d.yearDay = kCumulative[d.month] + day - 1 + (d.month > 1 && leap(year) ? 1 : 0);
  long days = daysFromEpoch(year, d.month, day);
  // The remainder is negative before 1970, hence the added 7: for day -1, (-1 + 7 + 4) % 7 is 3, a
  // Wednesday.
  d.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  return d;
}

LocalDateTime SystemLocalDate::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalDateTime d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  d.weekday = tm.tm_wday;
  d.yearDay = tm.tm_yday;
  return d;
}

}  // namespace stagekit
