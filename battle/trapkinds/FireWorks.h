#pragma once
// The firework rocket: a pooled object that curves towards a chosen chicken, turning faster the
// longer it flies and speeding up once it points at its goal; closer than 0.2 it explodes,
// hurting (and in ice mode freezing) every living chicken in its blast volume, and returns to
// the pool. A target that dies in flight leaves its last position as the goal.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TrapTrigger;

class FireWorks : public engine::Behaviour<FireWorks> {
 public:
  /// Distance at which the rocket explodes.
  static constexpr float kBoomDistance = 0.2f;

  /// The blast volume (template).
  engine::Ref<TrapTrigger> hurtTrigger;
  /// The explosion effects, normal and ice, and the look put on frozen chickens (templates).
  engine::Ref<engine::GameObject> boomEffectPrefab, boomEffectPrefab_Ice, iceEffectPrefab;
  /// Seconds of the freeze.
  float iceTime = 1.0f;
  /// The rocket's two looks (template).
  engine::Ref<engine::GameObject> iceModel, normalModel;
  float m_Damage = 0.0f;
  engine::Ref<engine::Transform> targetTrans;
  engine::Vector3 targetPos;
  bool isMove = false;
  bool isIceModel = false;
  /// Base speed, start of the turn divisor, and acceleration.
  float m_MoveSpeed = 5.0f;
  float m_RotateSpeed = 30.0f;
  float acceleration = 10.0f;
  float naturalSpeed = 5.0f;
  float naturalRotateSpeed = 5.0f;

  /// Start a flight: rocket number id of a salvo (only the first is icy under the special buff).
  void InitData(int id, bool isSpecial, float damage, engine::Transform* enemyTrans);
  /// The explosion.
  void Boom();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
