#pragma once
// The human cannon: fires the nearest living chicken of its hit zone that no other trap holds
// (first listed on ties) away along its facing, and recharges after its beat state. Without
// such a chicken it stays ready. Its hint covers the cells ahead.
#include <string>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace game {

class TrapBox_HumanCannon : public engine::Behaviour<TrapBox_HumanCannon, TrapBox> {
 public:
  /// Name of the shot's animation state; its length is the busy time.
  static constexpr const char* kBeatState = "Trap_Beat";

  /// A cell of the template (nothing reads it).
  engine::Ref<GroundUnit> m_targetUnit;
  /// The detect volume and the hit zone (template; the hit zone defaults to the detect one).
  engine::Ref<TrapTrigger> trigger, hurtTrigger;
  /// The shot animation (template).
  engine::Ref<engine::Animation> cannonAni;
  /// The range hint (template).
  std::string hintMat;
  engine::Ref<engine::Transform> hintParent;
  /// Shown on the fired chicken (template).
  engine::Ref<engine::GameObject> controlEffect;

  /// Return the chicken the cannon would fire now, or nullptr.
  EnemyBase* PickTarget() const;

  void UpdateTrapHint() override;
  void StartBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
