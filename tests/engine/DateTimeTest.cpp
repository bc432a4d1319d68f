/*
 * Pins down the calendar arithmetic, text formats and clocks built on DateTime. Dates are counted
 * in seconds from 01/01/0001 00:00:00, and most tests go from fields to that count or to text and
 * back, expecting the same value. ParseExact takes a single fixed layout, while ParseGeneral takes
 * several common ones; both answer nullopt for text they refuse. The clock tests at the end check
 * that a hand-moved clock follows the same arithmetic and that the system clock gives a plausible
 * date.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.h"
#include "engine/WallClock.h"

namespace engine {
namespace {

using D = DateTime;

TEST(DateTimeTest, RoundTripsThroughTextAndSeconds) {
  struct Case {
    DateTime d;
    const char* text;
  };
  // Both ends of the range, leap days (2000 is a leap year because 400 divides it), the last
  // second of a year, and a year that must be padded to four digits.
  const Case cases[] = {
      {D::MinValue(), "01/01/0001 00:00:00"},
      {D::MaxValue(), "12/31/9999 23:59:59"},
      {{2024, 2, 29, 12, 34, 56}, "02/29/2024 12:34:56"},
      {{2000, 2, 29, 0, 0, 1}, "02/29/2000 00:00:01"},
      {{1999, 12, 31, 23, 59, 59}, "12/31/1999 23:59:59"},
      {{2026, 7, 4, 9, 5, 3}, "07/04/2026 09:05:03"},
      {{400, 12, 31, 0, 0, 0}, "12/31/0400 00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.d.ToString(), c.text);
    EXPECT_EQ(D::ParseExact(c.text), c.d);
    EXPECT_EQ(D::ParseGeneral(c.text), c.d);
    EXPECT_EQ(D::FromTotalSeconds(c.d.TotalSeconds()), c.d);
  }
}

TEST(DateTimeTest, TotalSecondsOfKnownDates) {
  EXPECT_EQ(D::MinValue().TotalSeconds(), 0);
  // 719162 days of 86400 s lie between year 1 and the Unix epoch.
  EXPECT_EQ((D{1970, 1, 1, 0, 0, 0}).TotalSeconds(), 62135596800);
  EXPECT_EQ((D{2000, 1, 1, 0, 0, 0}).TotalSeconds(), 63082281600);
  EXPECT_EQ((D{2024, 2, 29, 0, 0, 0}).TotalSeconds(), 63844761600);
  // One second short of year 10000, whose count would be 315537897600.
  EXPECT_EQ(D::MaxValue().TotalSeconds(), 315537897599);
  // The noon half day is dropped: the seconds on the right are those of that day's midnight, which
  // makes 739616 whole days.
  EXPECT_EQ((D{2026, 1, 1, 12, 0, 0}).TotalDays(), 63902822400 / 86400);
}

TEST(DateTimeTest, SecondsOutsideTheRangeClamp) {
  EXPECT_EQ(D::FromTotalSeconds(-1), D::MinValue());
  // The extreme integers must clamp as well, without overflowing on the way.
  EXPECT_EQ(D::FromTotalSeconds(INT64_MIN), D::MinValue());
  EXPECT_EQ(D::FromTotalSeconds(INT64_MAX), D::MaxValue());
  EXPECT_EQ(D::MinValue().AddSeconds(-60), D::MinValue());
}

TEST(DateTimeTest, EveryDayOfFourHundredYearsRoundTrips) {
  // One full Gregorian cycle, including the century rules, through days and back.
  DateTime d{2000, 1, 1, 0, 0, 0};
  int64_t s = d.TotalSeconds();
  // 400 years hold 400 * 365 + 97 leap days = 146097 days, so the walk ends on the same date in
  // 2400.
  for (int i = 0; i < 146097; ++i) {
    DateTime next = D::FromTotalSeconds(s + 86400);
    ASSERT_TRUE(next.IsValid()) << next.ToString();
    ASSERT_EQ(next.TotalSeconds(), s + 86400);
    // Weekdays run on without a break over month, year and century ends.
    ASSERT_EQ(next.DayOfWeek(), (d.DayOfWeek() + 1) % 7);
    if (next.year != d.year)
      ASSERT_EQ(next.DayOfYear(), 1);
    else
      ASSERT_EQ(next.DayOfYear(), d.DayOfYear() + 1);
    d = next;
    s += 86400;
  }
  EXPECT_EQ(d, (D{2400, 1, 1, 0, 0, 0}));
}

TEST(DateTimeTest, LeapYears) {
  // Years divisible by 4 are leap years, except centuries that 400 does not divide: 2000 is one,
  // 1900 and 2100 are not.
  for (int y : {2000, 2024, 2400, 4, 1600}) EXPECT_TRUE(D::IsLeapYear(y)) << y;
  for (int y : {1900, 2023, 2100, 1, 1700}) EXPECT_FALSE(D::IsLeapYear(y)) << y;
  EXPECT_EQ(D::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(D::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(D::DaysInMonth(2023, 4), 30);
  // A month outside 1..12 has 0 days, so no day in it can be valid.
  EXPECT_EQ(D::DaysInMonth(2023, 0), 0);
  EXPECT_EQ(D::DaysInMonth(2023, 13), 0);
  EXPECT_EQ((D{2024, 2, 28, 0, 0, 0}).AddDays(1), (D{2024, 2, 29, 0, 0, 0}));
  EXPECT_EQ((D{2023, 2, 28, 0, 0, 0}).AddDays(1), (D{2023, 3, 1, 0, 0, 0}));
  EXPECT_EQ((D{2100, 2, 28, 0, 0, 0}).AddDays(1), (D{2100, 3, 1, 0, 0, 0}));
  EXPECT_FALSE((D{2023, 2, 29, 0, 0, 0}).IsValid());
}

TEST(DateTimeTest, YearEndRollsIntoTheNextYear) {
  DateTime eve{2025, 12, 31, 23, 59, 59};
  DateTime next = eve.AddSeconds(1);
  EXPECT_EQ(next, (D{2026, 1, 1, 0, 0, 0}));
  EXPECT_EQ(eve.DayOfYear(), 365);
  EXPECT_EQ(next.DayOfYear(), 1);
  EXPECT_EQ((D{2024, 12, 31, 0, 0, 0}).DayOfYear(), 366);
  // 31 + 29 + 1 = 61 in a leap year, and 60 in the common year below.
  EXPECT_EQ((D{2024, 3, 1, 0, 0, 0}).DayOfYear(), 61);
  EXPECT_EQ((D{2023, 3, 1, 0, 0, 0}).DayOfYear(), 60);
  EXPECT_EQ(next.AddSeconds(-1), eve);
}

// Weekdays are numbered from Sunday = 0 to Saturday = 6, and the time of day does not matter.
TEST(DateTimeTest, DayOfWeek) {
  EXPECT_EQ(D::MinValue().DayOfWeek(), 1);              // Monday
  EXPECT_EQ((D{1970, 1, 1, 23, 0, 0}).DayOfWeek(), 4);  // Thursday
  EXPECT_EQ((D{2000, 1, 1, 0, 0, 0}).DayOfWeek(), 6);   // Saturday
  EXPECT_EQ((D{2026, 1, 4, 0, 0, 0}).DayOfWeek(), 0);   // Sunday
}

TEST(DateTimeTest, FieldsOutOfRangeNeverReadOutsideTables) {
  // Garbage fields from a caller must give some number, not undefined behaviour.
  DateTime bad{0, 13, 0, 0, 0, 0};
  EXPECT_FALSE(bad.IsValid());
  (void)bad.TotalSeconds();
  (void)bad.DayOfYear();
  (void)bad.DayOfWeek();
  // A day past the month's end counts on into the next month, so January 32 has the same total as
  // February 1.
  EXPECT_EQ((D{2026, 1, 32, 0, 0, 0}).TotalSeconds(), (D{2026, 2, 1, 0, 0, 0}).TotalSeconds());
}

TEST(DateTimeTest, ParseExactRejectsEverythingElse) {
  // Digit counts, ranges and separators must match to the character. These are std::string because
  // one entry holds a NUL, which would end a C string early: its length of 19 is given by hand,
  // and its literal is split so that the zeros after \0 are not read as part of the escape.
  const std::string rejected[] = {
      "",
      "1/01/2026 00:00:00",
      "01/1/2026 00:00:00",
      "01/01/26 00:00:00",
      "01/01/02026 00:00:00",
      "13/01/2026 00:00:00",
      "00/01/2026 00:00:00",
      "01/00/2026 00:00:00",
      "02/29/2023 00:00:00",
      "04/31/2026 00:00:00",
      "01/01/0000 00:00:00",
      "01/01/2026 24:00:00",
      "01/01/2026 00:60:00",
      "01/01/2026 00:00:60",
      "01/01/2026 0:00:00",
      "01/01/2026 00:00",
      " 01/01/2026 00:00:00",
      "01/01/2026 00:00:00 ",
      "01-01-2026 00:00:00",
      "2026-01-01 00:00:00",
      "01/01/2026T00:00:00",
      "0a/01/2026 00:00:00",
      "+1/01/2026 00:00:00",
      "01/01/2026 00:00:00 PM",
      std::string("01/01/2026\0"
                  "00:00:00",
                  19),
      "01/01/2026 00:00:0\xff",
  };
  for (const auto& t : rejected) EXPECT_EQ(D::ParseExact(t), std::nullopt) << '"' << t << '"';
}

TEST(DateTimeTest, ParseGeneralAcceptsCommonForms) {
  struct Case {
    const char* text;
    DateTime want;
  };
  // The year comes first with dashes or slashes, or the month first with slashes. Fractions of a
  // second are dropped, missing parts read as 0 and outer white space is ignored. On the 12-hour
  // clock 12 AM is hour 0, 12 PM stays 12 and 2 PM is 14.
  const Case cases[] = {
      {"2026-03-05 14:07:09", {2026, 3, 5, 14, 7, 9}},
      {"2026/03/05 14:07:09", {2026, 3, 5, 14, 7, 9}},
      {"2026-03-05T14:07:09", {2026, 3, 5, 14, 7, 9}},
      {"2026-03-05T14:07:09.123", {2026, 3, 5, 14, 7, 9}},
      {"3/5/2026 2:07:09 PM", {2026, 3, 5, 14, 7, 9}},
      {"3/5/2026 2:07:09 am", {2026, 3, 5, 2, 7, 9}},
      {"3/5/2026 12:00:00 AM", {2026, 3, 5, 0, 0, 0}},
      {"3/5/2026 12:30:00 PM", {2026, 3, 5, 12, 30, 0}},
      {"3/5/2026 14:07:09", {2026, 3, 5, 14, 7, 9}},
      {"03/05/2026 14:07", {2026, 3, 5, 14, 7, 0}},
      {"2026-03-05", {2026, 3, 5, 0, 0, 0}},
      {"3/5/2026", {2026, 3, 5, 0, 0, 0}},
      {"  2026-03-05 14:07:09\n", {2026, 3, 5, 14, 7, 9}},
      {"2/29/2024 11:59:59 PM", {2024, 2, 29, 23, 59, 59}},
  };
  for (const auto& c : cases) EXPECT_EQ(D::ParseGeneral(c.text), c.want) << c.text;
}

TEST(DateTimeTest, ParseGeneralRejectsOtherText) {
  // Text left over after a complete date refuses the whole string; ignoring a zone suffix would
  // silently give a wrong local time.
  const char* rejected[] = {
      "",
      "   ",
      "yesterday",
      "3/5/26 14:07:09",  // two-digit year
      "2026-13-05",       // no month 13
      "2023-02-29",       // not a leap year
      "2026/03-05",       // mixed separators
      "3-5-2026",         // month first needs slashes
      "2026-03-05 25:00:00",
      "2026-03-05 14:7:09",    // minutes need two digits
      "3/5/2026 13:00:00 PM",  // 13 o'clock PM
      "3/5/2026 0:30:00 AM",   // 0 o'clock AM
      "2026-03-05T14:07:09Z",  // a time zone is not local time
      "2026-03-05 14:07:09+08:00",
      "2026-03-05 14:07:09 GMT",
      "3/5/2026T14:07:09",
      "2026-03-05 14",
      "20260-03-05",
      "3/5/20260",
  };
  for (const char* t : rejected) EXPECT_EQ(D::ParseGeneral(t), std::nullopt) << '"' << t << '"';
}

TEST(DateTimeTest, ManualClockMovesAcrossMidnightAndYears) {
  ManualClock clock({2025, 12, 31, 23, 59, 0});
  clock.Advance(60);
  EXPECT_EQ(clock.Now(), (D{2026, 1, 1, 0, 0, 0}));
  // Negative seconds move the clock back, here over the year's end again.
  clock.Advance(-86400);
  EXPECT_EQ(clock.Now(), (D{2025, 12, 31, 0, 0, 0}));
}

TEST(DateTimeTest, SystemClockGivesAValidDate) {
  SystemClock clock;
  DateTime now = clock.Now();
  EXPECT_TRUE(now.IsValid()) << now.ToString();
  // Just a lower bound, since this reads the machine's real clock; a machine set to an earlier
  // year fails here.
  EXPECT_GE(now.year, 2024);
}

}  // namespace
}  // namespace engine
