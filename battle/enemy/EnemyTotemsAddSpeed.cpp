/*
 * Exposes the speed aura's settings to a field visitor; OnEnable derives curAttackNum from
 * attackNumber.
 */
#include "battle/enemy/EnemyTotemsAddSpeed.h"

namespace game {

void EnemyTotemsAddSpeed::VisitFields(engine::FieldVisitor& v) {
  v.Field("enemyTrans", enemyTrans);
  v.Field("totemsSpeedF", totemsSpeedF);
  v.Field("upSpeedTime", upSpeedTime);
  v.Field("attackNumber", attackNumber);
}

}  // namespace game
