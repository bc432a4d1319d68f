#pragma once
// The special level's stone: flies straight along its lane until its first chicken, then
// bounces diagonally from chicken to chicken (never twice in a row on one column) and off
// walls, hurting the chicken it meets, until its flight runs out.
#include "battle/trap/TrapTrigger.h"
#include "battle/special/NewTrap_PropBase.h"

namespace game {

class NewTrap_RollingStone : public engine::Behaviour<NewTrap_RollingStone, NewTrap_PropBase> {
 public:
  /// How the stone moves: straight on, or along one of the forward diagonals.
  enum class MoveState { Forward = 0, LeftForward = 1, RightForward = 2 };
  /// Length of the wall rays to either side, and of the chicken rays along a diagonal.
  static constexpr float kWallRay = 0.4f;
  static constexpr float kEnemyRay = 100.0f;
  /// Sideways offset of the two outer chicken rays.
  static constexpr float kRaySpread = 0.2f;

  /// The detect volume and the hit zone (template).
  engine::Ref<TrapTrigger> trigger_rayCast, trigger_hurt;
  float damage = 10.0f;
  float moveSpeed = 5.0f;
  /// Seconds after a hit before the next can happen.
  float cd = 0.5f;
  engine::Vector3 naturalSpeed;
  MoveState m_MoveState = MoveState::Forward;
  bool isTrigger = false;
  /// The column the stone may not hit next (-1: none).
  int banWayId = -1;
  float curMoveTime = 0.0f;

  /// Turn: between the diagonals, or from straight on towards the farther chicken (the lane
  /// decides a tie).
  void ChangeDirection();
  /// Return the distance to the first chicken along dir (three parallel rays), 0 for none.
  float EnemyDistance(engine::Vector3 dir) const;

  void OnEnableBase() override;
  void UpdateBase() override;
  void InitData(DirectionType direction, int pointId) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool WallAt(engine::Vector3 dir) const;
  int ColumnUnder() const;
};

}  // namespace game
