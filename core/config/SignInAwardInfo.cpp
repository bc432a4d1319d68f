/*
 * Fills one sign-in day from its cells; a short row comes back with default values and a single
 * error recorded.
 */
#include "core/config/SignInAwardInfo.h"

namespace game {

SignInAwardInfo SignInAwardInfo::Parse(RowReader& cells) {
  SignInAwardInfo s;
  if (!cells.Require(kColumns)) return s;
  s.index = cells.Int(0);
  s.awardType = cells.Enum<SignInAwardType>(1);
  s.trapId = cells.Int(2);
  s.awardNum = cells.Int(3);
  s.destribe = cells.Text(4);
  s.unLockedList = cells.IntList(5, ",");
  return s;
}

}  // namespace game
