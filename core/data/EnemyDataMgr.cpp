#include "core/data/EnemyDataMgr.h"

#include <algorithm>

#include "core/data/DataText.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"

namespace game {

EnemyDataMgr::EnemyDataMgr(engine::World& world) : world_(world) {
  std::string text = world_.settings().GetString(Key_Wickmere_EnemyData, "");
  for (int id : DataText::ParseIntList(text, ',', Key_Wickmere_EnemyData))
    if (std::find(enemyIdList.begin(), enemyIdList.end(), id) == enemyIdList.end())
      enemyIdList.push_back(id);
}

EnemyDataMgr& EnemyDataMgr::Instance() { return engine::World::Current().Get<EnemyDataMgr>(); }

bool EnemyDataMgr::IsEnemyUnLocked(int enemyId, bool isAdd) {
  if (std::find(enemyIdList.begin(), enemyIdList.end(), enemyId) != enemyIdList.end()) return true;
  if (isAdd) AddEnemy(enemyId);
  return false;
}

void EnemyDataMgr::AddEnemy(int id) {
  if (std::find(enemyIdList.begin(), enemyIdList.end(), id) != enemyIdList.end()) return;
  enemyIdList.push_back(id);
  std::string s;
  for (int v : enemyIdList) s += std::to_string(v) + ",";
  world_.settings().SetString(Key_Wickmere_EnemyData, s);
}

}  // namespace game
