#pragma once
// The speed aura of a totem enemy: a trigger volume tagged "TotemsAddSpeed" whose values an enemy
// copies when it enters (the actor ramps its totem speed factor while inside and back after).
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;

class EnemyTotemsAddSpeed : public engine::Behaviour<EnemyTotemsAddSpeed> {
 public:
  /// The totem (its parent object when unset).
  engine::Ref<engine::GameObject> enemyTrans;
  engine::Ref<EnemyBase> m_EnemyBase;
  /// The factor reached inside, and the seconds the ramp takes.
  float totemsSpeedF = 1.3f;
  float upSpeedTime = 1.0f;
  /// Hits the totem takes before it falls, and those left.
  int attackNumber = 10;
  int curAttackNum = 10;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override { curAttackNum = attackNumber; }
};

}  // namespace game
