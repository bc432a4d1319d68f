#pragma once
// Local calendar date-time with one-second resolution, proleptic Gregorian, years 1..9999.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  /// The earliest date, 0001-01-01 00:00:00 (what a missing date reads as).
  static constexpr DateTime MinValue() { return {}; }
  /// Build from seconds since 0001-01-01 00:00:00 (clamped to the valid range).
  static DateTime FromTotalSeconds(int64_t s);
  /// Seconds since 0001-01-01 00:00:00.
  int64_t TotalSeconds() const;
  /// Days since 0001-01-01.
  int64_t TotalDays() const { return TotalSeconds() / 86400; }
  /// Day of the year, 1..366.
  int DayOfYear() const;
  /// Day of the week, 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;
  DateTime AddSeconds(int64_t s) const { return FromTotalSeconds(TotalSeconds() + s); }
  DateTime AddDays(int64_t d) const { return AddSeconds(d * 86400); }
  /// The same date at 00:00:00.
  DateTime Date() const { return {year, month, day, 0, 0, 0}; }
  /// True when the fields name a real date and time.
  bool IsValid() const;
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  /// Format as "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  /// Parse exactly "MM/dd/yyyy HH:mm:ss"; nullopt on anything else.
  static std::optional<DateTime> ParseExact(std::string_view text);
  /// Parse the exact form or another common form with a four-digit year: "yyyy-MM-dd HH:mm:ss",
  /// "yyyy/MM/dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "M/d/yyyy h:mm:ss AM/PM", "M/d/yyyy H:mm:ss",
  /// seconds optional, or a date alone (midnight). Surrounding blanks are ignored; nullopt on
  /// anything else. Time-zone suffixes are rejected rather than misread as local time.
  static std::optional<DateTime> ParseGeneral(std::string_view text);
  /// The latest date, 9999-12-31 23:59:59.
  static constexpr DateTime MaxValue() { return {9999, 12, 31, 23, 59, 59}; }

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
