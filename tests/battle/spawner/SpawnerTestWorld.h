#pragma once
// The enemy test world with the spawner's tables: enemy rows 1 and 2 (normal) and 10 (boss) of
// mode 1, all made from the test chicken, batch rows the test adds, and a level row the test
// shapes and hands to the spawner.
#include <memory>
#include <vector>

#include "core/config/BatchConfig.h"
#include "core/config/EnemyConfig.h"
#include "core/data/EnemyDataMgr.h"
#include "tests/battle/enemy/EnemyTestWorld.h"

namespace game::test {

class SpawnerWorld {
 public:
  static constexpr int kBoss = 10;

  SpawnerWorld() {
    auto* config = w.config;
    enemies = std::make_shared<EnemyConfig>();
    for (int id : {1, 2, kBoss}) {
      EnemyInfo row = EnemyWorld::Row(id, id == kBoss ? EnemyType::Boss : EnemyType::Normal);
      row.index = id;
      row.modeDifficultyId = 1;
      row.enemyName = "TestChicken";
      enemies->_list.push_back(row);
    }
    enemies->initDict();
    batches = std::make_shared<BatchConfig>();
    config->_enemyConfig = enemies;
    config->_batchConfig = batches;
    config->_enemyModeListConfig.Reset({ModeObject::Of(w.chickenTemplate)}, false);
    level.index = 1;
    level.modelDifficulty = 1;
    level.chapterId = 1;
    level.overall_hpGrowth = 100;
    level.overall_speedGrowth = 100;
    level.waveGold = {300, 100, 110, 120};
    // Meetings are not what these tests look at.
    for (int id : {1, 2, kBoss}) w.world.Get<EnemyDataMgr>().IsEnemyUnLocked(id, true);
  }

  /// Add a batch row (born point, path, items) and return its id.
  int AddBatch(int born, int way, std::vector<BatchItemInfo> items) {
    BatchInfo b;
    b.index = static_cast<int>(batches->_list.size()) + 1;
    b.bornId = born;
    b.wayId = way;
    b.itemInfoList = std::move(items);
    batches->_list.push_back(b);
    batches->initDict();
    return b.index;
  }

  /// Add a wave of the given batches.
  WaveInfo& AddWave(std::vector<int> batchIds, float startTime = 0.0f, float endTime = 0.0f) {
    WaveInfo wave;
    wave.startTime = startTime;
    wave.endTime = endTime;
    wave.batchList = std::move(batchIds);
    level.waveInfoList.push_back(wave);
    level.waveNum = static_cast<int>(level.waveInfoList.size());
    return level.waveInfoList.back();
  }

  /// Build the waves of the level row on the spawner.
  EnemySpawner& Build() {
    // The world's start already asked the map's (empty) level for a wave; start afresh.
    w.spawner()->curWave = 0;
    w.spawner()->curAllWaveEnemyN = 0;
    w.spawner()->InitData(level);
    return *w.spawner();
  }

  /// Return the actors on the live list, in order.
  std::vector<EnemyBase*> Live() const {
    std::vector<EnemyBase*> out;
    for (const auto& r : w.spawner()->enemyList)
      if (r) out.push_back(r->GetComponent<EnemyBase>());
    return out;
  }

  EnemyWorld w;
  std::shared_ptr<EnemyConfig> enemies;
  std::shared_ptr<BatchConfig> batches;
  LevelInfo level;
};

}  // namespace game::test
