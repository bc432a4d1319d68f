/*
 * Fills an EnemyInfo from a row's cells by fixed position, so the numbers must follow the table's
 * column order. A row that Require refuses comes back with the default values.
 */
#include "core/config/EnemyInfo.h"

namespace game {

EnemyInfo EnemyInfo::Parse(RowReader& cells) {
  EnemyInfo e;
  if (!cells.Require(kColumns)) return e;
  e.index = cells.Int(0);
  e.modeDifficultyId = cells.Int(1);
  e.enemyId = cells.Int(2);
  e.enemyName = cells.Text(3);
  e.iconName = cells.Text(4);
  e.name = cells.Text(5);
  e.typeStr = cells.Text(6);
  e.hpStr = cells.Text(7);
  e.speedStr = cells.Text(8);
  e.weightStr = cells.Text(9);
  e.otherStr = cells.Text(10);
  e.describe = cells.Text(11);
  e.enemyType = cells.Enum<EnemyType>(12);
  e.normalState = cells.Enum<EnemyVerticalState>(13);
  return e;
}

}  // namespace game
