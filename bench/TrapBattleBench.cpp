// One battle frame with 100 enemies walking a 12 x 10 map and 0, 10 or 30 traps placed on and
// beside their paths (ground thorns, thumbtack boards and lawn mowers on the floor, wall thorns
// and crossbows on the side walls), the shipped trap tables and templates. Enemies have hit
// points enough never to die; those that reach the house come back at a born point, so the
// count stays put.
#include <benchmark/benchmark.h>

#include "bench/BenchBattle.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyComponents.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapFile.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapComponents.h"
#include "battle/trap/TrapLibrary.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/ContentChecker.h"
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

// Columns 0 and 11 and rows 0 and 9 are '#', and the rest is open floor. Layout repeats these
// coordinates as plain numbers, so a change of the map's size or path rows has to be made there
// too.
constexpr const char* kMap = R"({
  "name": "TrapBench", "origin": [0, 0, 0],
  "rows": ["############", "#..........#", "#..........#", "#..........#", "#..........#",
           "#..........#", "#..........#", "#..........#", "#..........#", "############"],
  "born": [[1, 1], [1, 5]],
  "paths": [[[1, 1], [10, 1], [10, 3], [1, 3], [1, 5], [10, 5], [10, 7], [1, 7]],
            [[1, 5], [10, 5], [10, 7], [1, 7], [1, 8], [10, 8]]],
  "house": [10, 8]
})";

constexpr const char* kChicken = R"({
  "name": "BenchChicken", "layer": "Enemy",
  "components": [{"type": "EnemyBase", "totalHp": 100000000, "moveSpeed": 2, "m_anim": "Model"},
                 {"type": "BoxCollider", "size": [0.4, 0.6, 0.4]}],
  "children": [{"name": "Model", "components": [{"type": "Animation", "playAutomatically": false,
                "clips": ["Appearance", "Walk"], "clipLengths": [0.2, 0.8], "clipWrapModes": [0, 1]}]}]
})";

// The static is filled by the first call and shared by the later runs, so the tables are read from
// disk once per process. The path is relative, so the working folder must be the project folder.
const game::ConfigTables& Tables() {
  static const game::ConfigTables tables = [] {
    game::ContentChecker reader;
    reader.LoadFolder("content/tables");
    return reader.tables();
  }();
  return tables;
}

struct Placement {
  game::TrapEnum id;
  int x, y;
  game::DirectionType d;
};

// Floor traps along the path rows, wall traps on the side walls facing in, interleaved.
std::vector<Placement> Layout(int n) {
  using game::DirectionType;
  using game::TrapEnum;
  std::vector<Placement> floor, wall;
  const TrapEnum floorKinds[] = {TrapEnum::GroundThorn, TrapEnum::Thumbtack, TrapEnum::LawnMower};
  int k = 0;
  // Four rows of eight cells give 32 floor entries. k runs on across the rows, so row 1 starts
  // with a GroundThorn, while row 3 starts at k = 8 and gets a LawnMower (8 % 3 = 2).
  for (int y : {1, 3, 5, 7})
    for (int x = 2; x <= 9; ++x) floor.push_back({floorKinds[k++ % 3], x, y, DirectionType::Forward});
  k = 0;
  // k advances twice per row, so the x = 0 side always sees an even k and gets WallThorn, and the
  // x = 11 side an odd one and gets CrossBow. That makes eight wall entries.
  for (int y : {1, 3, 5, 7}) {
    wall.push_back({k++ % 2 ? TrapEnum::CrossBow : TrapEnum::WallThorn, 0, y, DirectionType::Right});
    wall.push_back({k++ % 2 ? TrapEnum::CrossBow : TrapEnum::WallThorn, 11, y, DirectionType::Left});
  }
  std::vector<Placement> out;
  size_t f = 0, w = 0;
  // Each fourth entry is a wall trap: after three floor traps the size is 3, and 3 % 4 == 3 lets
  // one wall trap in. For n = 10 this gives 8 floor and 2 wall traps, for n = 30 it gives 23 and
  // 7. The lists hold 40 entries together, so a larger n yields just 40.
  while (static_cast<int>(out.size()) < n && (f < floor.size() || w < wall.size())) {
    if (f < floor.size()) out.push_back(floor[f++]);
    // The size is tested again because the floor trap just added may have been the last one
    // wanted.
    if (static_cast<int>(out.size()) < n && out.size() % 4 == 3 && w < wall.size()) out.push_back(wall[w++]);
  }
  return out;
}

struct Battle {
  Battle(int enemies, int trapCount) {
    // Component types are registered before any template is loaded, because templates such as
    // kChicken name their components by type string.
    engine::RegisterEngineComponents();
    game::RegisterServiceComponents();
    game::RegisterEnemyComponents();
    game::RegisterTrapComponents();
    world.random().Seed(1);
    auto* config = &game::ConfigAssetsMgr::Instance(world);
    const game::ConfigTables& t = Tables();
    config->_trapConfig = t.trapConfig;
    config->_trapConfigPro = t.trapConfigPro;
    config->_waveSelectConfig = t.waveSelectConfig;
    config->_trapSkillConfig = t.trapSkillConfig;
    world.Get<game::DataTables>().SetTrapConfig(t.trapConfig);
    game::TrapLibrary::InstallFolder(world, "content/templates/traps", config->_trapModeListConfig);
    battle.Start(world, "TrapBench", kChicken, kMap);
    game::TrapSpawner* traps = battle.traps;
    game::MapControl* mc = battle.mc;
    // Traps, bought as a player would place them.
    traps->InitTrapListInfo();
    for (int id : traps->CatalogueIds()) traps->SetTempTrapInfoLimitNum(id, 0, 1);
    // About 1.07 billion gold, so that the price of the traps does not limit how many get placed.
    battle.sc->CurLevelGold = 1 << 30;
    for (const Placement& p : Layout(trapCount)) {
      game::GroundUnit* cell = mc->m_MapClip->GetGroundUnitByMapId({static_cast<float>(p.x), static_cast<float>(p.y)});
      // Only placements that return a trap are counted, so the "traps" counter reports what stands
      // on the map and not what was asked for.
      if (traps->PlaceTrap(static_cast<int>(p.id), cell, p.d)) ++placed;
    }
    // The target has to be set before Refill, which brings the enemy count up to it.
    battle.target = enemies;
    battle.Refill();
  }

  void Frame() {
    world.Step(1.0 / 32.0);
    // Refilling belongs to the frame, so its cost is part of the measured time.
    battle.Refill();
  }

  // Declared before battle, so it is destroyed after it; battle is started on this world.
  engine::World world;
  bench::BenchBattle battle;
  int placed = 0;
};

}  // namespace

static void BM_BattleFrameWithTraps(benchmark::State& state) {
  Battle b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // 32 frames of 1/32 s are one second, well past the 0.2 s Appearance clip.
  for (int i = 0; i < 32; ++i) b.Frame();  // settle: appearances end, traps start striking
  for (auto _ : state) b.Frame();
  // An item is one enemy in one frame, which makes runs with 100 and 200 enemies comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["enemies"] = static_cast<double>(b.battle.spawner->enemyList.size());
  state.counters["traps"] = static_cast<double>(b.placed);
}
// The first three runs vary the traps at 100 enemies; the last doubles the enemies at 30 traps.
BENCHMARK(BM_BattleFrameWithTraps)
    ->Args({100, 0})
    ->Args({100, 10})
    ->Args({100, 30})
    ->Args({200, 30})
    ->Unit(benchmark::kMicrosecond);
