/*
 * Strikes when the charge is full and the detect volume lists an enemy, then hits everything still
 * living in the hit volume within the same update. The damage falls at once; only the closing Hurt
 * call waits for the clip to end.
 */
#include "battle/trap/TrapBox_GroundSting.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapTrigger.h"
#include "core/services/Common.h"
#include "engine/Animator.h"

namespace game {

void TrapBox_GroundSting::StartBase() {
  // Done once at the start, so UpdateBase can read hurtTrigger without a fallback of its own.
  if (!hurtTrigger) hurtTrigger = trigger;
}

void TrapBox_GroundSting::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  if (GetTriggerEnemyList(trigger.Get()).empty()) return;
  int struck = 0;
  for (const auto& ref : TriggerEnemies(hurtTrigger.Get())) {
    EnemyBase* e = ref.Get();
    if (!e || IsDying(*e)) continue;
    e->Hurt_GroundSting(m_TrapInfo.damage, isSpecialBuff, flyHigh, flyTime);
    ++struck;
  }
  // Only chickens that are all dying: nothing happens and the thorn stays ready.
  if (struck == 0) return;
  PlaySound(SoundType::Spike);
  if (engine::Animator* a = m_Animator.Get()) a->CrossFade(m_Clip, 0.05f);
  // Reached only after a real hit, and blocks further strikes from the next update on.
  isTriggerStay = true;
  DelayCall([this] { Hurt(); }, Common::GetClipLength(m_Animator.Get(), m_Clip));
}

void TrapBox_GroundSting::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger", trigger);
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("m_Animator", m_Animator);
  v.Field("m_Clip", m_Clip);
  v.Field("flyHigh", flyHigh);
  v.Field("flyTime", flyTime);
}

}  // namespace game
