/*
 * Builds a gift row from seven cells by fixed position; if Require fails, the row comes back with
 * its default values.
 */
#include "core/config/AdvertiseGiftInfo.h"

namespace game {

AdvertiseGiftInfo AdvertiseGiftInfo::Parse(RowReader& cells) {
  AdvertiseGiftInfo a;
  if (!cells.Require(kColumns)) return a;
  a.index = cells.Int(0);
  a.giftEnum = cells.Enum<AdvertiseGiftEnum>(1);
  a.levelId = cells.Int(2);
  a.goldNum = cells.Int(3);
  a.diamondNum = cells.Int(4);
  a.boxId = cells.Int(5);
  a.trapList = TrapBoxInfo::ParseList(cells, 6);
  return a;
}

}  // namespace game
