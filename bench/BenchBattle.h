#pragma once
// The shared set-up of the battle benchmarks: one level on a given map and chicken template, the
// battle scene objects, the map built and the battle started with a house that never falls.
// Arrivals and deaths are replaced by Refill, so the enemy count stays put.
#include <memory>
#include <string>

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapFile.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/EnemyConfig.h"
#include "core/config/LevelConfig.h"
#include "core/data/DataTables.h"
#include "core/data/EnemyDataMgr.h"
#include "core/services/GameManager.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace bench {

struct BenchBattle {
  game::SceneControl* sc = nullptr;
  game::MapControl* mc = nullptr;
  game::TrapSpawner* traps = nullptr;
  game::EnemySpawner* spawner = nullptr;
  int target = 0;

  /// Build level 1 named levelName on the map and chicken descriptions and start its battle.
  void Start(engine::World& world, const char* levelName, const char* chickenJson, const char* mapJson) {
    auto& config = game::ConfigAssetsMgr::Instance(world);
    auto levels = std::make_shared<game::LevelConfig>();
    game::LevelInfo row;
    row.index = 1;
    row.modelDifficulty = 1;
    row.chapterId = 1;
    row.levelName = levelName;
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
    config._enemyConfig = rows;
    world.Get<game::EnemyDataMgr>().IsEnemyUnLocked(1, true);
    engine::TemplateLoadOptions opts;
    opts.layerByName = [](std::string_view n) { return engine::Layers::NameToLayer(n); };
    std::string error;
    engine::GameObject* chicken = engine::TemplateLoader::LoadText(world, chickenJson, &error, opts);
    config._enemyModeListConfig.Reset({game::ModeObject::Of(chicken)}, false);
    auto map = game::MapFile::Parse(mapJson, error);
    config._levelModeListConfig.Reset({game::ModeObject::Of(game::MapBuilder::Build(world, *map))}, false);
    world.Get<engine::PhysicsWorld>();
    engine::GameObject* scene = world.CreateObject("Battle");
    sc = scene->AddComponent<game::SceneControl>();
    mc = scene->AddComponent<game::MapControl>();
    traps = scene->AddComponent<game::TrapSpawner>();
    // The camera hub turns its own object to the level's camera pose: keep it off the map's parent.
    world.CreateObject("MainCamera")->AddComponent<game::InputTouch>();
    world.Step(1.0 / 32.0);
    sc->CurLevel = 1;
    mc->CreateMap(1);
    spawner = mc->m_EnemySpawner.Get();
    sc->m_TotalLevelHp = sc->CurLevelHp = 1000000;
    spawner->totalEnemyNumber = 1 << 30;  // never won: arrivals are replaced
    world.Get<game::GameManager>().StartGame();
  }

  /// Top the live enemies up to target, alternating the two born points.
  void Refill() {
    while (static_cast<int>(spawner->enemyList.size()) < target) {
      const int way = static_cast<int>(spawner->enemyList.size() % 2);
      spawner->SummonEnemy_Car(1, way, 0, spawner->bornTransList[static_cast<size_t>(way)]->transform().position());
    }
  }
};

}  // namespace bench
