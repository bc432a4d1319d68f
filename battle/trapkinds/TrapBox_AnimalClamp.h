#pragma once
// The animal clamp: snaps shut on the living chickens in its jaws, pulls each to the nearer of
// its two clamp points (the first on a tie) and holds them for the row's duration; then it
// re-opens and recharges.
#include <string>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace game {

class TrapBox_AnimalClamp : public engine::Behaviour<TrapBox_AnimalClamp, TrapBox> {
 public:
  /// The detect volume and the jaws (template).
  engine::Ref<TrapTrigger> m_Trigger_RayCast, m_Trigger_Hurt;
  /// The animation and its closing, idle and re-opening clips (template).
  engine::Ref<engine::Animation> m_Animation;
  std::string m_Clip_Adsorb, m_Clip_Idle, m_Clip_CD;
  /// Shown while the clamp is closed (template).
  engine::Ref<engine::GameObject> adsorbEffectGo;
  /// The two clamp points (template; the trap itself when unset).
  engine::Ref<engine::Transform> targetTrans_1, targetTrans_2;
  /// Shown on a held chicken (template).
  engine::Ref<engine::GameObject> controlEffect;

  /// Return the clamp point a chicken at pos is pulled to.
  engine::Vector3 ClampPoint(engine::Vector3 pos) const;

  void TrapInitData() override;
  void FinishCd() override;
  void OnEnableBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Reopen();
  float ClipLength(const std::string& clip) const;
};

}  // namespace game
