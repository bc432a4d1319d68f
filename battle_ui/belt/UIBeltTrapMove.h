#pragma once
// The slide of a belt card towards its resting place. Cards slide only while the battle runs
// (paused or not) and stand still before the start and after the end.
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class UIBeltTrapMove : public engine::Behaviour<UIBeltTrapMove> {
 public:
  /// Anchored position to reach.
  engine::Vector3 m_TargetPos{};
  /// Slide speed in units per second.
  float m_Speed = 0.0f;
  /// Sliding.
  bool isMove = false;

  /// Start sliding towards targetPos at speed.
  void Move(engine::Vector3 targetPos, float speed);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
