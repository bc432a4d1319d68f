#pragma once
// The exploder: its first hit starts a fuse of boomCd seconds of real time; then it deletes
// every trap within boomDistance and dies with its kill reward. Killed first, it never explodes.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;

class EnemyBoom : public engine::Behaviour<EnemyBoom> {
 public:
  /// The explosion (template, optional; a new instance, not pooled).
  engine::Ref<engine::GameObject> boomEffectPefab;
  /// Real seconds of the fuse, and the blast radius.
  float boomCd = 5.0f;
  float boomDistance = 0.75f;
  bool isCountDown = false;
  engine::Ref<EnemyBase> m_EnemyBase;

  /// The actor's hit-point handler: light the fuse on the first hit.
  void OnCutHp(float hpPercent);
  /// Explode: effect, traps deleted, ordinary death.
  void BoomTrap();
  /// Delete every trap within boomDistance.
  void RayCastTrap();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
