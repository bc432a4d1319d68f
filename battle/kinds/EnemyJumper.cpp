/*
 * Drives an enemy that travels by jumps until its hit points fall to a threshold. LateUpdate feeds
 * the cool-down while the battle runs, UpdateJump hands a due jump to EnemyMotion::JumpSelf, and
 * OnCutHp, subscribed between OnEnable and OnDisable, turns the enemy into a walker. The isJump
 * flag on EnemyJump links them: once OnCutHp clears it, the cool-down stops and later hits are
 * ignored.
 */
#include "battle/kinds/EnemyJumper.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyJump.h"
#include "battle/kinds/EnemyMotion.h"
#include "core/services/Delay.h"
#include "core/services/GameManager.h"
#include "engine/World.h"

namespace game {

void EnemyJumper::Awake() {
  m_EnemyBase = GetComponent<EnemyBase>();
  m_Jump = GetComponent<EnemyJump>();
}

void EnemyJumper::OnEnable() {
  EnemyBase* e = m_EnemyBase.Get();
  if (!e) return;
  // The jumper moves only by jumping until it drops.
  e->SetNaturalSpeedPercent(0.0f);
  e->OnCutHpAction.Add(this, [this](float p) { OnCutHp(p); });
}

void EnemyJumper::OnDisable() {
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnCutHpAction.RemoveAll(this);
}

void EnemyJumper::LateUpdate() {
  // After the regular per-frame steps of all components.
  const GameManager& gm = world().Get<GameManager>();
  if (!gm.IsPlaying() || gm.IsPause()) return;
  UpdateJump(world().time().deltaTime);
}

void EnemyJumper::UpdateJump(float dt) {
  EnemyBase* e = m_EnemyBase.Get();
  EnemyJump* j = m_Jump.Get();
  if (!e || !j || e->IsDied() || e->m_BehaviourState == EnemyBehaviourState::Die || !j->isJump)
    return;
  j->curCountDownTime += dt;
  if (j->curCountDownTime <= j->naturalJumpCd) return;
  // Pushed, held or in dread: the time keeps gathering; the jump comes on the first free frame.
  if ((e->m_MoveState != EnemyMoveState::Normal &&
       e->m_MoveState != EnemyMoveState::AdditionalMove) ||
      e->isDreadState)
    return;
  // The counter is zeroed, not reduced by the cool-down, so time gathered while the enemy was held
  // yields one jump and not several.
  j->curCountDownTime = 0.0f;
  EnemyMotion::Of(*e).JumpSelf(j->naturalJumpDeration, m_Curve.length() > 0 ? &m_Curve : nullptr);
}

void EnemyJumper::OnCutHp(float) {
  EnemyBase* e = m_EnemyBase.Get();
  EnemyJump* j = m_Jump.Get();
  if (!e || !j || !j->isJump || e->HpFraction() > j->hpPercent) return;
  j->isJump = false;
  e->SetNaturalSpeedPercent(1.0f);
  e->CrossFadeAnimation("Drop", true, false);
  // The ground state and the walk clip wait for the length of the Drop clip. The enemy may die
  // meanwhile, so the actor is fetched and tested again.
  Delay::DelayInvoke(
      this,
      [this] {
        EnemyBase* en = m_EnemyBase.Get();
        if (!en || en->IsDied()) return;
        en->normalVerticalState = en->m_VerticalState = EnemyVerticalState::Ground;
        en->CrossFadeAnimation("Walk", true, false);
      },
      e->ClipLength("Drop"));
}

}  // namespace game
