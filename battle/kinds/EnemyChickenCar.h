#pragma once
// The chicken car: killed (not drowned) it breaks and releases three chickens around itself,
// counted in the battle's totals before the car leaves, so they hold the victory.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;

class EnemyChickenCar : public engine::Behaviour<EnemyChickenCar> {
 public:
  /// Chickens released.
  static constexpr int kChickens = 3;

  /// Shown where the car breaks (template, optional).
  engine::Ref<engine::GameObject> brokenEffectGo;
  /// The enemy id of the chickens it releases.
  int enemyId = 1;
  engine::Ref<EnemyBase> m_EnemyBase;
  bool isChange = false;

  /// The actor's death handler.
  void Die(bool isSpecial);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
