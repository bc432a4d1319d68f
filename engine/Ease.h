#pragma once
// Easing curves: plain functions from normalised time to eased position. Every curve maps 0 to
// exactly 0 and 1 to exactly 1 (OutBack overshoots in between); input outside 0..1 is clamped.
// The default ease of a value tween is OutQuad; a sequence's default is Linear.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InSine, OutSine, InOutSine,
  InCubic, OutCubic, InOutCubic,
  InCirc, OutCirc, InOutCirc,
  OutBack,
  OutBounce,
};

/// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace Easing {
float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float OutBack(float t);
float OutBounce(float t);

/// Return the eased position of t for the given ease (t clamped to 0..1; NaN reads as 0).
float Evaluate(Ease ease, float t);
/// Return the ease's name as written in code ("OutQuad").
std::string_view Name(Ease ease);
/// Return the ease with this name, or nothing for an unknown name.
std::optional<Ease> FromName(std::string_view name);
}  // namespace Easing

}  // namespace engine
