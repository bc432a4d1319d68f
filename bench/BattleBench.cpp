// One battle frame with 50, 100 and 200 enemies walking a 10 x 10 map, with the spawner's
// speed-up ramp running and every wave buff chosen. Enemies that reach the house come back at a
// born point, so the count stays put.
#include <benchmark/benchmark.h>

#include "bench/BenchBattle.h"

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

// Times world steps of a battle held at a set enemy count. The fixture hands this map and the
// chicken template to BenchBattle::Start, which creates the scene objects and starts the game.
// From then on each Frame hits the live enemies, steps the world and refills the list, so the next
// frame starts at full count again. The benchmark runs 32 such frames untimed before it measures.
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
    // A fixed seed gives each run the same random sequence, so timings stay comparable.
    world.random().Seed(1);
    auto* config = &game::ConfigAssetsMgr::Instance(world);
    config->_waveSelectConfig = std::make_shared<game::WaveSelectConfig>();
    config->_trapConfig = std::make_shared<game::TrapConfig>();
    battle.Start(world, "Bench", kChicken, kMap);
    game::SceneControl* sc = battle.sc;
    // The buff ids can only be set now: sc is null until Start has created the scene control.
    sc->ThunderstormWeatherId = sc->ElectricShockId = sc->AttackBurnId = 5;
    sc->UnstableAttackId = sc->IceThornId = sc->IcicleId = 5;
    // Refill tops up to target, which starts at 0, so it must be set first.
    battle.target = enemies;
    battle.Refill();
  }

  void Frame() {
    game::EnemySpawner* spawner = battle.spawner;
    // Start the ramp again whenever its flag is down, so measured frames keep it running.
    if (!spawner->isIncresae) spawner->IncreaseSpeed();
    // A hit per enemy per frame, the case the per-hit live-list queries must stay linear in.
    const auto live = spawner->enemyList;
    // Walks a copy of the list, so a hit that changes enemyList cannot invalidate this loop; empty
    // references are skipped.
    for (const auto& r : live)
      if (game::EnemyBase* e = r ? r->GetComponent<game::EnemyBase>() : nullptr) e->Hurt_Normal(1.0f, 1);
    world.Step(1.0 / 32.0);
    battle.Refill();
  }

  // Declared before battle, which keeps raw pointers to objects living in this world.
  engine::World world;
  bench::BenchBattle battle;
};

}  // namespace

static void BM_BattleFrame(benchmark::State& state) {
  Battle b(static_cast<int>(state.range(0)));
  // 32 steps of 1/32 s make one game second; the 0.2 s Appearance clip spans about 6.4 of them.
  for (int i = 0; i < 32; ++i) b.Frame();  // settle: appearances end, the ramp runs
  for (auto _ : state) b.Frame();
  // One item is one enemy for one frame: 10 iterations at 200 enemies count as 2000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["enemies"] = static_cast<double>(b.battle.spawner->enemyList.size());
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
