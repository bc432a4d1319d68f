#pragma once
// The healing aura of a totem enemy: a trigger volume tagged "TotemsAddHp" whose values an enemy
// copies when it enters (the actor heals itself while inside).
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;

class EnemyTotemsAddHp : public engine::Behaviour<EnemyTotemsAddHp> {
 public:
  /// The totem (its parent object when unset).
  engine::Ref<engine::GameObject> enemyTrans;
  engine::Ref<EnemyBase> m_EnemyBase;
  /// Heal totemsHp every totemsAddHpTime seconds inside the aura.
  float totemsAddHpTime = 1.0f;
  float totemsHp = 5.0f;
  /// Hits the totem takes before it falls, and those left.
  int attackNumber = 10;
  int curAttackNum = 10;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override { curAttackNum = attackNumber; }
};

}  // namespace game
