/*
 * Turns one row of 15 cells into a WaveSelectInfo, taking each cell by its column number.
 */
#include "core/config/WaveSelectInfo.h"

namespace game {

WaveSelectInfo WaveSelectInfo::Parse(RowReader& cells) {
  WaveSelectInfo w;
  // If Require fails, no cell is read and the row keeps its default values.
  if (!cells.Require(kColumns)) return w;
  w.index = cells.Int(0);
  w.buffClassId = cells.Int(1);
  w.buffLevel = cells.Int(2);
  w.quality = cells.Enum<AdditionQuality>(3);
  w.type = cells.Enum<AdditionType>(4);
  w.additionId = cells.Int(5);
  w.upType = cells.Enum<UpType>(6);
  w.additionValue = cells.Int(7);
  w.describe = cells.Text(8);
  w.iconName = cells.Text(9);
  w.limitNum = cells.Int(10);
  w.skillName = cells.Text(11);
  w.useId = cells.Int(12);
  w.weight = cells.Float(13);
  w.angleMarkId = cells.Int(14);
  return w;
}

}  // namespace game
