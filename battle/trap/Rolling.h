#pragma once
// The boulder a rolling-stone trap lets loose: it rolls along its facing, squashes each living
// chicken it passes once, falls into water or a hole, and smashes at a wall or at the end of a
// path (with the special buff in a blast that pushes the chickens around it away). It returns
// to the pool by itself; it stands still while the game is paused inside a wave.
#include <vector>

#include "battle/trap/TrapStruct.h"
#include "core/config/EnemyInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBase;
class GroundUnit;
class TrapTrigger;

class Rolling : public engine::Behaviour<Rolling> {
 public:
  /// Seconds after which a boulder that still rolls goes back to the pool.
  static constexpr float kLifeTime = 10.0f;

  /// The squash volume (template).
  engine::Ref<TrapTrigger> trigger;
  /// Effects of the smash and of falling into water (templates).
  engine::Ref<engine::GameObject> smashEffect, downWaterEffect;
  /// Units per second.
  float moveSpeed = 2.0f;
  /// Slow-down time given to squashed chickens.
  float coundDownTime = 0.5f;
  /// The blast volume and effect of the special buff (template).
  engine::Ref<TrapTrigger> boomTrigger;
  engine::Ref<engine::GameObject> boomEffect;
  /// Knock-away distance and time of the blast.
  float length = 1.0f;
  float boomTime = 0.5f;
  bool isSpecialBuff = false;
  float m_Damage = 0.0f;
  EnemyVerticalState targetChangeState = EnemyVerticalState::Null;
  engine::Vector3 moveDirection;
  bool isMove = false;
  float curMoveTime = 0.0f;
  /// Chickens this boulder has already squashed.
  std::vector<engine::Ref<EnemyBase>> usedHurtList;

  /// Start rolling along a direction.
  void InitData(DirectionType direction, float damage, bool isSpecial, EnemyVerticalState state);
  /// Fall into the water or hole of a cell.
  void DownWater(GroundUnit* cell);
  /// Smash on a cell (a wall or a path's end).
  void Smash(GroundUnit* cell);
  /// Return the push direction of a chicken on cell id chicken from the smashed cell id at.
  static DirectionType PushDirection(engine::Vector2 chicken, engine::Vector2 at);
  /// Go back to the pool.
  void Recycle();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  GroundUnit* RayCell(engine::Vector3 origin, engine::Vector3 dir, float distance) const;
  engine::GameObject* ShowPooled(const engine::GameObject* tmpl, engine::Vector3 at);
};

}  // namespace game
