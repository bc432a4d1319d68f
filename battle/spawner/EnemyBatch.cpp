/*
 * Runs two timers each frame: a real-time one that sends preview lights along the path, and a
 * game-time one that releases enemies only while the game is playing and not paused. Both reach
 * the EnemySpawner on the parent object and pass it the batch's born point and path indices.
 * StartBatch ends the preview and rewinds the timetable.
 */
#include "battle/spawner/EnemyBatch.h"

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/spawner/SweepLight.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

// Looked up again on each call; a missing parent or component gives nullptr, and both timers then
// skip their work for that turn.
EnemySpawner* EnemyBatch::Spawner() const {
  engine::GameObject* go = gameObject();
  engine::Transform* parent = go ? go->transform().parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<EnemySpawner>() : nullptr;
}

void EnemyBatch::Start() {
  if (const MapControl* mc = MapControl::Instance(world())) totalTime = mc->intervalTime;
}

void EnemyBatch::StartBatch() {
  isShowSweep = false;
  batchId = 0;
  curWaitTime = 0.0f;
  isBatchCreate = !batchItemList.empty();
}

void EnemyBatch::ShowSweepLight() {
  isShowSweep = true;
  countDownT = totalTime - 0.2f;
}

void EnemyBatch::Update() {
  UpdateSweep(world().time().unscaledDeltaTime);
  const GameManager& gm = world().Get<GameManager>();
  if (gm.IsPlaying() && !gm.IsPause()) UpdateCreateEnemy(world().time().deltaTime);
}

void EnemyBatch::UpdateCreateEnemy(float dt) {
  if (!isBatchCreate) return;
  if (batchId < 0 || batchId >= Size()) {
    isBatchCreate = false;
    return;
  }
  curWaitTime += dt;
  const BatchItemInfo& item = batchItemList[static_cast<size_t>(batchId)];
  // With gaps 0, 2 and 1.5 the enemies come at about 0, 2 and 3.5 s.
  if (curWaitTime < item.waitTime) return;
  // The surplus carries over, so a long frame delays no later enemy; still one per frame.
  curWaitTime -= item.waitTime;
  // The index and flag move on before CreateEnemy runs, so the batch already describes its next
  // step during that call; without a spawner this enemy is simply passed over.
  const int enemyId = item.enemyId;
  ++batchId;
  if (batchId >= Size()) isBatchCreate = false;
  if (EnemySpawner* sp = Spawner()) sp->CreateEnemy(enemyId, wayPointID, bornPointID);
}

void EnemyBatch::UpdateSweep(float dt) {
  if (!isShowSweep) return;
  countDownT += dt;
  if (countDownT < totalTime) return;
  countDownT -= totalTime;
  EnemySpawner* sp = Spawner();
  const MapControl* mc = MapControl::Instance(world());
  const engine::GameObject* templ = mc ? mc->sweepLightEffectGo.Get() : nullptr;
  if (!sp || !templ) return;
  PoolManager& pool = world().Get<PoolManager>();
  engine::GameObject* light = pool.GetObject(templ, &pool.parentTrans());
  if (!light) return;
  SweepLight* sweep = light->GetComponent<SweepLight>();
  // A pooled light may already carry the component from an earlier run, so it is added only when
  // absent.
  if (!sweep) sweep = light->AddComponent<SweepLight>();
  light->SetActive(true);
  sp->StartSweepLight(bornPointID, wayPointID,
                      [sweep](const engine::Transform& born, const std::vector<engine::Vector3>& points) {
                        sweep->StartSweepLight(born, points);
                      });
}

}  // namespace game
