/*
 * Runs one clamp cycle as a chain of delayed calls: UpdateBase snaps shut and damages, Reopen
 * plays the opening clip, and Hurt ends the cycle. isTriggerStay is set at the snap and blocks a
 * second one while the chain runs. Clip lengths set the timing, and a missing animation counts as
 * length 0, so the chain still completes.
 */
#include "battle/trapkinds/TrapBox_AnimalClamp.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

engine::Vector3 TrapBox_AnimalClamp::ClampPoint(engine::Vector3 pos) const {
  const engine::Vector3 self = transform().position();
  // Each point falls back on its own: with just the first set, a chicken nearer to the trap's
  // centre is pulled to that centre.
  const engine::Vector3 p1 = targetTrans_1 ? targetTrans_1.Get()->position() : self;
  const engine::Vector3 p2 = targetTrans_2 ? targetTrans_2.Get()->position() : self;
  return engine::Vector3::Distance(pos, p2) < engine::Vector3::Distance(pos, p1) ? p2 : p1;
}

float TrapBox_AnimalClamp::ClipLength(const std::string& clip) const {
  const engine::Animation* a = m_Animation.Get();
  return a ? a->ClipLength(clip) : 0.0f;
}

void TrapBox_AnimalClamp::OnEnableBase() {
  // A trap disabled while closed could otherwise come back with the effect still showing.
  if (engine::GameObject* fx = adsorbEffectGo.Get()) fx->SetActive(false);
}

void TrapBox_AnimalClamp::TrapInitData() {
  TrapBox::TrapInitData();
  if (engine::Animation* a = m_Animation.Get()) a->CrossFade(m_Clip_Idle, 0.3f);
}

void TrapBox_AnimalClamp::FinishCd() {
  if (engine::Animation* a = m_Animation.Get()) a->CrossFade(m_Clip_Idle, 0.3f);
}

void TrapBox_AnimalClamp::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  // Detection and damage use different volumes, so the clamp can snap shut without catching a
  // chicken in its jaws.
  if (GetTriggerEnemyList(m_Trigger_RayCast.Get()).empty()) return;
  for (const auto& ref : TrapKindHelper::Living(m_Trigger_Hurt.Get()))
    if (EnemyBase* e = ref.Get(); e && !IsDying(*e))
      EnemyMotion::Of(*e).Hurt_AnimalClamp(m_TrapInfo.damage, m_TrapInfo.duration,
                                           ClampPoint(e->transform().position()), controlEffect.Get());
  PlaySound(SoundType::AnimalClamp);
  if (engine::Animation* a = m_Animation.Get()) a->CrossFade(m_Clip_Adsorb, 0.3f);
  if (engine::GameObject* fx = adsorbEffectGo.Get()) fx->SetActive(true);
  isTriggerStay = true;
  // The hold is counted from the end of the closing clip: a clip of 0.5 s and a duration of 2 s
  // re-open the clamp after 2.5 s.
  DelayCall([this] { Reopen(); }, ClipLength(m_Clip_Adsorb) + m_TrapInfo.duration);
}

void TrapBox_AnimalClamp::Reopen() {
  if (engine::Animation* a = m_Animation.Get()) a->CrossFade(m_Clip_CD, 0.3f);
  if (engine::GameObject* fx = adsorbEffectGo.Get()) fx->SetActive(false);
  // Waits for the opening clip, so the cycle does not end while the jaws are still moving.
  DelayCall([this] { Hurt(); }, ClipLength(m_Clip_CD));
}

void TrapBox_AnimalClamp::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("m_Trigger_RayCast", m_Trigger_RayCast);
  v.Field("m_Trigger_Hurt", m_Trigger_Hurt);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip_Adsorb", m_Clip_Adsorb);
  v.Field("m_Clip_Idle", m_Clip_Idle);
  v.Field("m_Clip_CD", m_Clip_CD);
  v.Field("adsorbEffectGo", adsorbEffectGo);
  v.Field("targetTrans_1", targetTrans_1);
  v.Field("targetTrans_2", targetTrans_2);
  v.Field("controlEffect", controlEffect);
}

}  // namespace game
