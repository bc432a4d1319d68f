#pragma once
// The ground thorn: spikes shoot up from its cell when a chicken it sees stands on it, hurting
// every living chicken in its hit volume (and tossing them up with the special buff).
#include <string>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animator;
}

namespace game {

class TrapBox_GroundSting : public engine::Behaviour<TrapBox_GroundSting, TrapBox> {
 public:
  /// The detect volume (template).
  engine::Ref<TrapTrigger> trigger;
  /// The hit volume; the detect volume when not set (template).
  engine::Ref<TrapTrigger> hurtTrigger;
  /// The strike animation and its clip (template).
  engine::Ref<engine::Animator> m_Animator;
  std::string m_Clip;
  /// How high a struck chicken is tossed, and for how long (special buff).
  float flyHigh = 1.0f;
  float flyTime = 0.5f;

  void StartBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
