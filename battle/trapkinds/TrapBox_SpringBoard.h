#pragma once
// The spring board: when a chicken steps on it, it bounces the living chickens of its hit zone
// onto the cell ahead (the enemy's bounce does the move) and recharges after its clip, whether
// or not anyone was bounced. Its hint marks the landing cell unless a wall stands there.
#include "battle/trap/TrapBox.h"

namespace engine {
class Animator;
}

namespace game {

class TrapBox_SpringBoard : public engine::Behaviour<TrapBox_SpringBoard, TrapBox> {
 public:
  /// Name of the animator state and clip of the bounce; its length is the busy time.
  static constexpr const char* kSpringState = "SpringBoard";

  /// The detect volume and the hit zone (template; the hit zone defaults to the detect one).
  engine::Ref<TrapTrigger> trigger, hurtTrigger;
  /// The bounce animation (template).
  engine::Ref<engine::Animator> springAni;
  /// The landing hint (template).
  engine::Ref<engine::GameObject> hintGo;

  void UpdateTrapHint() override;
  void StartBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
