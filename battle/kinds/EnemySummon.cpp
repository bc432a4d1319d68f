/*
 * Runs a cool-down from Update and, once it is full, spawns an enemy and puts its own enemy into a
 * cast that a delayed call ends. Time adds up only in an unpaused, running battle while the enemy
 * lives and is in its Move behaviour.
 */
#include "battle/kinds/EnemySummon.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "core/services/Delay.h"
#include "core/services/GameManager.h"
#include "engine/World.h"

namespace game {

void EnemySummon::Awake() {
  m_EnemyBase = GetComponent<EnemyBase>();
  countDownTime = 0.0f;
}

void EnemySummon::Update() {
  const GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying() || gm.IsPause()) return;
  UpdateCd(world().time().deltaTime);
}

void EnemySummon::UpdateCd(float dt) {
  EnemyBase* e = m_EnemyBase.Get();
  if (!e || e->IsDied() || e->m_BehaviourState != EnemyBehaviourState::Move) return;
  countDownTime += dt;
  // A full count is kept while the move state forbids casting, so with cdTime 10 reached during a
  // hold, the summon comes on the first frame the enemy walks freely again.
  if (countDownTime < cdTime ||
      (e->m_MoveState != EnemyMoveState::Normal && e->m_MoveState != EnemyMoveState::AdditionalMove))
    return;
  countDownTime = 0.0f;
  MapControl* mc = MapControl::Instance(world());
  if (EnemySpawner* sp = mc ? mc->m_EnemySpawner.Get() : nullptr)
    sp->SummonEnemy(summonId, e->wayId, transform().position(), effect.Get());
  float clipTime = 0.0f;
  e->StartSummon(summonClip, clipTime);
  // The enemy is fetched again when the delay ends, because it may have died meanwhile.
  Delay::DelayInvoke(
      this,
      [this] {
        EnemyBase* en = m_EnemyBase.Get();
        if (en && !en->IsDied()) en->EndSummon();
      },
      clipTime);
}

void EnemySummon::VisitFields(engine::FieldVisitor& v) {
  v.Field("cdTime", cdTime);
  v.Field("maxSummonNumber", maxSummonNumber);
  v.Field("effect", effect);
  v.Field("summonClip", summonClip);
  v.Field("summonId", summonId);
}

}  // namespace game
