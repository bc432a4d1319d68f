/*
 * Exposes the healing aura's settings to a field visitor; curAttackNum stays out, as OnEnable
 * refills it.
 */
#include "battle/enemy/EnemyTotemsAddHp.h"

namespace game {

void EnemyTotemsAddHp::VisitFields(engine::FieldVisitor& v) {
  v.Field("enemyTrans", enemyTrans);
  v.Field("totemsAddHpTime", totemsAddHpTime);
  v.Field("totemsHp", totemsHp);
  v.Field("attackNumber", attackNumber);
}

}  // namespace game
