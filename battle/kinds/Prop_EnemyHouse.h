#pragma once
// An enemy house of a special map: a trigger volume that takes every entering enemy out of the
// battle without a reward, counting one point off its own hit points each time.
#include <functional>

#include "engine/Component.h"
#include "engine/TriggerReceiver.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Prop_EnemyHouse : public engine::Behaviour<Prop_EnemyHouse>, public engine::TriggerReceiver {
 public:
  int totalHp = 0;
  int curHp = 0;
  /// The house's hit-point display (template; not used by the house).
  engine::Ref<engine::GameObject> _houseHp;

  /// Set both hit-point counts.
  void SetHp(int num);
  /// Take num points (not below 0) and call callback with the house; nothing once passed.
  void CutHp(int num, const std::function<void(engine::Transform&)>& callback);
  /// Return whether the house has no points left.
  bool IsPassHouse() const { return curHp <= 0; }
  /// The start-of-battle hook (does nothing).
  void InitData() {}

  void OnTriggerEnter(engine::Collider* other) override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
