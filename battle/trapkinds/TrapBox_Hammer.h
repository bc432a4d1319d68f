#pragma once
// The hammer: smashes and slows the living chickens under it; with the special buff a shock
// wave also hurts the chickens of a wider zone (those under the hammer are struck once only).
#include <string>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace game {

class TrapBox_Hammer : public engine::Behaviour<TrapBox_Hammer, TrapBox> {
 public:
  /// Share of the damage the shock wave deals.
  static constexpr float kShockShare = 0.2f;

  /// The detect volume and the smash zone (template).
  engine::Ref<TrapTrigger> rayCastTrigger, hurtTrigger;
  /// The smash animation and clip (template).
  engine::Ref<engine::Animation> m_Animation;
  std::string m_Clip;
  /// Seconds of slow-down given to struck chickens.
  float coundDownTime = 0.5f;
  /// The shock wave (template, pooled), where it starts (the trap when unset) and its zone.
  engine::Ref<engine::GameObject> shockWaveEffect;
  engine::Ref<engine::Transform> createPos;
  engine::Ref<TrapTrigger> shockWaveTrigger;

  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
