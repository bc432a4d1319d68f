#pragma once
// The small bomb (also the mini small and mini big bombs: the templates differ in blast cells
// and sound): explodes waitTime after it is placed, hurting and pushing the living chickens on
// its blast cells one cell away from it, then leaves the map.
#include <string>
#include <vector>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animator;
}

namespace game {

class TrapBox_SmallBomb : public engine::Behaviour<TrapBox_SmallBomb, TrapBox> {
 public:
  /// A trigger of the template (nothing reads it).
  engine::Ref<TrapTrigger> trigger;
  /// The fuse animation (template).
  engine::Ref<engine::Animator> smallBombAni;
  std::string bombClip;
  /// Seconds from placing to the blast.
  float waitTime = 1.0f;
  /// The blast effect (template; a fresh copy per blast).
  engine::Ref<engine::GameObject> bombEffect;
  /// Seconds struck chickens stay blackened.
  float blackMatTime = 2.0f;
  /// The blast cells relative to the bomb's cell (template).
  std::vector<engine::Vector2> m_TriggerMapIdList;
  /// The blast cells' map ids, filled at placing.
  std::vector<engine::Vector2> triggerMapIdList;
  /// The placing sound (template).
  SoundType m_SoundType = SoundType::SmallBomb;

  /// Return the push direction of a chicken on cell `chicken` from a bomb on cell `bomb`.
  static DirectionType PushDirection(engine::Vector2 chicken, engine::Vector2 bomb);
  /// The blast.
  void Boom();

  void TrapInitData() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
