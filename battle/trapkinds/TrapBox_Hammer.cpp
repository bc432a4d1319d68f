/*
 * A chicken in the detect volume sets off a swing, and all blows land in that same update, before
 * the animation has played. The chickens under the hammer are struck first; with the special buff,
 * those found only in the wider zone then take the weaker shock wave. isTriggerStay blocks further
 * swings, and Hurt() follows after the clip's length.
 */
#include "battle/trapkinds/TrapBox_Hammer.h"

#include <algorithm>
#include <vector>

#include "battle/enemy/EnemyBase.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void TrapBox_Hammer::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  if (GetTriggerEnemyList(rayCastTrigger.Get()).empty()) return;
  // Who stood under the hammer is taken before the blows: a chicken killed by one leaves the
  // zone's set, and must not then count as "outside" for the shock wave.
  const std::vector<engine::Ref<EnemyBase>> under = TrapKindHelper::Living(hurtTrigger.Get());
  // Each reference is resolved and checked again at its turn, so a chicken that is gone or dying
  // by then is skipped.
  for (const auto& ref : under)
    if (EnemyBase* e = ref.Get(); e && !IsDying(*e))
      e->Hurt_Hammer(m_TrapInfo.damage, coundDownTime, targetChangeState);
  if (isSpecialBuff) {
    const engine::Transform* from = createPos.Get();
    const engine::Vector3 at = from ? from->position() : transform().position();
    if (engine::GameObject* wave = TrapKindHelper::ShowPooled(world(), shockWaveEffect.Get(), at))
      wave->transform().SetRotation(transform().rotation());
    // Compares identity, not position. References that no longer resolve give null and cannot
    // match, because `e` is already known to be set.
    const auto inHurt = [&under](const EnemyBase* e) {
      return std::any_of(under.begin(), under.end(), [e](const engine::Ref<EnemyBase>& r) { return r.Get() == e; });
    };
    for (const auto& ref : TrapKindHelper::Living(shockWaveTrigger.Get()))
      if (EnemyBase* e = ref.Get(); e && !IsDying(*e) && !inHurt(e))
        e->ShockWaveHammer(m_TrapInfo.damage * kShockShare);
  }
  PlaySound(isSpecialBuff ? SoundType::Hammer_ShockWave : SoundType::Hammer);
  engine::Animation* a = m_Animation.Get();
  if (a) a->CrossFade(m_Clip, 0.2f);
  isTriggerStay = true;
  // Without an animation the wait is 0 seconds.
  DelayCall([this] { Hurt(); }, a ? a->ClipLength(m_Clip) : 0.0f);
}

void TrapBox_Hammer::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("rayCastTrigger", rayCastTrigger);
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip", m_Clip);
  v.Field("coundDownTime", coundDownTime);
  v.Field("shockWaveEffect", shockWaveEffect);
  v.Field("createPos", createPos);
  v.Field("shockWaveTrigger", shockWaveTrigger);
}

}  // namespace game
