/*
 * Placing the trap schedules a single Boom, with no detection of chickens involved. Boom asks the
 * map's spawner to freeze everyone, shows the blast and removes the trap.
 */
#include "battle/trapkinds/TrapBox_IceBoom.h"

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void TrapBox_IceBoom::TrapInitData() {
  TrapBox::TrapInitData();
  DelayCall([this] { Boom(); }, watitTime);
}

void TrapBox_IceBoom::Boom() {
  PlaySound(SoundType::IceBoomHit);
  // Without a map or spawner nobody is frozen, yet the blast still shows and the trap still
  // leaves.
  if (MapControl* maps = MapControl::Instance(world()))
    if (EnemySpawner* s = maps->m_EnemySpawner.Get()) s->FrozenAll(frozenTime, enemyFrozenEffect.Get());
  TrapKindHelper::ShowCopy(world(), bombEffect.Get(), transform().position());
  // Comes last because the steps above still use the trap's world, position and templates.
  TrapKindHelper::RemoveTrap(*this);
}

void TrapBox_IceBoom::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("bombEffect", bombEffect);
  v.Field("enemyFrozenEffect", enemyFrozenEffect);
  v.Field("damage", damage);
  v.Field("watitTime", watitTime);
  v.Field("frozenTime", frozenTime);
}

}  // namespace game
