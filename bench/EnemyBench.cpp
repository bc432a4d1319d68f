// Cost of one battle frame for the enemy actors: N chickens walking long paths on a square map of
// side S, with the ice-thorn floor on (a trap every few cells) and a tenth of them hit every
// frame with the shock, burn, critical and icicle buffs at level 5. The cell under each enemy
// and the ice-thorn test are grid lookups, so the cost per enemy must not grow with S.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyComponents.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapFile.h"
#include "battle/trap/TrapBox.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelConfig.h"
#include "core/data/DataTables.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/services/ServiceComponents.h"
#include "engine/Animation.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/SphereCollider.h"
#include "engine/World.h"

namespace {

using namespace game;

struct Battle {
  Battle(int enemies, int side) {
    engine::RegisterEngineComponents();
    RegisterServiceComponents();
    RegisterEnemyComponents();
    world.random().Seed(7);
    auto levels = std::make_shared<LevelConfig>();
    LevelInfo row;
    row.index = 1;
    row.modelDifficulty = row.chapterId = 1;
    row.levelName = "Bench";
    row.waveGold = {0, 0};
    levels->_list.push_back(row);
    levels->initDict();
    // The configuration manager publishes its own (empty) tables when made: install ours after.
    ConfigAssetsMgr& config = ConfigAssetsMgr::Instance(world);
    world.Get<DataTables>().SetLevelConfig(levels);
    engine::GameObject* scene = world.CreateObject("Battle");
    sc = scene->AddComponent<SceneControl>();
    mc = scene->AddComponent<MapControl>();
    world.Step(1.0 / 40.0);

    // Every row a path from left to right; a trap on every fourth cell of every fourth row.
    MapFile map;
    map.name = "Bench";
    map.width = map.height = side;
    map.rows.assign(static_cast<size_t>(side), std::string(static_cast<size_t>(side), '.'));
    for (int y = 0; y < side; ++y) {
      map.born.push_back({0, y});
      map.paths.push_back({{0, y}, {side - 1, y}});
    }
    config._levelModeListConfig.Reset({ModeObject::Of(MapBuilder::Build(world, map))}, false);
    mc->CreateMap(1);
    MapClip* clip = mc->m_MapClip.Get();
    EnemySpawner* spawner = mc->m_EnemySpawner.Get();
    mc->m_hurtLevel = {{HurtLevel::Level::Normal, 1.0f}};
    engine::GameObject* chain = world.CreateTemplate("Chain");
    mc->electricShockEffect.assign(5, engine::Ref<engine::GameObject>(chain));
    for (int y = 0; y < side; y += 4)
      for (int x = 0; x < side; x += 4) {
        auto* trap = world.CreateObject("Trap")->AddComponent<TrapBox>();
        trap->m_Struct = {TrapType::Ground_1, DirectionType::Forward, 1, HurtType::Once};
        if (GroundUnit* g = clip->GetGroundUnitByMapId({static_cast<float>(x), static_cast<float>(y)}))
          g->AddTrap(trap);
      }

    engine::GameObject* chicken = world.CreateTemplate("Chicken");
    chicken->SetLayer(engine::Layers::Enemy);
    auto* actor = chicken->AddComponent<EnemyBase>();
    actor->totalHp = 1000000;
    actor->moveSpeed = 0.01f;
    chicken->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    auto* anim = chicken->AddComponent<engine::Animation>();
    anim->AddClip("Appearance", 0.2f);
    anim->AddClip("Walk", 0.8f, engine::WrapMode::Loop);
    actor->m_anim = anim;

    sc->IceThornId = sc->ElectricShockId = sc->AttackBurnId = sc->UnstableAttackId = 5;
    sc->IcicleId = 5;
    world.Get<GameManager>().StartGame();
    EnemyInfo info;
    info.enemyId = 1;
    for (int i = 0; i < enemies; ++i) {
      const int y = i % side;
      const float x = static_cast<float>(i / side % side) * 0.5f;
      engine::GameObject* go = world.Get<PoolManager>().GetObject(chicken, &spawner->transform());
      go->transform().SetPosition(clip->originPos + engine::Vector3{x, 0.5f, static_cast<float>(y)});
      go->SetActive(true);
      spawner->enemyList.emplace_back(go);
      auto* e = go->GetComponent<EnemyBase>();
      e->InitData(y, 1.0f, 1.0f, info, 0, true);
      e->FinishAppenceBehaviour();
      this->enemies.push_back(e);
    }
  }

  void Frame() {
    // A tenth of the enemies take a hit: the per-hit buff rolls and live-list queries.
    for (size_t i = frame % 10; i < enemies.size(); i += 10) enemies[i]->Hurt_Normal(1.0f, 0);
    ++frame;
    world.Step(1.0 / 40.0);
  }

  engine::World world;
  SceneControl* sc = nullptr;
  MapControl* mc = nullptr;
  std::vector<EnemyBase*> enemies;
  size_t frame = 0;
};

void BM_EnemyFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 40; ++i) battle.Frame();  // appearance over, effects in steady state
  for (auto _ : state) battle.Frame();
  state.counters["enemies"] = static_cast<double>(state.range(0));
}

// The actors alone: one frame's update of every enemy (walk, cell, speed, clocks, ice thorn) and
// the hits of a tenth of them, without the rest of the world's frame.
void BM_EnemyUpdate(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 40; ++i) battle.Frame();
  size_t frame = 0;
  for (auto _ : state) {
    for (size_t i = frame % 10; i < battle.enemies.size(); i += 10) battle.enemies[i]->Hurt_Normal(1.0f, 0);
    for (EnemyBase* e : battle.enemies) e->BaseUpdate();
    ++frame;
  }
  state.counters["per_enemy"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// Enemies x map side: 0 (the map's own frame), 50, 100 and 200 on the 10 x 10 map, then 0 and
// 100 on ever larger maps. An enemy's share is the difference to the row with 0 enemies.
BENCHMARK(BM_EnemyFrame)
    ->Args({0, 10})
    ->Args({50, 10})
    ->Args({100, 10})
    ->Args({200, 10})
    ->Args({0, 30})
    ->Args({100, 30})
    ->Args({0, 60})
    ->Args({100, 60})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyUpdate)
    ->Args({100, 10})
    ->Args({100, 30})
    ->Args({100, 60})
    ->Args({200, 10})
    ->Unit(benchmark::kMicrosecond);
