/*
 * Checks the easing functions and keyframe curves against values worked out by hand. One
 * parameterised test runs through the table of eases, comparing three inner points within a small
 * tolerance and the ends exactly, and also sends the ease's name there and back. A separate test
 * ties the Out eases to their In partners. The curve tests cover linear and smooth interpolation,
 * key order, and what happens to keys or times that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/AnimationCurve.h"
#include "engine/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  // For OutQuad at 1/4 this is 1 - 0.75^2 = 0.4375. Values between the ends may pass 1, as OutBack
  // does with 1.0877 at 1/2.
  float at25, at50, at75;  // worked out by hand from the curve's formula
};

// Values at 1/4, 1/2 and 3/4.
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::OutBounce, 0.47265625f, 0.765625f, 0.97265625f},
};

// Has no state of its own; it just gives TEST_P a fixture that carries one table row as its
// parameter.
class EaseValues : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseValues, MatchTheCurveAtFixedPointsAndEndExactly) {
  const EaseCase& c = GetParam();
  SCOPED_TRACE(std::string(Easing::Name(c.ease)));
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.at25, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.at50, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.at75, 1e-5f);
  // Ends are exact and outside input is clamped, NaN reads as the start.
  EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
  EXPECT_EQ(Easing::Evaluate(c.ease, -3.0f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(c.ease, 7.0f), 1.0f);
  EXPECT_EQ(Easing::Evaluate(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  // Names round-trip, so eases can be named in data.
  EXPECT_EQ(Easing::FromName(Easing::Name(c.ease)), c.ease);
}

// Runs the test above once per row, so a new ease needs no more than a new row in the table.
INSTANTIATE_TEST_SUITE_P(Ease, EaseValues, ::testing::ValuesIn(kEaseCases));

TEST(Ease, OutIsInMirrored) {
  // Out(t) = 1 - In(1 - t). For the quad pair at t = 0.25 that is 1 - 0.75^2 = 0.4375.
  const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},
                                         {Ease::InSine, Ease::OutSine},
                                         {Ease::InCubic, Ease::OutCubic},
                                         {Ease::InCirc, Ease::OutCirc}};
  for (auto [in, out] : pairs)
    for (float t = 0.05f; t < 1.0f; t += 0.1f)
      EXPECT_NEAR(Easing::Evaluate(out, t), 1.0f - Easing::Evaluate(in, 1.0f - t), 1e-5f);
}

TEST(Ease, DefaultIsOutQuadAndUnknownNamesAreRefused) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  // Names are matched by case, so a lower-case spelling is unknown.
  EXPECT_FALSE(Easing::FromName("outquad").has_value());
  EXPECT_FALSE(Easing::FromName("").has_value());
}

TEST(AnimationCurve, LinearJoinsKeysWithStraightLinesAndHoldsTheEnds) {
  AnimationCurve c({{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}}, AnimationCurve::Mode::Linear);
  ASSERT_EQ(c.length(), 3u);
  EXPECT_EQ(c.keys()[0].time, 0.0f);  // sorted whatever the insertion order
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 10.0f);
  // Three quarters of the way from 10 down to 0: 10 - 7.5 = 2.5.
  EXPECT_FLOAT_EQ(c.Evaluate(1.75f), 2.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(9.0f), 0.0f);
}

TEST(AnimationCurve, SmoothTwoKeysEaseInAndOut) {
  AnimationCurve c({{0.0f, 0.0f}, {1.0f, 1.0f}});
  // 3 * 0.0625 - 2 * 0.015625 = 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
  // The arguments are start time, start value, end time and end value, so time 1 is halfway and
  // gives half of 4.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 4).Evaluate(1.0f), 2.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::Line(0, 0, 2, 4).Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, SmoothCurvePassesThroughItsKeysAndUsesGivenTangents) {
  AnimationCurve c({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
  // The middle key's automatic tangent is flat here (equal neighbours), so it is a peak.
  EXPECT_LT(c.Evaluate(0.45f), 1.0f);
  EXPECT_LT(c.Evaluate(0.55f), 1.0f);

  AnimationCurve sloped;
  sloped.AddKey(Keyframe{0.0f, 0.0f, 1.0f, 1.0f});
  sloped.AddKey(Keyframe{1.0f, 1.0f, 1.0f, 1.0f});
  EXPECT_FLOAT_EQ(sloped.Evaluate(0.3f), 0.3f);  // slope 1 at both ends: a straight line
}

TEST(AnimationCurve, RejectsNonFiniteKeysAndReplacesKeysAtTheSameTime) {
  AnimationCurve c(AnimationCurve::Mode::Linear);
  EXPECT_EQ(c.Evaluate(0.3f), 0.0f);  // empty
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // AddKey returns the key's index, or -1 when the time or value is not finite and nothing is
  // added.
  EXPECT_EQ(c.AddKey(nan, 1.0f), -1);
  EXPECT_EQ(c.AddKey(0.0f, inf), -1);
  EXPECT_EQ(c.AddKey(0.5f, 2.0f), 0);
  EXPECT_EQ(c.Evaluate(-4.0f), 2.0f);  // one key: its value everywhere
  // A key at a time already taken replaces the old one: the index is 0 again and the length stays
  // 1.
  EXPECT_EQ(c.AddKey(0.5f, 3.0f), 0);
  EXPECT_EQ(c.length(), 1u);
  EXPECT_EQ(c.Evaluate(nan), 3.0f);
  // Bad tangents, unlike a bad time or value, do not refuse the key; the in tangent is stored as
  // 0.
  c.AddKey(Keyframe{1.0f, 5.0f, nan, inf});
  EXPECT_EQ(c.keys()[1].inTangent, 0.0f);
  c.RemoveKey(7);  // out of range: no-op
  c.RemoveKey(0);
  // Just the key at time 1 is left, so its value holds everywhere.
  EXPECT_EQ(c.Evaluate(0.0f), 5.0f);
}
