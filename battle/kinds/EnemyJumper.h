#pragma once
// The jumper's behaviour beside its timing (EnemyJump): it moves only by jumping, one jump per
// cool-down whenever it walks freely, and at hpPercent of full HP it drops and walks for good.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"

namespace game {

class EnemyBase;
class EnemyJump;

class EnemyJumper : public engine::Behaviour<EnemyJumper> {
 public:
  /// The height profile of a jump (template; linear when it has no keys).
  engine::AnimationCurve m_Curve;
  engine::Ref<EnemyBase> m_EnemyBase;
  engine::Ref<EnemyJump> m_Jump;

  /// The actor's hit-point handler: stop jumping at the jump's hpPercent.
  void OnCutHp(float percent);
  /// One frame of the cool-down (jumps when it ran out and the enemy walks freely).
  void UpdateJump(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace game
