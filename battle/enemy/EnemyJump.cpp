/*
 * Keeps jump timing in two sets of values, the template's and those in force; enabling the
 * component restarts it in the jumping state with a zero countdown.
 */
#include "battle/enemy/EnemyJump.h"

#include "battle/enemy/EnemyBase.h"
#include "engine/GameObject.h"

namespace game {

void EnemyJump::Awake() {
  m_EnemyBase = GetComponent<EnemyBase>();
  naturalJumpCd = jumpCd;
  naturalJumpDeration = jumpDeration;
}

void EnemyJump::OnEnable() {
  isJump = true;
  curCountDownTime = 0.0f;
}

void EnemyJump::SetJumpTime(float p) {
  if (!(p > 0.0f)) return;
  // Dividing the template values keeps repeated calls from compounding: jumpCd 3 with p 1.5 gives
  // 2 however often it is called.
  naturalJumpCd = jumpCd / p;
  naturalJumpDeration = jumpDeration / p;
}

void EnemyJump::VisitFields(engine::FieldVisitor& v) {
  v.Field("hpPercent", hpPercent);
  v.Field("jumpCd", jumpCd);
  v.Field("jumpDeration", jumpDeration);
}

}  // namespace game
