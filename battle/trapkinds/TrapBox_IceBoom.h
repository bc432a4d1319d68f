#pragma once
// The mini ice bomb: watitTime after it is placed it freezes every chicken on the map for
// frozenTime seconds (hurting none), and leaves the map.
#include "battle/trap/TrapBox.h"

namespace game {

class TrapBox_IceBoom : public engine::Behaviour<TrapBox_IceBoom, TrapBox> {
 public:
  /// The blast effect (template; a fresh copy).
  engine::Ref<engine::GameObject> bombEffect;
  /// The effect put on every frozen chicken (template).
  engine::Ref<engine::GameObject> enemyFrozenEffect;
  /// A template value nothing reads.
  float damage = 10.0f;
  /// Seconds from placing to the freeze, and of the freeze.
  float watitTime = 1.0f;
  float frozenTime = 5.0f;
  /// A template value nothing reads.
  engine::Vector3 naturalSpeed;

  /// The freeze.
  void Boom();

  void TrapInitData() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
