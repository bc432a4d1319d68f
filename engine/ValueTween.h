#pragma once
// ValueTween<T>: tweens one value reached through a getter and a setter (float, Vector2, Vector3,
// Color, Quaternion). The getter is read once, when the tween begins; the setter is called with
// the blended value every step. Transform tweens and UI field tweens are ValueTweens whose
// getter/setter go through a Ref, so they never touch a destroyed object.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  /// Maps (start, end, eased position) to the value written; empty means a straight blend.
  using Shape = std::function<T(const T& start, const T& end, float position)>;
  /// Picks the end from the start read at begin and the end given (shortest angle, offsets).
  using EndRule = std::function<T(const T& start, const T& end)>;

  /// Build a tween of the value behind get/set towards end.
  ValueTween(Getter get, Setter set, T end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), endArg_(end), end_(end) {}

  /// Read end as an offset from the start value (start + end; start * end for rotations).
  TweenHandle SetRelative(bool relative = true) {
    relative_ = relative;
    return shared_from_this();
  }
  /// Replace the straight blend (used by punch and jump).
  void SetShape(Shape shape) { shape_ = std::move(shape); }
  /// Choose the end from the start when the tween begins (applied after SetRelative).
  void SetEndRule(EndRule rule) { endRule_ = std::move(rule); }

  /// Return the start value read at begin (the getter's type default before that).
  const T& startValue() const { return start_; }
  /// Return the end value (final once the tween began).
  const T& endValue() const { return end_; }

  /// Blend a towards b; exact at 0 and 1, unclamped in between (overshooting eases).
  static T Blend(const T& a, const T& b, float p) {
    if (p == 0.0f) return a;
    if (p == 1.0f) return b;
    if constexpr (std::is_same_v<T, float>) return a + (b - a) * p;
    else if constexpr (std::is_same_v<T, Quaternion>) return Quaternion::SlerpUnclamped(a, b, p);
    else return T::LerpUnclamped(a, b, p);
  }

 protected:
  void OnBegin() override {
    if (get_) start_ = get_();
    end_ = endArg_;
    if (relative_) {
      if constexpr (std::is_same_v<T, Quaternion>) end_ = start_ * endArg_;
      else end_ = start_ + endArg_;
    }
    if (endRule_) end_ = endRule_(start_, end_);
  }

  void Apply(float p) override {
    if (!set_) return;
    set_(shape_ ? shape_(start_, end_, p) : Blend(start_, end_, p));
  }

 private:
  Getter get_;
  Setter set_;
  Shape shape_;
  EndRule endRule_;
  T endArg_;
  T start_{};
  T end_;
  bool relative_ = false;
};

}  // namespace engine
