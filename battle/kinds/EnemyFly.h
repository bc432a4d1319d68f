#pragma once
// The flyer: at percent of full HP or less it drops to the ground once, where floor traps reach it.
#include "engine/Component.h"

namespace game {

class EnemyBase;

class EnemyFly : public engine::Behaviour<EnemyFly> {
 public:
  /// HP fraction at or below which it drops.
  float percent = 0.7f;
  engine::Ref<EnemyBase> m_EnemyBase;
  bool isChange = false;

  /// The actor's hit-point handler.
  void CutHp(float curPercent);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
