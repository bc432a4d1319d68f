/*
 * Converts between calendar fields and a count of seconds from 0001-01-01, and reads and writes
 * dates as text. TotalSeconds and FromTotalSeconds undo each other for valid dates, and the date
 * arithmetic is built on that pair. ParseGeneral tries the strict form first, then moves one
 * Cursor through the date part and the time part. The part parsers check only the layout; field
 * ranges are left to IsValid at the end.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Counts for a common year; users add the leap day themselves for months after February.
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Counts the days of all earlier years: year 1 gives 0, and year 5 gives 4 * 365 + 1 = 1461.
constexpr int64_t DaysBeforeYear(int64_t year) {
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

constexpr int64_t kMaxSeconds = DaysBeforeYear(10000) * kSecondsPerDay - 1;  // 9999-12-31 23:59:59

// A tiny cursor over the text: every reader checks bounds, nothing throws.
struct Cursor {
  std::string_view s;
  size_t i = 0;

  bool AtEnd() const { return i >= s.size(); }
  char Peek() const { return AtEnd() ? '\0' : s[i]; }
  bool Eat(char c) {
    // The AtEnd test is needed because Peek returns '\0' at the end, which would match a search
    // for that character.
    if (Peek() != c || AtEnd()) return false;
    ++i;
    return true;
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  // Read between minDigits and maxDigits ASCII digits.
  bool Number(int minDigits, int maxDigits, int& out) {
    // Stops at maxDigits and leaves further digits for the next reader. Callers ask for at most 7
    // digits, so v cannot overflow.
    int n = 0, v = 0;
    while (n < maxDigits && !AtEnd() && IsDigit(s[i])) {
      v = v * 10 + (s[i] - '0');
      ++i;
      ++n;
    }
    // Written on failure too, with whatever was read, so the return value must be tested.
    out = v;
    return n >= minDigits;
  }
  bool Blanks() {
    size_t start = i;
    while (!AtEnd() && s[i] == ' ') ++i;
    return i > start;
  }
};

std::string_view Trim(std::string_view t) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  return t;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Date part: "yyyy-M-d", "yyyy/M/d" or "M/d/yyyy". Sets yearFirst for the caller.
bool ParseDatePart(Cursor& c, DateTime& d, bool& yearFirst) {
  size_t start = c.i;
  int a = 0;
  if (!c.Number(1, 4, a)) return false;
  // The number of leading digits picks the layout: "2024-3-5" starts with four and is year first,
  // "3/5/2024" is month first.
  if (c.i - start == 4) {
    yearFirst = true;
    char sep = c.Peek();
    if (sep != '-' && sep != '/') return false;
    c.Eat(sep);
    d.year = a;
    // The second separator must equal the first, so "2024-03/05" is refused.
    return c.Number(1, 2, d.month) && c.Eat(sep) && c.Number(1, 2, d.day);
  }
  if (c.i - start > 2) return false;
  yearFirst = false;
  d.month = a;
  if (!c.Eat('/') || !c.Number(1, 2, d.day) || !c.Eat('/')) return false;
  size_t ys = c.i;
  // Number stops after four digits, so the next character is checked to refuse a five-digit year.
  return c.Number(4, 4, d.year) && c.i - ys == 4 && !Cursor::IsDigit(c.Peek());
}

// Time part: "H:mm[:ss[.fff]]" with an optional " AM"/" PM".
bool ParseTimePart(Cursor& c, DateTime& d, bool allowFraction) {
  if (!c.Number(1, 2, d.hour) || !c.Eat(':') || !c.Number(2, 2, d.minute)) return false;
  if (c.Eat(':')) {
    if (!c.Number(2, 2, d.second)) return false;
    if (allowFraction && c.Peek() == '.') {
      c.Eat('.');
      int ignored = 0;
      if (!c.Number(1, 7, ignored)) return false;  // sub-second part is dropped
    }
  }
  size_t beforeBlank = c.i;
  if (c.Blanks()) {
    char a = Upper(c.Peek());
    if (a != 'A' && a != 'P') {
      // Steps back over the blanks and still succeeds, because the time itself was read;
      // ParseGeneral then refuses the text for its unread rest, as with "10:30 UTC".
      c.i = beforeBlank;
      return true;
    }
    ++c.i;
    if (Upper(c.Peek()) != 'M') return false;
    ++c.i;
    if (d.hour < 1 || d.hour > 12) return false;
    // The remainder turns 12 into 0 before the afternoon shift: 12 AM gives 0, 12 PM gives 12 and
    // 3 PM gives 15.
    d.hour = (d.hour % 12) + (a == 'P' ? 12 : 0);
  }
  return true;
}

}  // namespace

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in bounds; a length of 0 also means that no day fits such a month.
  if (m < 1 || m > 12) return 0;
  return (m == 2 && IsLeapYear(y)) ? 29 : kDays[m - 1];
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59;
}

int64_t DateTime::TotalSeconds() const {
  // Out-of-range year and month are clamped so the table lookups stay in bounds; day and time
  // fields count linearly (a 32nd of January reads as the 1st of February).
  int y = std::clamp(year, 1, 9999);
  int m = std::clamp(month, 1, 12);
  // For 2024-03-01 the part within the year is 59 + 1 + 0 = 60 days, the 1 being the leap day.
  int64_t days = DaysBeforeYear(y) + kDaysBeforeMonth[m - 1] + ((m > 2 && IsLeapYear(y)) ? 1 : 0) +
                 (static_cast<int64_t>(day) - 1);
  // Widened before multiplying, since year 9999 lies over 300 billion seconds from the start,
  // beyond a 32-bit int.
  return days * kSecondsPerDay + static_cast<int64_t>(hour) * 3600 +
         static_cast<int64_t>(minute) * 60 + second;
}

DateTime DateTime::FromTotalSeconds(int64_t s) {
  s = std::clamp<int64_t>(s, 0, kMaxSeconds);
  int64_t n = s / kSecondsPerDay;
  int64_t rem = s % kSecondsPerDay;

  // Peel off 400-, 100-, 4- and 1-year cycles; the last day of a long cycle stays in its last year.
  int64_t n400 = n / 146097;
  n %= 146097;
  // The cap keeps the last day of a 400-year cycle in year 400. There n is 146096 and n / 36524
  // gives 4; capped to 3, it leaves 36524 days, then n4 = 24, n1 = 3 (capped again) and day index
  // 365, which is 31 December of 300 + 96 + 3 + 1 = 400.
  int64_t n100 = std::min<int64_t>(n / 36524, 3);
  n -= n100 * 36524;
  int64_t n4 = n / 1461;
  n %= 1461;
  int64_t n1 = std::min<int64_t>(n / 365, 3);
  n -= n1 * 365;

  DateTime d;
  d.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  int dayOfYear = static_cast<int>(n);  // 0-based
  d.month = 1;
  while (d.month < 12 && dayOfYear >= DaysInMonth(d.year, d.month)) {
    dayOfYear -= DaysInMonth(d.year, d.month);
    ++d.month;
  }
  d.day = dayOfYear + 1;
  d.hour = static_cast<int>(rem / 3600);
  d.minute = static_cast<int>(rem % 3600 / 60);
  d.second = static_cast<int>(rem % 60);
  return d;
}

int DateTime::DayOfYear() const {
  int y = std::clamp(year, 1, 9999);
  int m = std::clamp(month, 1, 12);
  return kDaysBeforeMonth[m - 1] + ((m > 2 && IsLeapYear(y)) ? 1 : 0) + day;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  int64_t w = (TotalDays() + 1) % 7;
  // The remainder keeps the sign of a negative day count, which out-of-range fields can produce,
  // so it is shifted back into 0..6.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

std::string DateTime::ToString() const {
  char buf[64];
  // Same layout as ParseExact reads, so a valid date survives the round trip.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute,
                second);
  return buf;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view t) {
  // "MM/dd/yyyy HH:mm:ss": every field zero padded, nothing before or after.
  static constexpr std::string_view kPattern = "00/00/0000 00:00:00";
  if (t.size() != kPattern.size()) return std::nullopt;
  for (size_t i = 0; i < t.size(); ++i) {
    bool digit = Cursor::IsDigit(t[i]);
    // A '0' in the pattern stands for any digit; other characters must match themselves.
    if (kPattern[i] == '0' ? !digit : t[i] != kPattern[i]) return std::nullopt;
  }
  // Needs no checks of its own, because the loop above has proved these positions to be digits.
  auto num = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (t[i] - '0');
    return v;
  };
  DateTime d{num(6, 4), num(0, 2), num(3, 2), num(11, 2), num(14, 2), num(17, 2)};
  if (!d.IsValid()) return std::nullopt;
  return d;
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
  if (auto exact = ParseExact(text)) return exact;
  Cursor c{Trim(text)};
  DateTime d;
  bool yearFirst = false;
  if (!ParseDatePart(c, d, yearFirst)) return std::nullopt;
  if (!c.AtEnd()) {
    // 'T' is accepted only after a year-first date; otherwise at least one blank must separate
    // date and time.
    bool isoT = yearFirst && c.Eat('T');
    if (!isoT && !c.Blanks()) return std::nullopt;
    // yearFirst doubles as the permission for a fraction, so "1/2/2024 10:00:00.5" is refused.
    if (!ParseTimePart(c, d, yearFirst)) return std::nullopt;
  }
  // Rejects leftovers such as "Z" or "+02:00", and well-formed but impossible dates such as
  // 2023-02-29.
  if (!c.AtEnd() || !d.IsValid()) return std::nullopt;
  return d;
}

}  // namespace engine
