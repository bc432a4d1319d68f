/*
 * Follows a detect, hit, then recover sequence: an enemy in the detect volume triggers it, every
 * living enemy in the hit volume is hurt in the same update, and Hurt follows after the strike
 * clip.
 */
#include "battle/trap/TrapBox_WallThorn.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapTrigger.h"
#include "core/services/Common.h"
#include "engine/Animator.h"

namespace game {

void TrapBox_WallThorn::StartBase() {
  if (!hurtTrigger) hurtTrigger = trigger;
}

void TrapBox_WallThorn::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  if (GetTriggerEnemyList(trigger.Get()).empty()) return;
  int struck = 0;
  for (const auto& ref : TriggerEnemies(hurtTrigger.Get())) {
    EnemyBase* e = ref.Get();
    if (!e || IsDying(*e)) continue;
    // The trap passes itself along so that the enemy can read the explosion fields from it.
    e->Hurt_WallThorn(m_TrapInfo.damage, this);
    ++struck;
  }
  // Leaving here keeps the charge, as isTriggerStay is still unset.
  if (struck == 0) return;
  if (engine::Animator* a = wallThornAni.Get()) a->CrossFade(kStrikeState, 0.2f);
  PlaySound(SoundType::WallThorn);
  isTriggerStay = true;
  DelayCall([this] { Hurt(); }, Common::GetClipLength(wallThornAni.Get(), kStrikeState));
}

void TrapBox_WallThorn::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger", trigger);
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("wallThornAni", wallThornAni);
  v.Field("boomEffect", boomEffect);
  v.Field("damagePercent", damagePercent);
}

}  // namespace game
