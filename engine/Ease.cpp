/*
 * Holds the curve formulas and one table that ties each Ease value to its name and function.
 * Evaluate, Name and FromName all search that table. Evaluate settles both ends itself and gives a
 * formula only times strictly between 0 and 1; calling a curve directly skips this.
 */
#include "engine/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/Math.h"

namespace engine::Easing {

float Linear(float t) { return t; }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
float InOutQuad(float t) {
  if (t < 0.5f) return 2.0f * t * t;
  // Mirrors the first half, and both meet at 0.5. For t = 0.75, u is 0.5 and the result is 1 -
  // 0.125 = 0.875.
  float u = -2.0f * t + 2.0f;
  return 1.0f - u * u * 0.5f;
}
float InSine(float t) { return 1.0f - std::cos(t * Mathf::PI * 0.5f); }
float OutSine(float t) { return std::sin(t * Mathf::PI * 0.5f); }
float InOutSine(float t) { return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f; }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { float u = 1.0f - t; return 1.0f - u * u * u; }
float InOutCubic(float t) {
  if (t < 0.5f) return 4.0f * t * t * t;
  float u = -2.0f * t + 2.0f;
  return 1.0f - u * u * u * 0.5f;
}
// The max keeps the root's argument from going negative, and the result from being NaN, when t
// lies outside -1..1.
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float OutCirc(float t) { float u = t - 1.0f; return std::sqrt(std::max(0.0f, 1.0f - u * u)); }
float InOutCirc(float t) {
  if (t < 0.5f) { float u = 2.0f * t; return (1.0f - std::sqrt(std::max(0.0f, 1.0f - u * u))) * 0.5f; }
  float u = -2.0f * t + 2.0f;
  return (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f) * 0.5f;
}
float OutBack(float t) {
  // c3 = c1 + 1 makes the curve start at 0: with u = -1 it is 1 - c3 + c1. The peak is about 1.1,
  // near t = 0.58.
  constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
  float u = t - 1.0f;
  return 1.0f + c3 * u * u * u + c1 * u * u;
}
float OutBounce(float t) {
  constexpr float n1 = 7.5625f, d1 = 2.75f;
  if (t < 1.0f / d1) return n1 * t * t;
  // Each later arc is the same parabola, recentred and lifted so that it reaches 1 at both ends;
  // here 0.25 + 0.75.
  if (t < 2.0f / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
  if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

namespace {
using Fn = float (*)(float);
struct Entry { Ease ease; std::string_view name; Fn fn; };
// A new Ease needs a row and a larger count; without a row it evaluates as linear and is named
// "Linear".
constexpr std::array<Entry, 15> kTable{{
    {Ease::Linear, "Linear", &Linear},
    {Ease::InQuad, "InQuad", &InQuad},
    {Ease::OutQuad, "OutQuad", &OutQuad},
    {Ease::InOutQuad, "InOutQuad", &InOutQuad},
    {Ease::InSine, "InSine", &InSine},
    {Ease::OutSine, "OutSine", &OutSine},
    {Ease::InOutSine, "InOutSine", &InOutSine},
    {Ease::InCubic, "InCubic", &InCubic},
    {Ease::OutCubic, "OutCubic", &OutCubic},
    {Ease::InOutCubic, "InOutCubic", &InOutCubic},
    {Ease::InCirc, "InCirc", &InCirc},
    {Ease::OutCirc, "OutCirc", &OutCirc},
    {Ease::InOutCirc, "InOutCirc", &InOutCirc},
    {Ease::OutBack, "OutBack", &OutBack},
    {Ease::OutBounce, "OutBounce", &OutBounce},
}};

const Entry* Find(Ease e) {
  for (const Entry& en : kTable)
    if (en.ease == e) return &en;
  return nullptr;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  // Exact ends: a finished tween must sit on its end value, whatever rounding the formula has.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const Entry* en = Find(ease);
  return en ? en->fn(t) : t;
}

std::string_view Name(Ease ease) {
  const Entry* en = Find(ease);
  return en ? en->name : std::string_view("Linear");
}

std::optional<Ease> FromName(std::string_view name) {
  // The match is exact, including case.
  for (const Entry& en : kTable)
    if (en.name == name) return en.ease;
  return std::nullopt;
}

}  // namespace engine::Easing
