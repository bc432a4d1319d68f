/*
 * Each update takes one of two paths. While the factory is uncharged, busy or resting, it only
 * boxes living chickens out of the guard zone; otherwise it looks in the intake zone and draws in
 * the first living chicken listed there. Swallowing sets isTriggerStay, which closes the intake,
 * and a delayed call runs Hurt() once the eating clip is over. FinishCd ends the working look and
 * sound and pays the gold.
 */
#include "battle/trapkinds/TrapBox_GoldFactory.h"

#include <cmath>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

int TrapBox_GoldFactory::GoldForGain(float gain) {
  // Table data: no gold for nonsense, and never beyond what an int holds.
  if (!std::isfinite(gain) || gain <= 0.0f) return 0;
  // The cap lies below the largest int, 2147483647, so the cast cannot overflow: a gain of 5e9
  // pays 1000000000.
  const double g = std::fmin(static_cast<double>(gain), 1e9);
  // A gain of 2.5 pays 2 and 3.5 pays 4, while 0.4 rounds down to no gold.
  const double r = std::nearbyint(g);  // the default rounding mode sends halves to even
  return static_cast<int>(r);
}

void TrapBox_GoldFactory::ShowWork(bool on) {
  for (const auto& ref : workModeList)
    if (engine::GameObject* g = ref.Get()) g->SetActive(on);
}

// An empty `then` queues nothing, which is how TrapInitData starts the idle clip alone.
void TrapBox_GoldFactory::Fade(const std::string& clip, const std::string& then) {
  engine::Animation* a = m_Animation.Get();
  if (!a) return;
  a->CrossFade(clip, 0.15f);
  if (!then.empty()) a->CrossFadeQueued(then, 0.15f);
}

void TrapBox_GoldFactory::TrapInitData() {
  TrapBox::TrapInitData();
  Fade(m_Clip_Idle, "");
  ShowWork(false);
}

void TrapBox_GoldFactory::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) {
    for (EnemyBase* e : GetTriggerEnemyList(trigger_hurt.Get()))
      if (!IsDying(*e)) EnemyMotion::Of(*e).Hurt_GoldFactory_Boxing();
    return;
  }
  EnemyBase* eaten = nullptr;
  for (EnemyBase* e : GetTriggerEnemyList(trigger_rayCast.Get()))
    if (!IsDying(*e)) {
      eaten = e;
      break;
    }
  if (!eaten) return;
  EnemyMotion::Of(*eaten).Hurt_GoldFactory_Eat(kEatMoveTime, transform().position());
  // Set at once, not in the delayed call, so that the next update takes the guard path and cannot
  // swallow a second chicken during the eating clip.
  isTriggerStay = true;
  ShowWork(true);
  Fade(m_Clip_Eat, m_Clip_Run);
  PlaySound(SoundType::GoldFactory_Start);
  const engine::Animation* a = m_Animation.Get();
  // An unset animation and a clip of zero length both fall back to kDefaultEatTime.
  const float eat = a && a->ClipLength(m_Clip_Eat) > 0.0f ? a->ClipLength(m_Clip_Eat) : kDefaultEatTime;
  DelayCall(
      [this] {
        PlaySound(SoundType::GoldFactory_Working);
        Hurt();
      },
      eat);
}

void TrapBox_GoldFactory::FinishCd() {
  StopSound(SoundType::GoldFactory_Working);
  PlaySound(SoundType::GoldFactory_End);
  ShowWork(false);
  // Without a scene the gold is skipped, but the closing clip and effect still play.
  if (SceneControl* scene = SceneControl::Instance(world())) scene->AddLevelGold(GoldForGain(m_TrapInfo.gain), nullptr);
  Fade(m_Clip_Hide, m_Clip_Idle);
  TrapKindHelper::ShowPooled(world(), endEffect.Get(), transform().position());
}

void TrapBox_GoldFactory::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger_rayCast", trigger_rayCast);
  v.Field("trigger_hurt", trigger_hurt);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip_Eat", m_Clip_Eat);
  v.Field("m_Clip_Idle", m_Clip_Idle);
  v.Field("m_Clip_Run", m_Clip_Run);
  v.Field("m_Clip_Hide", m_Clip_Hide);
  v.Field("workModeList", workModeList);
  v.Field("endEffect", endEffect);
}

}  // namespace game
