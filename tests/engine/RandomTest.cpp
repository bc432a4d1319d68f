/*
 * Checks the engine's seeded random generator: equal seeds replay equal draws, the integer Range
 * leaves out its upper bound, the float Range may return either bound, and Percent stays within 0
 * to 99. Each test builds its own generator from a constant seed, so the sampling loops see the
 * same values on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace engine {
namespace {

std::vector<int> Draw(Random& r, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Range(0, 1000));
  return out;
}

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<int> sa = Draw(a, 200), sb = Draw(b, 200), sc = Draw(c, 200);
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  // Both generators have made 200 integer draws by now, so equal floats show that they are still
  // in step.
  EXPECT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f));

  a.Seed(42);
  EXPECT_EQ(Draw(a, 200), sa);
}

TEST(RandomTest, SequenceIsPinned) {
  // Replays and tests depend on this exact sequence with every standard library: a change here
  // changes every seeded outcome in the game.
  Random r(7);
  std::vector<int> got;
  for (int i = 0; i < 8; ++i) got.push_back(r.Range(0, 100));
  EXPECT_EQ(got, (std::vector<int>{15, 50, 78, 46, 21, 28, 9, 18}));
}

TEST(RandomTest, IntegerRangeIsHalfOpen) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(r.Range(7, 8), 7);
}

TEST(RandomTest, IntegerRangeWithMaxNotAboveMinReturnsMin) {
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 4), 5);
  // The difference of these bounds does not fit in an int, so this also covers a width that would
  // overflow.
  EXPECT_EQ(r.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FullIntegerRangeStaysInBounds) {
  Random r(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    int v = r.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  // One sign missing in 200 draws would mean the range had collapsed to half its width.
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeIsClosedInEitherOrder) {
  Random r(9);
  for (int i = 0; i < 2000; ++i) {
    float v = r.Range(2.0f, -1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 2.0f);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, PercentAndChance) {
  Random r(11);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int p = r.Percent();
    ASSERT_GE(p, 0);
    ASSERT_LE(p, 99);
    seen.insert(p);
    ASSERT_FALSE(r.Chance(0));
    ASSERT_TRUE(r.Chance(100));
  }
  // With p held to 0..99, a count of 100 means that every value came up.
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace engine
