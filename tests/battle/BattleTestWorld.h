#pragma once
// A battle scene for tests: a world with the battle state, the map controller, the trap spawner
// and the camera hub on one scene object, level tables the test fills, and level maps given as
// map-file text. Frames are stepped at 1/32 s.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "battle/SceneControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapBuilder.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapFile.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/GameManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game::test {

constexpr double kDt = 1.0 / 32.0;

/// The map most tests use: 10 x 10 with origin (-4.5, 0, -4.5); walls at (5, 2), (5, 4),
/// (5, 5) and (5, 6); (0, 5) allows no traps; (0, 0) has no piece.
inline constexpr std::string_view kGridMap = R"({
  "name": "Grid",
  "origin": [-4.5, 0, -4.5],
  "rows": [
    "..........",
    "..........",
    "..........",
    ".....#....",
    ",....#....",
    ".....#....",
    "..........",
    ".....#....",
    "..........",
    "-........."
  ],
  "born": [[1, 1], [1, 8]],
  "paths": [[[1, 1], [2, 1], [3, 1]], [[1, 8], [2, 8], [3, 8]]],
  "movingWalls": [{"stops": [[7, 1], [8, 1], [9, 1]], "speed": 1}],
  "house": [9, 5]
})";

/// Parse a map text the test wrote; fails the test when it does not parse.
inline MapFile ParseMap(std::string_view text) {
  std::string error;
  auto map = MapFile::Parse(text, error);
  EXPECT_TRUE(map) << error;
  return map ? *map : MapFile();
}

class BattleWorld {
 public:
  BattleWorld() {
    world.random().Seed(11);
    // Rows are looked up by pointer; reserving keeps them in place while a test adds more.
    levels->_list.reserve(64);
    levelsPro->_list.reserve(64);
    config = &ConfigAssetsMgr::Instance(world);
    config->_waveSelectConfig = std::make_shared<WaveSelectConfig>();
    config->_trapConfig = std::make_shared<TrapConfig>();
    auto& tables = world.Get<DataTables>();
    tables.SetLevelConfig(levels);
    tables.SetLevelConfigPro(levelsPro);
    scene = world.CreateObject("Battle");
    sc = scene->AddComponent<SceneControl>();
    mc = scene->AddComponent<MapControl>();
    traps = scene->AddComponent<TrapSpawner>();
    touch = world.CreateObject("MainCamera")->AddComponent<InputTouch>();
    // The controller builds the current level's map when the scene starts; let that pass.
    world.Step(kDt);
  }

  /// Add a level row (normal table, or special table) naming a map.
  LevelInfo& AddLevel(int index, const std::string& mapName, bool special = false) {
    auto& list = (special ? levelsPro : levels)->_list;
    LevelInfo row;
    row.index = index;
    row.modelDifficulty = 1;
    row.chapterId = 1;
    row.levelName = mapName;
    row.waveGold = {300, 100};
    row.waveNum = 1;
    row.levelHp = 10;
    row.wayPointNum = {2, 2};
    list.push_back(row);
    (special ? levelsPro : levels)->initDict();  // the dictionary points into the list
    return list.back();
  }

  /// Build a map text into a template and put it in its list.
  engine::GameObject* AddMap(std::string_view text) {
    MapFile map = ParseMap(text);
    engine::GameObject* t = MapBuilder::Build(world, map);
    (map.special ? config->_levelModeListConfigPro : config->_levelModeListConfig).Reset({ModeObject::Of(t)}, false);
    return t;
  }

  /// Add the grid map as level 1 and build it; return its map.
  MapClip& BuildGrid() {
    AddMap(kGridMap);
    AddLevel(1, "Grid");
    mc->CreateMap(1);
    EXPECT_TRUE(mc->m_MapClip);
    return *mc->m_MapClip;
  }

  /// Make a trap of a shape (not yet on any cell).
  TrapBox* MakeTrap(TrapType type, DirectionType direction, int range = 1,
                    TrapEnum card = TrapEnum::GroundThorn) {
    engine::GameObject* go = world.CreateObject("Trap");
    TrapBox* t = go->AddComponent<TrapBox>();
    t->m_Struct = {type, direction, range, HurtType::Once};
    t->m_TrapInfo.trapEnum = card;
    return t;
  }

  /// Make a trap and register it on the piece of a cell; the test fails when it does not fit.
  TrapBox* PlaceTrap(MapClip& map, engine::Vector2 cell, TrapType type, DirectionType direction,
                     int range = 1) {
    TrapBox* t = MakeTrap(type, direction, range);
    GroundUnit* g = map.GetGroundUnitByMapId(cell);
    EXPECT_TRUE(g && g->AddTrap(t)) << "no fit at (" << cell.x << ", " << cell.y << ")";
    if (g) t->curGroundUnit = g;
    traps->trapItemList.emplace_back(t);
    return t;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }

  GameManager& gm() { return world.Get<GameManager>(); }

  engine::World world;
  ConfigAssetsMgr* config = nullptr;
  std::shared_ptr<LevelConfig> levels = std::make_shared<LevelConfig>();
  std::shared_ptr<LevelConfig> levelsPro = std::make_shared<LevelConfig>();
  engine::GameObject* scene = nullptr;
  SceneControl* sc = nullptr;
  MapControl* mc = nullptr;
  TrapSpawner* traps = nullptr;
  InputTouch* touch = nullptr;
};

}  // namespace game::test
