/*
 * Checks the stateless helpers of Common through tables of input and expected output. The list
 * parsers share one rule: empty pieces are skipped, but a piece that is not a valid number
 * discards the whole list, so callers can tell an empty list from a failed parse. Number
 * formatting, clip lengths, yaw angles and the debug circle are tested mainly at their edges, such
 * as integer limits, null, flat vectors and a step of zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/services/Common.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "ServicesTestSupport.h"

using game::Common;

TEST(CommonTest, ConvertIntToStringShortensByUnitRoundingTheExactValue) {
  struct Case {
    int number;
    const char* text;
  };
  // The unit follows from the unrounded magnitude, which is then divided and rounded to one
  // decimal. 1050 is 1.05k and must give 1.1k; the nearest float to 1.05 lies slightly below it
  // and would round to 1.0k.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.0k"},
      {1050, "1.1k"},  // half away from zero on the exact value, not on a float
      {1234, "1.2k"},
      {1250, "1.3k"},
      {999949, "999.9k"},
      {999999, "1,000.0k"},  // the unit is chosen before the rounding
      {1000000, "1.0m"},
      {1500000, "1.5m"},
      {123456789, "123.5m"},
      {999999999, "1,000.0m"},
      {1000000000, "1.0b"},
      {INT_MAX, "2.1b"},
      {-7, "-7"},
      {-2500, "-2.5k"},
      {INT_MIN, "-2.1b"},  // its magnitude does not fit an int
  };
  for (const Case& c : cases) EXPECT_EQ(Common::ConvertIntToString(c.number), c.text) << c.number;
}

// Three digits are a minimum width: longer numbers pass through uncut.
TEST(CommonTest, GetIndexStringPadsToThreeDigits) {
  EXPECT_EQ(Common::GetIndexString(1), "001");
  EXPECT_EQ(Common::GetIndexString(9), "009");
  EXPECT_EQ(Common::GetIndexString(42), "042");
  EXPECT_EQ(Common::GetIndexString(99), "099");
  EXPECT_EQ(Common::GetIndexString(100), "100");
  EXPECT_EQ(Common::GetIndexString(12345), "12345");
}

TEST(CommonTest, ParseCommaStringToIntReadsTheNonEmptyPiecesWithoutLocale) {
  struct Case {
    const char* text;
    char sep;
    std::optional<std::vector<int>> list;
  };
  // nullopt stands for a failure, while an empty vector is a valid result for text without pieces.
  // Blanks around a number and one sign are accepted; a blank inside it, a second sign or a value
  // one above INT_MAX is not, so nothing wraps around.
  const Case cases[] = {
      {"1,,2,", ',', std::vector<int>{1, 2}},
      {"", ',', std::vector<int>{}},
      {",,,", ',', std::vector<int>{}},
      {"10001_3_-4", '_', std::vector<int>{10001, 3, -4}},
      {" 7 ,+8", ',', std::vector<int>{7, 8}},
      {"2147483647,-2147483648", ',', std::vector<int>{INT_MAX, INT_MIN}},
      {"1,x,3", ',', std::nullopt},
      {"1.5", ',', std::nullopt},
      {"2147483648", ',', std::nullopt},
      {"+-3", ',', std::nullopt},
      {"4 4", ',', std::nullopt},
      {"1;2", ',', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Common::ParseCommaStringToInt(c.text, c.sep), c.list) << c.text;
}

TEST(CommonTest, AParseFailureIsALoggedErrorAndGivesNoList) {
  services_test::LogCatcher log;
  EXPECT_EQ(Common::ParseCommaStringToInt("3,abc", ','), std::nullopt);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "\"abc\" is not an integer"));
  // One bad inner piece, the x, fails the complete nested list, including the good group 1_2.
  EXPECT_EQ(Common::ParseMoreCommonString("1_2;3_x", ';', '_'), std::nullopt);
  // "nan" is refused although the C library's float parsing would accept it.
  EXPECT_EQ(Common::ParseCommaStringToFloat("1.5,nan", ','), std::nullopt);
}

TEST(CommonTest, TheOtherListParsersSplitTheSameWay) {
  EXPECT_EQ(Common::ParseCommaStringToFloat("0.5,,-2,1e1", ','),
            (std::optional<std::vector<float>>{{0.5f, -2.0f, 10.0f}}));
  // Text pieces cannot fail, so this parser returns a plain vector with no optional, and it keeps
  // the blank inside "b c".
  EXPECT_EQ(Common::ParseCommaStringToString("a,,b c,", ','),
            (std::vector<std::string>{"a", "b c"}));
  EXPECT_EQ(Common::ParseMoreCommonString("1_2;;3;", ';', '_'),
            (std::optional<std::vector<std::vector<int>>>{{{1, 2}, {3}}}));
}

TEST(CommonTest, GetClipLengthReadsTheNamedClipOrZero) {
  engine::World w;
  auto* animator = w.CreateObject("Chicken")->AddComponent<engine::Animator>();
  animator->AddClip("Attack", 1.5f);
  EXPECT_FLOAT_EQ(Common::GetClipLength(animator, "Attack"), 1.5f);
  // Zero covers an unknown clip, an empty name and a null animator alike.
  EXPECT_FLOAT_EQ(Common::GetClipLength(animator, "Run"), 0.0f);
  EXPECT_FLOAT_EQ(Common::GetClipLength(animator, ""), 0.0f);
  EXPECT_FLOAT_EQ(Common::GetClipLength(nullptr, "Attack"), 0.0f);
}

TEST(CommonTest, AngleBetweenTwoPosIsTheSignedYawIgnoringHeight) {
  using engine::Vector3;
  struct Case {
    Vector3 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, 90.0f},    // forward to the right is positive
      {{0, 0, 1}, {-1, 0, 0}, -90.0f},
      {{0, 0, 1}, {0, 5, 1}, 0.0f},     // height does not count
      {{0, 0, 1}, {1, 3, 1}, 45.0f},
      {{0, 0, 1}, {0, 0, -1}, 180.0f},
      {{0, 0, 1}, {0, 1, 0}, 0.0f},     // nothing left in the plane
  };
  // Both vectors lose their height first: (1, 3, 1) counts as (1, 0, 1) and gives 45 degrees. A
  // vertical vector then has no direction left and gives 0.
  for (const Case& c : cases)
    EXPECT_NEAR(Common::AngleBetweenTwoPos(c.from, c.to), c.degrees, 1e-3f);
  // Measured from forward, +z; both components are negative, so the angle lies behind to the left.
  EXPECT_NEAR(Common::AngleWithVector({-3, 0, -3}), -135.0f, 1e-3f);
}

TEST(CommonTest, TheDebugCircleIsClosedAndItsStepHasAFloor) {
  engine::World w;
  engine::GameObject* area = w.CreateObject("Area");
  area->transform().SetPosition({1, 0, 0});
  // A quarter-turn step gives four lines. With the centre at x = 1 and radius 2, the first point
  // is at x = 3.
  auto four = Common::OnDrawRayCastCricle(area->transform(), 2.0f, 3.14159265f / 2.0f,
                                          {1, 0, 0, 1});
  ASSERT_EQ(four.lines.size(), 4u);
  EXPECT_NEAR(four.lines[0][0].x, 3.0f, 1e-5f);
  EXPECT_NEAR(four.lines[3][1].x, 3.0f, 1e-5f);  // the closing line ends at the first point
  EXPECT_EQ(four.color, (engine::Color{1, 0, 0, 1}));

  // A step of 0 would never get round the circle, so 0.0001 is the smallest used: 6.2832 / 0.0001
  // rounds up to 62832 lines. NaN needs care because an ordered comparison with it is false.
  size_t expected = static_cast<size_t>(std::ceil(2.0 * 3.14159265358979 / 0.0001f));
  EXPECT_EQ(Common::OnDrawRayCastCricle(area->transform(), 1.0f, 0.0f, {}).lines.size(), expected);
  EXPECT_EQ(Common::OnDrawRayCastCricle(area->transform(), 1.0f, NAN, {}).lines.size(), expected);
}
