/*
 * Turns the six cells of a row into a batch, leaving defaults when the row is too short.
 */
#include "core/config/BatchInfo.h"

namespace game {

BatchInfo BatchInfo::Parse(RowReader& cells) {
  BatchInfo b;
  if (!cells.Require(kColumns)) return b;
  b.index = cells.Int(0);
  b.name = cells.Text(1);
  b.bornId = cells.Int(2);
  b.wayId = cells.Int(3);
  auto ids = cells.IntList(4, "/");
  auto waits = cells.FloatList(5, "/");
  if (ids.size() != waits.size()) {
    cells.Warn(5, std::string(kMismatch));
    return b;
  }
  // Cells "3/5" and "0.5/2" give enemy 3 after 0.5, then enemy 5 after 2.
  for (size_t i = 0; i < ids.size(); ++i) b.itemInfoList.push_back({ids[i], waits[i]});
  return b;
}

}  // namespace game
