/*
 * Fills one star award row from its five cells, returning a default row when Require refuses them.
 */
#include "core/config/SpecialAwardInfo.h"

namespace game {

SpecialAwardInfo SpecialAwardInfo::Parse(RowReader& cells) {
  SpecialAwardInfo s;
  if (!cells.Require(kColumns)) return s;
  s.index = cells.Int(0);
  s.chapterId = cells.Int(1);
  s.targetStarNum = cells.Int(2);
  s.boxId = cells.Int(3);
  s.mul = cells.Float(4);
  return s;
}

}  // namespace game
