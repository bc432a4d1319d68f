/*
 * Watches an enemy's hit points and, once they are low enough, plays the drop and then makes it a
 * ground enemy.
 */
#include "battle/kinds/EnemyFly.h"

#include "battle/enemy/EnemyBase.h"
#include "core/services/Delay.h"
#include "engine/World.h"

namespace game {

void EnemyFly::Awake() { m_EnemyBase = GetComponent<EnemyBase>(); }

void EnemyFly::OnEnable() {
  isChange = false;
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnCutHpAction.Add(this, [this](float p) { CutHp(p); });
}

void EnemyFly::OnDisable() {
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnCutHpAction.RemoveAll(this);
}

void EnemyFly::CutHp(float) {
  EnemyBase* e = m_EnemyBase.Get();
  if (!e || isChange || e->HpFraction() > percent) return;
  isChange = true;
  e->CrossFadeAnimation("Drop", true, false);
  Delay::DelayInvoke(
      this,
      [this] {
        EnemyBase* en = m_EnemyBase.Get();
        if (!en || en->IsDied()) return;
        // The state changes only when the drop clip has ended, so the enemy keeps its old vertical
        // state while falling; one that died meanwhile is left alone.
        en->normalVerticalState = en->m_VerticalState = EnemyVerticalState::Ground;
        en->CrossFadeAnimation("Walk", true, false);
      },
      e->ClipLength("Drop"));
}

void EnemyFly::VisitFields(engine::FieldVisitor& v) { v.Field("percent", percent); }

}  // namespace game
