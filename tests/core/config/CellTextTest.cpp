/*
 * Pins how the text of a table cell becomes a number or a list: a cell converts as a whole or
 * gives no value at all.
 */
#include <gtest/gtest.h>

#include "core/config/CellText.h"

namespace game {
namespace {

TEST(CellTextTest, ParseIntAcceptsWholeDecimalsOnly) {
  struct Case {
    const char* text;
    std::optional<int> want;
  };
  // 2147483647 is the largest 32-bit int; one more gives no value instead of wrapping round to a
  // negative number.
  const Case cases[] = {
      {"42", 42},
      {" -7 ", -7},
      {"+3", 3},
      {"0", 0},
      {"", std::nullopt},
      {"1.5", std::nullopt},
      {"12a", std::nullopt},
      {"a12", std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CellText::ParseInt(c.text), c.want) << '"' << c.text << '"';
}

TEST(CellTextTest, ParseFloatRejectsNonFiniteAndJunk) {
  EXPECT_FLOAT_EQ(*CellText::ParseFloat("0.25"), 0.25f);
  EXPECT_FLOAT_EQ(*CellText::ParseFloat(" 3 "), 3.0f);
  EXPECT_FLOAT_EQ(*CellText::ParseFloat("1e2"), 100.0f);
  // "1e99" is well formed but too large for a float, so it counts as non-finite.
  for (const char* bad : {"", "nan", "inf", "1e99", "0.5x", "."})
    EXPECT_FALSE(CellText::ParseFloat(bad)) << bad;
}

TEST(CellTextTest, SplitDropsEmptyPieces) {
  // "two numbers with an empty piece between them and a trailing separator still give two items"
  auto pieces = CellText::Split("3,,5,", ",");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], "3");
  EXPECT_EQ(pieces[1], "5");
  EXPECT_TRUE(CellText::Split("", "/").empty());
  // The separators are a set of characters: "a b,c" does not contain the sequence ", " and still
  // splits into three.
  EXPECT_EQ(CellText::Split("a b,c", ", ").size(), 3u);
  // One bad piece refuses the whole list, while empty pieces are skipped.
  EXPECT_FALSE(CellText::ParseIntList("1/x/3", "/"));
  EXPECT_EQ(*CellText::ParseIntList("1//3/", "/"), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace game
