/*
 * Runs several tacks on one shared charge. Each completed charge arms the tack at the front of
 * thunbtackQueue, and UpdateBase lets every armed tack strike on its own once its delay has run
 * out. A strike puts the tack at the back of the queue, so a tack is either queued or armed, not
 * both. The lists are parallel, and index i means the same tack in each.
 */
#include "battle/trap/TrapBox_Thumbtack.h"

#include <algorithm>

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapTrigger.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void TrapBox_Thumbtack::PlayTack(int i, const std::string& clip) {
  if (i < 0 || static_cast<size_t>(i) >= m_ListAnimation.size()) return;
  if (engine::Animation* a = m_ListAnimation[static_cast<size_t>(i)].Get()) a->Play(clip);
}

TrapTrigger* TrapBox_Thumbtack::Hit(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= hurtTriggerList.size()) return nullptr;
  return hurtTriggerList[static_cast<size_t>(i)].Get();
}

// Puts every tack into the queue unarmed and hidden, then starts the first charge.
void TrapBox_Thumbtack::TrapInitData() {
  TrapBox::TrapInitData();
  const int n = TackCount();
  thunbtackQueue.clear();
  cdFinishList.assign(static_cast<size_t>(n), false);
  lateTimeList.assign(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    thunbtackQueue.push_back(i);
    PlayTack(i, m_Clip_Hide);
  }
  RestartCharge();
}

void TrapBox_Thumbtack::FinishCd() {
  if (!thunbtackQueue.empty()) {
    const int i = thunbtackQueue.front();
    thunbtackQueue.pop_front();
    if (i >= 0 && static_cast<size_t>(i) < cdFinishList.size()) {
      cdFinishList[static_cast<size_t>(i)] = true;
      lateTimeList[static_cast<size_t>(i)] = triggerLateTime;
      PlayTack(i, m_Clip_Show);
    }
  }
  // Charging goes on until no tack is left unarmed. With 3 tacks, the first two charges start
  // another one and the third does not.
  if (std::find(cdFinishList.begin(), cdFinishList.end(), false) != cdFinishList.end()) RestartCharge();
}

void TrapBox_Thumbtack::UpdateBase() {
  if (IsRestTrap()) return;
  const float dt = engine::Time::deltaTime();
  // The shortest list sets the bound, so an index is valid in all three even before TrapInitData
  // has sized the last two.
  const size_t n = std::min({triggerList.size(), cdFinishList.size(), lateTimeList.size()});
  for (size_t i = 0; i < n; ++i) {
    if (!cdFinishList[i]) continue;
    // The countdown stops a little below zero rather than falling on while an armed tack waits.
    // From 0.5 with 0.04 second frames, the tack may strike on the 13th, at about -0.02.
    if (lateTimeList[i] > -0.1f) lateTimeList[i] -= dt;
    if (lateTimeList[i] > 0.0f) continue;
    if (GetTriggerEnemyList(triggerList[i].Get()).empty()) continue;
    EnemyBase* target = nullptr;
    for (const auto& ref : TriggerEnemies(Hit(static_cast<int>(i))))
      if (EnemyBase* e = ref.Get(); e && !IsDying(*e)) {
        target = e;
        break;
      }
    if (!target) continue;
    const float damage = m_TrapInfo.damage;
    // At damage 10 and the default share of 0.5, the bleeding value passed is 5.
    target->Hurt_Thumbtack(damage, dizzinessTime, isSpecialBuff, damage * damagePercent, bleedTime,
                           bleedEffect.Get());
    PlaySound(SoundType::Thumbtack_Hit);
    PlayTack(static_cast<int>(i), m_Clip_Hide);
    cdFinishList[i] = false;
    thunbtackQueue.push_back(static_cast<int>(i));
    // Tack strikes do not go through Hurt(), so the use is counted here directly.
    DefaultTrapStatictis();
    // Restarts only a cycle that stands full. A charge already under way keeps its progress and
    // will reach this tack through the queue.
    if (isFullCd) RestartCharge();
  }
}

void TrapBox_Thumbtack::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("triggerList", triggerList);
  v.Field("hurtTriggerList", hurtTriggerList);
  v.Field("m_ListAnimation", m_ListAnimation);
  v.Field("m_Clip_Show", m_Clip_Show);
  v.Field("m_Clip_Hide", m_Clip_Hide);
  v.Field("dizzinessTime", dizzinessTime);
  v.Field("bleedTime", bleedTime);
  v.Field("damagePercent", damagePercent);
  v.Field("bleedEffect", bleedEffect);
  v.Field("triggerLateTime", triggerLateTime);
}

}  // namespace game
