/*
 * Pairs a card's row with the next level's, or with itself when there is none; both pointers are
 * null or neither is.
 */
#include "screens/cards/AttributeRows.h"

#include "core/config/TrapConfig.h"
#include "core/data/DataTables.h"

namespace game {

std::pair<const TrapInfo*, const TrapInfo*> AttributeRows::Levels(engine::World& w, int cardId, int level) {
  const TrapConfig& traps = w.Get<DataTables>().trapConfig();
  const TrapInfo* cur = traps.GetInfo(cardId, level);
  if (!cur) return {nullptr, nullptr};
  const TrapInfo* next = traps.GetInfo(cardId, level + 1);
  return {cur, next ? next : cur};
}

}  // namespace game
