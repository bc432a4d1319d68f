#pragma once
// The fireworks battery: when a living chicken enters its zone it fires a volley of up to
// bulletNumber homing rockets, fireStep x cd seconds apart, each at the living chicken of its
// zone nearest to the end of the first path; the volley ends early when no target is left.
// Under the special buff the first rocket is an ice rocket and the battery shows its ice look
// until that rocket's launch has played.
#include <string>
#include <vector>

#include "battle/trap/TrapBox.h"
#include "engine/Routine.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace game {

class TrapBox_FireWorks : public engine::Behaviour<TrapBox_FireWorks, TrapBox> {
 public:
  /// The detect volume (template).
  engine::Ref<TrapTrigger> rayCastTrigger;
  /// The launch animation (template).
  engine::Ref<engine::Animation> m_Animation;
  std::string m_Clip;
  /// The battery's two looks (template).
  engine::Ref<engine::GameObject> model_normal, model_ice;
  /// The rocket template (a FireWorks, pooled).
  engine::Ref<engine::GameObject> rocketPrefab;
  /// The launch point (template).
  engine::Ref<engine::Transform> firePosTrans;
  /// Pause between two rockets, as a share of the cool-down.
  float fireStep = 0.125f;
  /// Aim points a rocket is first turned to (template).
  std::vector<engine::Ref<engine::Transform>> fireTransList;
  /// Rockets launched in this battle (for tests and statistics).
  int launched = 0;

  /// Show the ice look exactly when id is 0 and the special buff applies.
  void SetFireWorksModel(int id);
  /// Return the target of a launch: the living zone chicken nearest the first path's end.
  EnemyBase* FindTarget() const;

  void GetSpecialBuff() override;
  void TrapInitData() override;
  void OnEnableBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Volley();
  bool Launch(int i);
};

}  // namespace game
