#pragma once
// The lawn mower: needs no charge; once per tick it cuts every chicken inside its volume (dying
// ones too) and slows them down. Its catalogue damage is damage per second. The looping mower
// sound follows whether any mower has chickens inside, on every tick.
#include "battle/trap/TrapBox.h"

namespace engine {
class Animator;
}

namespace game {

class TrapBox_LawnMower : public engine::Behaviour<TrapBox_LawnMower, TrapBox> {
 public:
  /// The volume it cuts (template).
  engine::Ref<TrapTrigger> trigger;
  /// The mower's animator (template; nothing plays it).
  engine::Ref<engine::Animator> lawnMowerAni;
  /// Tick length in seconds.
  float intervalTime = 1.0f;
  /// Time gathered towards the next tick.
  float rotateTime = 0.0f;
  /// The slow-down share the special buff forces.
  float slowFownF = 0.5f;

  void StartBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
