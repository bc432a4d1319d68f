/*
 * Flies the bomb along its lane until its detect volume holds a living enemy, then hurts the
 * enemies in the separate blast zone, plays sound and effect, and destroys itself. InitData sets
 * the velocity that each UpdateBase hands to Fly.
 */
#include "battle/special/NewTrap_FlyBoom.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBox.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void NewTrap_FlyBoom::OnEnableBase() {
  NewTrap_PropBase::OnEnableBase();
  // Enabling clears the flight state, so an item enabled again can explode again.
  isBoom = false;
  curMoveTime = 0.0f;
}

void NewTrap_FlyBoom::InitData(DirectionType direction, int pointId) {
  NewTrap_PropBase::InitData(direction, pointId);
  naturalSpeed = FacingVelocity(direction, moveSpeed, naturalSpeed);
}

void NewTrap_FlyBoom::UpdateBase() {
  if (!isBoom && AnyLiving(trigger_rayCast.Get())) {
    // Set first, so the bomb can't go off twice if it is updated again before it is gone.
    isBoom = true;
    for (const auto& ref : TrapBox::TriggerEnemies(trigger_hurt.Get()))
      if (EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) e->Hurt_DelayMine(damage, kScorchTime);
    PlaySound(m_SoundType);
    TrapKindHelper::ShowCopy(world(), bombEffect.Get(), transform().position());
    DestroySelf();
    return;
  }
  Fly(naturalSpeed, curMoveTime);
}

void NewTrap_FlyBoom::VisitFields(engine::FieldVisitor& v) {
  NewTrap_PropBase::VisitFields(v);
  v.Field("trigger_rayCast", trigger_rayCast);
  v.Field("trigger_hurt", trigger_hurt);
  v.Field("bombEffect", bombEffect);
  v.Field("damage", damage);
  v.Field("moveSpeed", moveSpeed);
  v.Field("m_SoundType", m_SoundType);
}

}  // namespace game
