#pragma once
// The joker box: arms itself one cool-down after it is placed, then springs open at the first
// living chicken, scares the living chickens in front of it into running off within 45 degrees
// either side of its facing, and disappears (a sale for nothing, which restores lowered walls
// and the battle's speed).
#include <string>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animation;
}

namespace game {

class TrapBox_JokerBox : public engine::Behaviour<TrapBox_JokerBox, TrapBox> {
 public:
  /// Degrees either side of the box's facing a scared chicken may run.
  static constexpr float kSpread = 45.0f;

  /// The detect volume and the scare zone (template).
  engine::Ref<TrapTrigger> trigger_rayCast, trigger_hurt;
  /// The box's animation and clips (template).
  engine::Ref<engine::Animation> m_Animation;
  std::string m_Clip_Apperance, m_Clip_Idle, m_Clip_Show;
  /// Seconds from springing open to the scare.
  float waitTime = 0.2f;
  /// Armed.
  bool isDread = false;
  /// The scare and vanishing effects (templates, pooled), and the look put on scared chickens.
  engine::Ref<engine::GameObject> bombEffect_1, bombEffect_2, dreadEffect;

  /// Spring open.
  void Dread();

  void TrapInitData() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Scare();
  void Vanish();
};

}  // namespace game
