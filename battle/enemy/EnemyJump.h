#pragma once
// The jumper kind's timing as the actor uses it: its jump cool-down and duration, scaled by the
// enemy's speed factor, and the name of its moving clip. The jumping itself (the per-frame
// cool-down and the hit that makes it walk) comes with the enemy kinds.
#include <string>

#include "engine/Component.h"

namespace game {

class EnemyBase;

class EnemyJump : public engine::Behaviour<EnemyJump> {
 public:
  /// Fraction of full HP at which it stops jumping (template).
  float hpPercent = 0.4f;
  /// Seconds between jumps and of one jump, before the speed factor (template).
  float jumpCd = 3.0f;
  float jumpDeration = 1.0f;
  bool isJump = true;
  engine::Ref<EnemyBase> m_EnemyBase;
  /// The cool-down and duration in force.
  float naturalJumpCd = 3.0f;
  float naturalJumpDeration = 1.0f;
  float curCountDownTime = 0.0f;

  /// Scale the timing by the enemy's speed factor p (a factor of 0 or less leaves it).
  void SetJumpTime(float p);
  /// Return "Jump" while it jumps, else "Walk".
  std::string GetJumpStateClipName() const { return isJump ? "Jump" : "Walk"; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
