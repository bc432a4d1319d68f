/*
 * Turns the cells of a day task row into a DayAwardInfo by fixed position, or returns the defaults
 * when Require refuses the row.
 */
#include "core/config/DayAwardInfo.h"

namespace game {

DayAwardInfo DayAwardInfo::Parse(RowReader& cells) {
  DayAwardInfo d;
  if (!cells.Require(kColumns)) return d;
  d.index = cells.Int(0);
  d.name = cells.Text(1);
  d.star = cells.Int(2);
  d.awardType = cells.Enum<DayAwardType>(3);
  d.awardNum = cells.Int(4);
  d.timeSeconds = cells.Int(5);
  return d;
}

}  // namespace game
