/*
 * Keeps the houses grouped by wave, answers whether a wave still has a standing one, and maps the
 * nested lists to flat template fields.
 */
#include "battle/kinds/Special_EnemyHouse.h"

#include <string>

#include "battle/kinds/Prop_EnemyHouse.h"

namespace game {

bool Special_EnemyHouse::RefreshEnemyHouse(int wave) const {
  // Waves count from 1, so wave 1 reads index 0; testing for less than 1 first keeps the cast from
  // wrapping a negative number.
  if (wave < 1 || static_cast<size_t>(wave) > enemyHouseBatches.size()) return false;
  for (const auto& r : enemyHouseBatches[static_cast<size_t>(wave - 1)].enemyHouseList)
    if (const Prop_EnemyHouse* h = r.Get(); h && !h->IsPassHouse()) return true;
  return false;
}

void Special_EnemyHouse::VisitFields(engine::FieldVisitor& v) {
  // Nested lists are carried as one named list per wave: "houses_1", "houses_2", ...
  int count = static_cast<int>(enemyHouseBatches.size());
  v.Field("waveCount", count);
  if (count < 0) count = 0;
  // The batches must exist before their lists are visited by index.
  enemyHouseBatches.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    v.Field("houses_" + std::to_string(i + 1), enemyHouseBatches[static_cast<size_t>(i)].enemyHouseList);
}

}  // namespace game
