// One battle frame with 50, 100 and 200 enemies walking a 10 x 10 map, with the spawner's
// speed-up ramp running and every wave buff chosen. Enemies that reach the house come back at a
// born point, so the count stays put.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyComponents.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapFile.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/EnemyConfig.h"
#include "core/data/DataTables.h"
#include "core/data/EnemyDataMgr.h"
#include "core/services/GameManager.h"
#include "core/services/ServiceComponents.h"
#include "engine/EngineComponents.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace {

constexpr const char* kMap = R"({
  "name": "Bench", "origin": [0, 0, 0],
  "rows": ["..........", "..........", "..........", "..........", "..........",
           "..........", "..........", "..........", "..........", ".........."],
  "born": [[0, 1], [0, 7]],
  "paths": [[[0, 1], [9, 1], [9, 3], [0, 3], [0, 5], [9, 5]], [[0, 7], [9, 7], [9, 9], [0, 9]]],
  "house": [9, 5]
})";

constexpr const char* kChicken = R"({
  "name": "BenchChicken", "layer": "Enemy",
  "components": [{"type": "EnemyBase", "totalHp": 100000, "moveSpeed": 2, "m_anim": "Model"},
                 {"type": "SphereCollider", "radius": 0.3, "center": [0, 0, 0]}],
  "children": [{"name": "Model", "components": [{"type": "Animation", "playAutomatically": false,
                "clips": ["Appearance", "Walk"], "clipLengths": [0.2, 0.8], "clipWrapModes": [0, 1]}]}]
})";

struct Battle {
  explicit Battle(int enemies) {
    engine::RegisterEngineComponents();
    game::RegisterServiceComponents();
    game::RegisterEnemyComponents();
    world.random().Seed(1);
    auto* config = &game::ConfigAssetsMgr::Instance(world);
    config->_waveSelectConfig = std::make_shared<game::WaveSelectConfig>();
    config->_trapConfig = std::make_shared<game::TrapConfig>();
    auto levels = std::make_shared<game::LevelConfig>();
    game::LevelInfo row;
    row.index = 1;
    row.modelDifficulty = 1;
    row.chapterId = 1;
    row.levelName = "Bench";
    row.waveGold = {300, 100};
    row.levelHp = 1000000;
    row.overall_hpGrowth = row.overall_speedGrowth = 100;
    levels->_list.push_back(row);
    levels->initDict();
    world.Get<game::DataTables>().SetLevelConfig(levels);
    auto rows = std::make_shared<game::EnemyConfig>();
    game::EnemyInfo info;
    info.index = info.enemyId = info.modeDifficultyId = 1;
    info.enemyName = "BenchChicken";
    rows->_list.push_back(info);
    rows->initDict();
    config->_enemyConfig = rows;
    world.Get<game::EnemyDataMgr>().IsEnemyUnLocked(1, true);
    engine::TemplateLoadOptions opts;
    opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
    std::string error;
    engine::GameObject* chicken = engine::TemplateLoader::LoadText(world, kChicken, &error, opts);
    config->_enemyModeListConfig.Reset({game::ModeObject::Of(chicken)}, false);
    auto map = game::MapFile::Parse(kMap, error);
    config->_levelModeListConfig.Reset({game::ModeObject::Of(game::MapBuilder::Build(world, *map))}, false);
    world.Get<engine::PhysicsWorld>();
    engine::GameObject* scene = world.CreateObject("Battle");
    sc = scene->AddComponent<game::SceneControl>();
    mc = scene->AddComponent<game::MapControl>();
    scene->AddComponent<game::TrapSpawner>();
    // The camera hub turns its own object to the level's camera pose: keep it off the map's parent.
    world.CreateObject("MainCamera")->AddComponent<game::InputTouch>();
    world.Step(1.0 / 32.0);
    sc->CurLevel = 1;
    mc->CreateMap(1);
    spawner = mc->m_EnemySpawner.Get();
    sc->m_TotalLevelHp = sc->CurLevelHp = 1000000;
    spawner->totalEnemyNumber = 1 << 30;  // never won: arrivals are replaced
    world.Get<game::GameManager>().StartGame();
    sc->ThunderstormWeatherId = sc->ElectricShockId = sc->AttackBurnId = 5;
    sc->UnstableAttackId = sc->IceThornId = sc->IcicleId = 5;
    target = enemies;
    Refill();
  }

  void Refill() {
    while (static_cast<int>(spawner->enemyList.size()) < target) {
      const int way = static_cast<int>(spawner->enemyList.size() % 2);
      spawner->SummonEnemy_Car(1, way, 0, spawner->bornTransList[static_cast<size_t>(way)]->transform().position());
    }
  }

  void Frame() {
    if (!spawner->isIncresae) spawner->IncreaseSpeed();
    // A hit per enemy per frame, the case the per-hit live-list queries must stay linear in.
    const auto live = spawner->enemyList;
    for (const auto& r : live)
      if (game::EnemyBase* e = r ? r->GetComponent<game::EnemyBase>() : nullptr) e->Hurt_Normal(1.0f, 1);
    world.Step(1.0 / 32.0);
    Refill();
  }

  engine::World world;
  game::SceneControl* sc = nullptr;
  game::MapControl* mc = nullptr;
  game::EnemySpawner* spawner = nullptr;
  int target = 0;
};

}  // namespace

static void BM_BattleFrame(benchmark::State& state) {
  Battle b(static_cast<int>(state.range(0)));
  for (int i = 0; i < 32; ++i) b.Frame();  // settle: appearances end, the ramp runs
  for (auto _ : state) b.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["enemies"] = static_cast<double>(b.spawner->enemyList.size());
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
