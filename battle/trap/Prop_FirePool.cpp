/*
 * Deals damage in ticks taken from an accumulated clock until the burn time is over. InitData
 * resets both clocks and raises isFire, without which Update does nothing; the last Update lowers
 * it again, recycles the object and stops the sound.
 */
#include "battle/trap/Prop_FirePool.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapTrigger.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

void Prop_FirePool::InitData(float _damage) {
  curFireTime = 0.0f;
  curintervalTime_1 = 0.0f;
  damage = _damage;
  isFire = true;
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::DelayMine_Fire);
}

void Prop_FirePool::Update() {
  if (!isFire) return;
  const float dt = engine::Time::deltaTime();
  curFireTime += dt;
  curintervalTime_1 += dt;
  if (intervalTime_1 > 0.0f && curintervalTime_1 >= intervalTime_1) {
    // Subtracting keeps the overshoot: a tick at 0.35 with an interval of 0.3 carries 0.05 into
    // the next one.
    curintervalTime_1 -= intervalTime_1;
    // With percent 0.5, interval 0.3 and damage 10 a tick deals 1.5, and its burn of 0.45 seconds
    // outlasts the gap to the next tick.
    const float tick = percent * intervalTime_1 * damage;
    const float burn = intervalTime_1 * 1.5f;
    for (const auto& ref : TrapBox::TriggerEnemies(hurtTrigger.Get()))
      if (EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) e->FirePoolHurt(tick, burn);
  }
  if (curFireTime >= totalFireTime) {
    isFire = false;
    world().Get<PoolManager>().RecycleObject(gameObject());
    if (SoundSys* s = SoundSys::Instance(world())) s->StopSoundByType(SoundType::DelayMine_Fire);
  }
}

void Prop_FirePool::VisitFields(engine::FieldVisitor& v) {
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("totalFireTime", totalFireTime);
  v.Field("intervalTime_1", intervalTime_1);
  v.Field("percent", percent);
}

}  // namespace game
