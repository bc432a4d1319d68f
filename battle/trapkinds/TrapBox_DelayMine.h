#pragma once
// The delay mine: waits charged for a living chicken, then burns a fuse of waitTime seconds
// and blows up the living chickens in its blast zone (leaving a fire pool with the special
// buff), and leaves the map.
#include <string>

#include "battle/trap/TrapBox.h"

namespace engine {
class Animator;
}

namespace game {

class TrapBox_DelayMine : public engine::Behaviour<TrapBox_DelayMine, TrapBox> {
 public:
  /// The detect volume and the blast zone (template).
  engine::Ref<TrapTrigger> trigger_rayCast, trigger_hurt;
  /// The fuse animation (template).
  engine::Ref<engine::Animator> m_Animator;
  std::string bombClip;
  /// Seconds of the fuse.
  float waitTime = 3.0f;
  /// Seconds struck chickens stay blackened.
  float blackMatTime = 2.0f;
  /// The fuse burns.
  bool isBoom = false;
  /// The fuse and blast effects (templates, pooled).
  engine::Ref<engine::GameObject> bombEffect_1, bombEffect_2;
  /// The fire pool left with the special buff (template, pooled).
  engine::Ref<engine::GameObject> firePoolPrefab;

  /// The blast.
  void Boom();

  void TrapInitData() override;
  void UpdateBase() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
