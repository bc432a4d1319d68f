#pragma once
// The special level's flying bombs (small and big; the templates differ in values): fly along
// the lane and blow up the living chickens of the blast zone at the first living chicken met.
#include "battle/trap/TrapTrigger.h"
#include "battle/special/NewTrap_PropBase.h"

namespace game {

class NewTrap_FlyBoom : public engine::Behaviour<NewTrap_FlyBoom, NewTrap_PropBase> {
 public:
  /// Seconds struck chickens stay scorched.
  static constexpr float kScorchTime = 1.0f;

  /// The detect volume and the blast zone (template).
  engine::Ref<TrapTrigger> trigger_rayCast, trigger_hurt;
  /// The blast effect (template; a fresh copy per blast).
  engine::Ref<engine::GameObject> bombEffect;
  float damage = 10.0f;
  float moveSpeed = 5.0f;
  SoundType m_SoundType = SoundType::BigBoomHit;
  engine::Vector3 naturalSpeed;
  bool isBoom = false;
  float curMoveTime = 0.0f;

  void OnEnableBase() override;
  void UpdateBase() override;
  void InitData(DirectionType direction, int pointId) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
