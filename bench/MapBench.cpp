// Level-map costs on the largest grid a map file allows (64 x 64): building the cell model, the
// placement count of every cell (what the highlight does when a trap is picked up), and the
// ice-thorn test an enemy makes every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/map/GroundUnit.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapFile.h"
#include "battle/trap/TrapBox.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

constexpr int kSide = game::MapFile::kMaxSide;

// A 64 x 64 map: ground with a wall every fourth cell.
game::MapFile BigMap() {
  std::string text = R"({"name": "Big", "rows": [)";
  for (int y = 0; y < kSide; ++y) {
    std::string row;
    for (int x = 0; x < kSide; ++x) row += (x % 4 == 3 && y % 2 == 0) ? '#' : '.';
    text += (y ? ", \"" : "\"") + row + "\"";
  }
  text += "]}";
  std::string error;
  return *game::MapFile::Parse(text, error);
}

struct BigBattle {
  BigBattle() {
    game::MapFile file = BigMap();
    engine::GameObject* copy = world.Instantiate(*game::MapBuilder::Build(world, file));
    map = copy->GetComponentInChildren<game::MapClip>();
    map->EditorMap();
    engine::GameObject* go = world.CreateObject("Trap");
    trap = go->AddComponent<game::TrapBox>();
    trap->m_Struct.range = 3;
  }
  engine::World world;
  game::MapClip* map = nullptr;
  game::TrapBox* trap = nullptr;
};

void BM_MapBuildCellModel(benchmark::State& state) {
  BigBattle b;
  for (auto _ : state) {
    b.map->EditorMap();
    benchmark::DoNotOptimize(b.map->cellList.data());
  }
}
BENCHMARK(BM_MapBuildCellModel)->Unit(benchmark::kMillisecond);

void BM_MapPlacementCountEveryCell(benchmark::State& state) {
  BigBattle b;
  for (auto _ : state) {
    int total = 0;
    for (const game::MapCell& c : b.map->cellList)
      if (const game::GroundUnit* g = c.Piece()) total += g->CompareTrapNumber(*b.trap);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_MapPlacementCountEveryCell)->Unit(benchmark::kMicrosecond);

void BM_MapIceThornTest(benchmark::State& state) {
  BigBattle b;
  // Twenty traps standing on the map.
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* go = b.world.CreateObject("T");
    auto* t = go->AddComponent<game::TrapBox>();
    if (game::GroundUnit* g = b.map->GetGroundUnitByMapId({static_cast<float>(i * 3 % kSide), static_cast<float>(i * 7 % kSide)}))
      g->trapList.emplace_back(t);
  }
  float x = 0;
  for (auto _ : state) {
    x = x + 1 >= kSide ? 0 : x + 1;
    benchmark::DoNotOptimize(b.map->CheckBuffIceThron({x, 5}));
  }
}
BENCHMARK(BM_MapIceThornTest);

}  // namespace
