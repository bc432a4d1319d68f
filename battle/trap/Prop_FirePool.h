#pragma once
// The burning pool a delay mine leaves with its special buff: for totalFireTime seconds, every
// intervalTime_1 seconds, each living chicken inside takes a share of the mine's damage and a
// short burn; then the pool goes back to the object pool.
//
// Mended here: dying chickens are skipped, as every other strike skips them.
#include "engine/Component.h"

namespace game {

class TrapTrigger;

class Prop_FirePool : public engine::Behaviour<Prop_FirePool> {
 public:
  /// The burning volume (template).
  engine::Ref<TrapTrigger> hurtTrigger;
  /// Seconds the pool burns.
  float totalFireTime = 3.0f;
  /// Tick length in seconds.
  float intervalTime_1 = 0.3f;
  /// Share of the damage per second dealt in ticks.
  float percent = 0.5f;
  float damage = 0.0f;
  bool isFire = false;
  float curFireTime = 0.0f;
  float curintervalTime_1 = 0.0f;

  /// Start burning with the mine's damage.
  void InitData(float _damage);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
