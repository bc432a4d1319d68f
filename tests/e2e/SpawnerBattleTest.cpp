// A whole battle of the first sample level on its sample map, with the sample tables and enemy
// templates and no traps: the waves walk their paths and each arriving enemy costs the house
// exactly one point until the battle is lost; killing every enemy wins with the last removal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/enemy/EnemyTemplates.h"
#include "battle/map/MapChecker.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapLibrary.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentChecker.h"
#include "core/data/DataTables.h"
#include "core/data/EnemyDataMgr.h"
#include "core/services/GameManager.h"
#include "engine/AssetBundle.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace game {
namespace {

constexpr double kDt = 1.0 / 32.0;

class SampleBattle {
 public:
  SampleBattle() {
    world.random().Seed(7);
    EXPECT_TRUE(tables.LoadFolder("content/tables"));
    EXPECT_TRUE(maps.LoadFolder("content/maps"));
    config = &ConfigAssetsMgr::Instance(world);
    const ConfigTables& t = tables.tables();
    config->_enemyConfig = t.enemyConfig;
    config->_batchConfig = t.batchConfig;
    config->_waveSelectConfig = t.waveSelectConfig;
    config->_trapConfig = t.trapConfig;
    world.Get<DataTables>().SetLevelConfig(t.levelConfig);
    world.Get<DataTables>().SetLevelConfigPro(t.levelConfigPro);
    std::vector<std::string> errors;
    EnemyTemplates::LoadInto(world, config->_enemyModeListConfig, &errors);
    std::string error;
    auto bytes = MapLibrary::BundleBytes(maps.maps(), maps.texts(), error);
    EXPECT_TRUE(bytes) << error;
    bundle = engine::AssetBundle::OpenMemory(*bytes, &error);
    EXPECT_TRUE(bundle) << error;
    MapLibrary::Install(world, *bundle, config->_levelModeListConfig, config->_levelModeListConfigPro);
    world.Get<engine::PhysicsWorld>();
    engine::GameObject* scene = world.CreateObject("Battle");
    sc = scene->AddComponent<SceneControl>();
    mc = scene->AddComponent<MapControl>();
    scene->AddComponent<TrapSpawner>();
    scene->AddComponent<InputTouch>();
    world.Step(kDt);
    sc->CurLevel = 1;
    mc->CreateMap(1);
    spawner = mc->m_EnemySpawner.Get();
    sc->LoadingData();
    // Meetings would pause for a tip; they are not what this battle looks at.
    for (const EnemyInfo& row : t.enemyConfig->_list) world.Get<EnemyDataMgr>().IsEnemyUnLocked(row.enemyId, true);
    // The battle interface's part: an empty house loses, a wave end asks for the next wave.
    sc->OnCutLevelHpAction.Add([this](int cur, int) {
      ++houseHits;
      if (cur <= 0) gm().GameOver(false);
    });
    gm().OnGameOver.Add([this](bool won) { outcome = won ? 1 : 2; });
  }

  GameManager& gm() { return world.Get<GameManager>(); }

  engine::World world;
  ContentChecker tables;
  MapChecker maps;
  std::optional<engine::AssetBundle> bundle;
  ConfigAssetsMgr* config = nullptr;
  SceneControl* sc = nullptr;
  MapControl* mc = nullptr;
  EnemySpawner* spawner = nullptr;
  int houseHits = 0;
  int outcome = 0;
};

TEST(SpawnerBattle, EveryArrivingEnemyCostsTheHouseOnePointUntilTheBattleIsLost) {
  SampleBattle b;
  ASSERT_TRUE(b.spawner);
  ASSERT_GT(b.spawner->WaveCount(), 0);
  bool nextWave = false;
  b.spawner->OnWaveEndAction.Add([&](int) { nextWave = true; });
  const int hp = b.sc->CurLevelHp;
  ASSERT_GT(hp, 0);
  b.gm().StartGame();
  int removed = 0;
  b.spawner->OnDeleteEnemyAction.Add([&](engine::GameObject*) { ++removed; });
  for (int frame = 0; frame < 32 * 600 && b.outcome == 0; ++frame) {
    b.world.Step(kDt);
    if (nextWave) {
      nextWave = false;
      b.spawner->Spawner();
    }
    EXPECT_EQ(b.houseHits, removed) << "one point per arriving enemy, no kill without traps";
    EXPECT_EQ(b.sc->CurLevelHp, hp - b.houseHits);
  }
  EXPECT_EQ(b.outcome, 2) << "the house ran out";
  EXPECT_EQ(b.houseHits, hp);
}

TEST(SpawnerBattle, KillingEveryEnemyWinsWithTheLastRemoval) {
  SampleBattle b;
  ASSERT_TRUE(b.spawner);
  bool nextWave = false;
  b.spawner->OnWaveEndAction.Add([&](int) { nextWave = true; });
  b.gm().StartGame();
  int removedWhenWon = -1;
  b.gm().OnGameOver.Add([&](bool) { removedWhenWon = b.spawner->curDieEnemyNumber; });
  for (int frame = 0; frame < 32 * 900 && b.outcome == 0; ++frame) {
    b.world.Step(kDt);
    if (nextWave) {
      nextWave = false;
      b.spawner->Spawner();
    }
    const auto live = b.spawner->enemyList;
    for (const auto& r : live)
      if (EnemyBase* e = r ? r->GetComponent<EnemyBase>() : nullptr; e && !e->IsDied())
        e->Hurt_Normal(1.0e6f, 1);
  }
  EXPECT_EQ(b.outcome, 1);
  EXPECT_EQ(b.houseHits, 0);
  EXPECT_EQ(removedWhenWon, b.spawner->totalEnemyNumber);
  EXPECT_GT(b.spawner->totalEnemyNumber, 0);
}

}  // namespace
}  // namespace game
