// Calendar arithmetic of the first launch: month lengths and the five-day window of day
// flags written from the day of the first launch on.
#pragma once

#include <array>

// Gregorian leap year: divisible by 4 and not by 100, or divisible by 400.
bool isLeapYear(int year);

// Days in a month; month counts from 0 (January) to 11 (December).
int daysInMonth(int month, int year);

// The five day numbers from `day` on: day, day + 1, ... while within the month, then 1, 2, ...
// past its end. month counts from 0.
std::array<int, 5> fiveDayWindow(int day, int month, int year);
