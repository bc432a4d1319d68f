#pragma once
// The special level's ice bomb: flies along the lane and, at the first living chicken met,
// freezes every chicken on the map (hurting none).
#include "battle/trap/TrapTrigger.h"
#include "battle/special/NewTrap_PropBase.h"

namespace game {

class NewTrap_IceBoom : public engine::Behaviour<NewTrap_IceBoom, NewTrap_PropBase> {
 public:
  /// The detect volume (template).
  engine::Ref<TrapTrigger> trigger_rayCast;
  /// The blast effect and the effect put on frozen chickens (templates).
  engine::Ref<engine::GameObject> bombEffect, enemyFrozenEffect;
  /// Kept from the template (the freeze deals no damage).
  float damage = 10.0f;
  float moveSpeed = 5.0f;
  /// Seconds every chicken stays frozen.
  float frozenTime = 5.0f;
  engine::Vector3 naturalSpeed;
  bool isBoom = false;
  float curMoveTime = 0.0f;

  void OnEnableBase() override;
  void UpdateBase() override;
  void InitData(DirectionType direction, int pointId) override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
