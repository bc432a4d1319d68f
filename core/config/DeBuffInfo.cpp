/*
 * Reads a debuff row from its cells by position and tells which integers are debuff kinds.
 */
#include "core/config/DeBuffInfo.h"

namespace game {

// Two ranges with a gap: 105 and 201 pass, 106 and 200 do not.
bool IsKnownDeBuffEnum(int v) { return (v >= 101 && v <= 105) || (v >= 201 && v <= 207); }

DeBuffInfo DeBuffInfo::Parse(RowReader& cells) {
  DeBuffInfo d;
  if (!cells.Require(kColumns)) return d;
  d.index = cells.Int(0);
  d.quality = cells.Enum<DeBuffQuality>(1);
  d.functionType = cells.Enum<FunctionType>(2);
  d.buffEnum = cells.Enum<DeBuffEnum>(3);
  d.name = cells.Text(4);
  d.destribe = cells.Text(5);
  d.value = cells.Int(6);
  d.differenctTab = cells.Int(7);
  return d;
}

}  // namespace game
