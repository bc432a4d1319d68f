/*
 * Punches once per charge: UpdateBase checks the detect volume, strikes the living chickens of the
 * hit zone at once, and delays Hurt until the punch clip has run. isTriggerStay blocks another
 * punch meanwhile. The hint is scaled separately from the map cells ahead.
 */
#include "battle/trapkinds/TrapBox_BoxingGlove.h"

#include <algorithm>

#include "battle/enemy/EnemyBase.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animator.h"
#include "engine/Transform.h"

namespace game {

void TrapBox_BoxingGlove::UpdateTrapHint() {
  TrapBox::UpdateTrapHint();
  const GroundUnit* cell = curGroundUnit.Get();
  const MapClip* map = cell ? cell->Map() : nullptr;
  if (!map) return;
  // The cell count becomes a float before clamping because the cap is fractional: 1 cell gives
  // 1.0, while 5 cells give 2.3. Just the local z axis is stretched.
  const float n =
      std::clamp(static_cast<float>(map->GetGroundUnitNumberByDirection(cell->mapId, direction())), 0.0f, kMaxHint);
  if (engine::Transform* t = scaleTrans.Get()) t->SetLocalScale({1.0f, 1.0f, n});
}

void TrapBox_BoxingGlove::StartBase() {
  if (!hurtTrigger) hurtTrigger = trigger;
}

void TrapBox_BoxingGlove::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  if (GetTriggerEnemyList(trigger.Get()).empty()) return;
  for (const auto& ref : TrapKindHelper::Living(hurtTrigger.Get()))
    if (EnemyBase* e = ref.Get(); e && !IsDying(*e))
      EnemyMotion::Of(*e).Hurt_BoxingGlove(m_TrapInfo.damage, direction(), m_TrapInfo.displacement,
                                           targetChangeState, controlEffect.Get());
  PlaySound(SoundType::BoxingGlove);
  engine::Animator* a = boxingAni.Get();
  if (a) a->CrossFade(m_Clip, 0.1f);
  isTriggerStay = true;
  // Without an animator the delay is 0, so the cycle still ends.
  DelayCall([this] { Hurt(); }, a ? a->ClipLength(m_Clip) : 0.0f);
}

void TrapBox_BoxingGlove::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger", trigger);
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("boxingAni", boxingAni);
  v.Field("m_Clip", m_Clip);
  v.Field("controlEffect", controlEffect);
  v.Field("scaleTrans", scaleTrans);
}

}  // namespace game
