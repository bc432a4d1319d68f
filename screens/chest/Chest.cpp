/*
 * Picks the card that a chest entry of a given quality yields. GetTrapEnumByPropsType passes the
 * candidates found by GetTrapCardList to CardDataMgr for the final choice, and mul carries the
 * count factor back to the caller.
 */
#include "screens/chest/Chest.h"

#include <algorithm>

#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr int kFallbackCard = 10101;
}

int Chest::GetTrapEnumByPropsType(engine::World& world, int type, const TrapConfig& trapConfig,
                                  int level, float& mul) {
  if (type < 100 || type > 104) return kFallbackCard;
  return world.Get<CardDataMgr>().CalculateTrapEnumRang(
      GetTrapCardList(world, trapConfig, type, level, mul));
}

std::vector<int> Chest::GetTrapCardList(engine::World& world, const TrapConfig& trapConfig,
                                        int quality, int level, float& mul) {
  std::vector<int> blocked;
  for (TrapEnum t : world.Get<LevelDataMgr>().GetLockedTrapCardList(level))
    blocked.push_back(static_cast<int>(t));
  for (int id : world.Get<TaskDataMgr>().GetUnLockedTrapList()) blocked.push_back(id);
  // Each quality steps down at most four times (special, orange, purple, blue), so this ends.
  while (true) {
    std::vector<int> list;
    for (int id : trapConfig.GetCardListByTrapQuality(static_cast<TrapQuality>(quality))) {
      if (std::find(list.begin(), list.end(), id) != list.end()) continue;
      if (std::find(blocked.begin(), blocked.end(), id) != blocked.end()) continue;
      list.push_back(id);
    }
    // Quality 101 is the last stop, so its list is returned even when empty.
    if (quality == 101 || !list.empty() || quality < 100 || quality > 104) return list;
    // Starting at 100 with no card left anywhere, the search visits 104, 103, 102 (mul 3) and 101
    // (mul 9). The factor multiplies the caller's value, so mul must be set beforehand.
    switch (quality) {
      case 100: quality = 104; break;
      case 104: quality = 103; break;
      case 103: quality = 102; mul *= 3; break;
      default: quality = 101; mul *= 3; break;  // blue
    }
  }
}

}  // namespace game
