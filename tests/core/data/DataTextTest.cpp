// The shared reading of stored texts: numbers, pieces, dates, day comparison and saturation.
#include <limits>

#include <gtest/gtest.h>

#include "core/data/DataText.h"

namespace game {
namespace {

using engine::DateTime;

// A text counts as a number only when all of it, outer blanks aside, is an optional sign and
// digits, so "4x" and "1.5" give no value instead of the 4 or 1 they begin with. 2147483648 is one
// past the largest int and gives no value instead of wrapping.
TEST(DataTextTest, IntsParseWithBlanksAndSignsOnly) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  for (const Case& c : {Case{"42", 42}, Case{" 120", 120}, Case{"-7 ", -7}, Case{"+3", 3},
                        Case{"", std::nullopt}, Case{" ", std::nullopt}, Case{"4x", std::nullopt},
                        Case{"1.5", std::nullopt}, Case{"+-3", std::nullopt},
                        Case{"2147483648", std::nullopt}, Case{"-2147483648", INT32_MIN}})
    EXPECT_EQ(DataText::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(DataTextTest, SplitDropsEmptyPieces) {
  EXPECT_EQ(DataText::Split(",1,,2,", ','), (std::vector<std::string_view>{"1", "2"}));
  EXPECT_TRUE(DataText::Split("", ',').empty());
  // The unreadable x is skipped without ending the list, the blank before 4 is ignored and the
  // trailing comma adds no zero, which leaves 3 and 4.
  EXPECT_EQ(DataText::ParseIntList("3,x, 4,", ',', "k"), (std::vector<int>{3, 4}));
}

TEST(DataTextTest, DatesAreWrittenInOneFormAndReadTolerantly) {
  DateTime t{2026, 12, 31, 23, 59, 1};
  EXPECT_EQ(DataText::FormatDate(t), "12/31/2026 23:59:01");
  EXPECT_EQ(DataText::TryParseDate("12/31/2026 23:59:01"), t);
  EXPECT_EQ(DataText::TryParseDate("12/31/2026 11:59:01 PM"), t);
  EXPECT_EQ(DataText::TryParseDate("2026-12-31 23:59:01"), t);
  // A day-first text with dots is not an accepted form. It ends at MinValue just as the empty text
  // does, so a caller cannot tell a damaged date from one never stored.
  EXPECT_EQ(DataText::ParseDateOrMin("31.12.26", "k"), DateTime::MinValue());
  EXPECT_EQ(DataText::ParseDateOrMin("", "k"), DateTime::MinValue());
}

TEST(DataTextTest, ALaterDayIsALaterYearOrALaterDayOfTheSameYear) {
  struct Case {
    DateTime last, now;
    bool later;
  };
  // Hours do not count: two minutes across midnight are a later day, almost 24 hours within one
  // day are not. From 2027-01-01 back to 2026-12-31 the day of the year rises from 1 to 365, yet
  // the earlier year makes the answer false.
  for (const Case& c : {Case{{2026, 3, 1, 23, 59, 0}, {2026, 3, 2, 0, 1, 0}, true},
                        Case{{2026, 3, 1, 0, 1, 0}, {2026, 3, 1, 23, 59, 0}, false},
                        Case{{2025, 12, 31, 9, 0, 0}, {2026, 1, 1, 9, 0, 0}, true},
                        Case{{2026, 3, 2, 9, 0, 0}, {2026, 3, 1, 9, 0, 0}, false},
                        Case{{2027, 1, 1, 9, 0, 0}, {2026, 12, 31, 9, 0, 0}, false},
                        Case{DateTime::MinValue(), {2026, 1, 1, 0, 0, 0}, true}})
    EXPECT_EQ(DataText::IsLaterDay(c.last, c.now), c.later)
        << c.last.ToString() << " -> " << c.now.ToString();
}

TEST(DataTextTest, AddingSaturatesAtTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(DataText::AddClamped(kMax, 1), kMax);
  EXPECT_EQ(DataText::AddClamped(kMin, -1), kMin);
  EXPECT_EQ(DataText::AddClamped(5, -7), -2);
  // The result is second minus first, so a clock set back by one hour gives -3600 and not zero.
  EXPECT_EQ(DataText::SecondsBetween({2026, 3, 1, 10, 0, 0}, {2026, 3, 1, 9, 0, 0}), -3600);
}

}  // namespace
}  // namespace game
