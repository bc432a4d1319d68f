#pragma once
// One batch of a wave: a born point, a path and enemies released one by one on a timetable
// (each gap counted from the previous release), plus the light that previews the path between
// waves. Lives on a child object "EnemyBatch" of the spawner for as long as the map.
#include <vector>

#include "core/config/BatchInfo.h"
#include "engine/Component.h"

namespace game {

class EnemySpawner;

class EnemyBatch : public engine::Behaviour<EnemyBatch> {
 public:
  /// Index into the spawner's born points.
  int bornPointID = 0;
  /// Index into the spawner's paths in force.
  int wayPointID = 0;
  /// The enemies in order, each with its gap (a copy of the table row's list, never changed).
  std::vector<BatchItemInfo> batchItemList;
  /// Seconds between two preview lights (the map controller's interval once started).
  float totalTime = 1.0f;
  /// Time gathered towards the next preview light.
  float countDownT = 0.0f;
  /// The batch is previewing its path.
  bool isShowSweep = false;
  /// Index of the next enemy to create.
  int batchId = 0;
  /// Time gathered towards the next enemy.
  float curWaitTime = 0.0f;
  /// The batch is creating enemies.
  bool isBatchCreate = false;

  /// Return the number of enemies of the batch.
  int Size() const { return static_cast<int>(batchItemList.size()); }
  /// Begin creating (ends the preview).
  void StartBatch();
  /// Begin previewing: the first light leaves 0.2 s later.
  void ShowSweepLight();
  /// One step of the timetable with dt seconds of game time (at most one enemy).
  void UpdateCreateEnemy(float dt);
  /// One step of the preview with dt seconds of real time.
  void UpdateSweep(float dt);

 protected:
  void Start() override;
  void Update() override;

 private:
  EnemySpawner* Spawner() const;
};

}  // namespace game
