#pragma once
// The crossbow's bolt: flies straight along its facing, hurts (and pushes back) each living
// chicken it passes until its hits are used up, stops at a wall, and returns to the pool after
// its lifetime. It stands still while the game is paused inside a wave.
//
// Mended here: a dying chicken does not take a hit or use one of the bolt's hits.
#include "battle/trap/TrapStruct.h"
#include "engine/Component.h"
#include "engine/TriggerReceiver.h"

namespace game {

class Bow : public engine::Behaviour<Bow>, public engine::TriggerReceiver {
 public:
  /// Units per second.
  float moveSpeed = 10.0f;
  /// Lifetime in seconds.
  float moveTime = 10.0f;
  /// The push-back given to a hit chicken: speed and time.
  float repelSpeed = 10.0f;
  float repelTime = 0.2f;
  /// The facing it flies in.
  DirectionType direction = DirectionType::Forward;
  /// Damage per hit.
  float damage = 0.0f;
  /// Hits left.
  int attackNumber = 0;
  /// Seconds flown.
  float curMoveTime = 0.0f;

  /// Take the trap's facing, damage and hits; face the direction and start the clock.
  void InitData(DirectionType dir, float _damage, int attackNum);
  /// Go back to the pool.
  void Recycle();

  void OnTriggerEnter(engine::Collider* other) override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
