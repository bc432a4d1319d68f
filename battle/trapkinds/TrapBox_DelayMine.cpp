/*
 * Burns one fuse and then removes the trap: UpdateBase detects a living chicken and lights it, and
 * a delayed Boom deals the damage, spawns the effects and takes the mine off the map. isBoom marks
 * the burning fuse and stops UpdateBase from lighting another.
 */
#include "battle/trapkinds/TrapBox_DelayMine.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/Prop_FirePool.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void TrapBox_DelayMine::TrapInitData() {
  TrapBox::TrapInitData();
  isBoom = false;
}

void TrapBox_DelayMine::UpdateBase() {
  if (!isFullCd || isBoom || IsRestTrap()) return;
  // A chicken that is already dying does not light the fuse.
  if (!TrapKindHelper::AnyLiving(GetTriggerEnemyList(trigger_rayCast.Get()))) return;
  isBoom = true;
  PlaySound(SoundType::DelayMine);
  if (engine::Animator* a = m_Animator.Get()) a->CrossFade(bombClip, 0.2f);
  TrapKindHelper::ShowPooled(world(), bombEffect_1.Get(), transform().position());
  DelayCall([this] { Boom(); }, waitTime);
}

void TrapBox_DelayMine::Boom() {
  Hurt();
  isBoom = false;
  // The zone is read at the blast, not at ignition: chickens that left during the fuse are spared,
  // and late arrivals are hit.
  for (const auto& ref : TrapKindHelper::Living(trigger_hurt.Get()))
    if (EnemyBase* e = ref.Get(); e && !IsDying(*e)) e->Hurt_DelayMine(m_TrapInfo.damage, blackMatTime);
  const engine::Vector3 at = transform().position();
  if (isSpecialBuff)
    if (engine::GameObject* go = TrapKindHelper::ShowPooled(world(), firePoolPrefab.Get(), at))
      if (Prop_FirePool* pool = go->GetComponent<Prop_FirePool>()) pool->InitData(m_TrapInfo.damage);
  TrapKindHelper::ShowPooled(world(), bombEffect_2.Get(), at);
  // Comes last, since the steps above still use the trap's row, templates and position.
  TrapKindHelper::RemoveTrap(*this);
}

void TrapBox_DelayMine::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger_rayCast", trigger_rayCast);
  v.Field("trigger_hurt", trigger_hurt);
  v.Field("m_Animator", m_Animator);
  v.Field("bombClip", bombClip);
  v.Field("waitTime", waitTime);
  v.Field("blackMatTime", blackMatTime);
  v.Field("bombEffect_1", bombEffect_1);
  v.Field("bombEffect_2", bombEffect_2);
  v.Field("firePoolPrefab", firePoolPrefab);
}

}  // namespace game
