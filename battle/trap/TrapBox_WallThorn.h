#pragma once
// The wall thorn: spikes shoot out of its wall face into the path when a chicken it sees comes
// in front. With the special buff a chicken it kills explodes and hurts its neighbours (the
// enemy's death handling reads boomEffect and damagePercent here).
#include "battle/trap/TrapBox.h"

namespace engine {
class Animator;
}

namespace game {

class TrapBox_WallThorn : public engine::Behaviour<TrapBox_WallThorn, TrapBox> {
 public:
  /// The animator state and clip of the strike.
  static constexpr const char* kStrikeState = "WallThron";

  /// The detect volume (template).
  engine::Ref<TrapTrigger> trigger;
  /// The hit volume; the detect volume when not set (template).
  engine::Ref<TrapTrigger> hurtTrigger;
  /// The strike animation (template).
  engine::Ref<engine::Animator> wallThornAni;
  /// Effect of the special-buff explosion (template).
  engine::Ref<engine::GameObject> boomEffect;
  /// Share of the trap's damage the explosion deals.
  float damagePercent = 0.7f;

  void StartBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
