#pragma once
// The boxing glove: punches the living chickens of its hit zone back along its facing by the
// row's displacement and recharges after its punch clip. Its hint shows the reach ahead, at most
// 2.3 cells.
#include <string>
#include <vector>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class TrapBox_BoxingGlove : public engine::Behaviour<TrapBox_BoxingGlove, TrapBox> {
 public:
  /// Longest reach the hint shows, in cells.
  static constexpr float kMaxHint = 2.3f;

  /// Cells of the template (nothing reads them).
  std::vector<engine::Ref<GroundUnit>> m_triggerUnitList;
  /// The detect volume and the hit zone (template; the hit zone defaults to the detect one).
  engine::Ref<TrapTrigger> trigger, hurtTrigger;
  /// The punch animation and clip (template).
  engine::Ref<engine::Animator> boxingAni;
  std::string m_Clip;
  /// Shown on a punched chicken (template).
  engine::Ref<engine::GameObject> controlEffect;
  /// The range hint (template).
  engine::Ref<engine::Transform> scaleTrans;

  void UpdateTrapHint() override;
  void StartBase() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
