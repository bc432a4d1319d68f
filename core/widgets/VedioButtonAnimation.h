#pragma once
// The wobble of a rewarded-video button: every 3 s of game time it grows, shakes about the
// screen axis and settles, for as long as it is shown.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/UIRect.h"

namespace game {

class VedioButtonAnimation : public engine::Behaviour<VedioButtonAnimation> {
 public:
  /// Length of one wobble including its rest, in seconds.
  static constexpr float kCycleSeconds = 3.0f;

  /// The wobble repeats while true.
  bool isStartTween = false;
  /// Its own rectangle.
  engine::Ref<engine::UIRect> rect;
  /// The repeating routine.
  engine::RoutineId _corotine = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Wobble();
  void PlayOnce();
};

}  // namespace game
