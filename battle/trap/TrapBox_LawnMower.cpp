#include "battle/trap/TrapBox_LawnMower.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/trap/TrapTrigger.h"
#include "engine/Animator.h"
#include "engine/Time.h"

namespace game {

void TrapBox_LawnMower::StartBase() { rotateTime = 0.0f; }

void TrapBox_LawnMower::UpdateBase() {
  if (IsRestTrap()) return;
  rotateTime += engine::Time::deltaTime();
  if (rotateTime < intervalTime || intervalTime <= 0.0f) return;
  const std::vector<EnemyBase*> listed = GetTriggerEnemyList(trigger.Get());
  if (!listed.empty()) {
    Hurt();
    if (isSpecialBuff) m_TrapInfo.slowDown = slowFownF * 100.0f;
    const float damage = intervalTime * m_TrapInfo.damage;
    const float speed = 1.0f - m_TrapInfo.slowDown / 100.0f;
    const float keepTime = 1.5f * intervalTime * m_TrapInfo.damage;
    std::vector<engine::Ref<EnemyBase>> hit(listed.begin(), listed.end());
    // Dying chickens are cut too, on purpose: an enemy dies only once.
    for (const auto& ref : hit)
      if (EnemyBase* e = ref.Get()) e->Hurt_LawnMower(damage, speed, keepTime);
  }
  // Also on empty ticks, so the loop stops once the chickens have walked out alive.
  if (TrapSpawner* spawner = TrapSpawner::Instance(world())) spawner->UpdateLawnMoverPlaysound();
  rotateTime -= intervalTime;
}

void TrapBox_LawnMower::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger", trigger);
  v.Field("lawnMowerAni", lawnMowerAni);
  v.Field("intervalTime", intervalTime);
  v.Field("slowFownF", slowFownF);
}

}  // namespace game
