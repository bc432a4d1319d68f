/*
 * Parses one skill-level row from its eight cells and recognises valid skill ids.
 */
#include "core/config/TrapSkillInfo.h"

namespace game {

bool IsKnownTrapSkillEnum(int v) {
  // Ids come in groups with gaps: 104 and 201 pass, 105 does not.
  return (v >= 101 && v <= 104) || v == 201 || v == 202 || v == 301;
}

TrapSkillInfo TrapSkillInfo::Parse(RowReader& cells) {
  TrapSkillInfo t;
  if (!cells.Require(kColumns)) return t;
  t.index = cells.Int(0);
  t.skillId = cells.Enum<TrapSkillEnum>(1);
  t.skillName = cells.Text(2);
  t.iconNmae = cells.Text(3);
  t.skillLevel = cells.Int(4);
  t.skillQuality = cells.Enum<TrapSkillQuality>(5);
  t.upValue = cells.Float(6);
  t.destribe = cells.Text(7);
  return t;
}

}  // namespace game
