// The local date and time, injectable so tests set the day.
#pragma once

namespace stagekit {

struct LocalDateTime {
  int year = 1970;  // full year (2024)
  int month = 0;    // 0 January to 11 December
  int day = 1;      // day of the month, 1 to 31
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 0 Sunday to 6 Saturday
  int yearDay = 0;  // 0 to 365
};

class LocalDate {
 public:
  virtual ~LocalDate() = default;
  // The local date and time now.
  virtual LocalDateTime now() = 0;

  // The installed source; the system clock when none is installed.
  static LocalDate* getInstance();
  // Installs a source (not owned); null restores the system clock.
  static void setInstance(LocalDate* date);

  // A date with weekday and year day worked out from year, month and day.
  static LocalDateTime make(int year, int month, int day, int hour = 12, int minute = 0,
                            int second = 0);
};

// The system clock through localtime.
class SystemLocalDate : public LocalDate {
 public:
  LocalDateTime now() override;
};

// A fixed date that tests set.
class FixedLocalDate : public LocalDate {
 public:
  FixedLocalDate() : value_(make(2024, 0, 15)) {}
  explicit FixedLocalDate(const LocalDateTime& value) : value_(value) {}
  void set(const LocalDateTime& value) { value_ = value; }
  LocalDateTime now() override { return value_; }

 private:
  LocalDateTime value_;
};

}  // namespace stagekit
