/*
 * Moves along the velocity chosen in InitData until its trigger holds a living chicken, then
 * freezes through the map's EnemySpawner and destroys itself. The base class decides when
 * UpdateBase runs and ends a flight that meets nothing.
 */
#include "battle/special/NewTrap_IceBoom.h"

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void NewTrap_IceBoom::OnEnableBase() {
  NewTrap_PropBase::OnEnableBase();
  isBoom = false;
  curMoveTime = 0.0f;
}

void NewTrap_IceBoom::InitData(DirectionType direction, int pointId) {
  NewTrap_PropBase::InitData(direction, pointId);
  // With moveSpeed 5, Right gives (5, 0, 0) and Back gives (0, 0, -5).
  naturalSpeed = FacingVelocity(direction, moveSpeed, naturalSpeed);
}

void NewTrap_IceBoom::UpdateBase() {
  if (!isBoom && AnyLiving(trigger_rayCast.Get())) {
    isBoom = true;
    PlaySound(SoundType::IceBoomHit);
    if (MapControl* maps = MapControl::Instance(world()))
      if (EnemySpawner* s = maps->m_EnemySpawner.Get()) s->FrozenAll(frozenTime, enemyFrozenEffect.Get());
    TrapKindHelper::ShowCopy(world(), bombEffect.Get(), transform().position());
    DestroySelf();
    // Leaves before Fly, which would still move the item and could call DestroySelf a second time.
    return;
  }
  Fly(naturalSpeed, curMoveTime);
}

void NewTrap_IceBoom::VisitFields(engine::FieldVisitor& v) {
  NewTrap_PropBase::VisitFields(v);
  v.Field("trigger_rayCast", trigger_rayCast);
  v.Field("bombEffect", bombEffect);
  v.Field("enemyFrozenEffect", enemyFrozenEffect);
  v.Field("damage", damage);
  v.Field("moveSpeed", moveSpeed);
  v.Field("frozenTime", frozenTime);
}

}  // namespace game
