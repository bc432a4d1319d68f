// The shipped level maps: every one passes the authoring checks against the sample tables,
// builds into a battle map for every level that names it, travels through the level-map
// bundle, and the text front end draws the battle map.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "battle/map/MapChecker.h"
#include "battle/map/MapCommand.h"
#include "battle/map/MapLibrary.h"
#include "battle/map/MapText.h"
#include "battle/map/WayPoint.h"
#include "core/config/ContentChecker.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleWriter.h"
#include "engine/TextFrontEnd.h"
#include "tests/support/BattleWorld.h"

namespace game::test {
namespace {

// Tests run in the project folder.
constexpr const char* kMaps = "content/maps";
constexpr const char* kTables = "content/tables";

// Joins the issues one per line for failure messages; an empty list gives an empty string.
std::string Issues(const std::vector<ContentIssue>& issues) {
  std::string s;
  for (const auto& i : issues) s += i.ToString() + "\n";
  return s;
}

// The tables load first because the checker compares the maps against them. Loading and checking
// both report through issues(), so the same helper explains either failure.
TEST(SampleMaps, EveryMapPassesTheAuthoringChecks) {
  ContentChecker tables;
  ASSERT_TRUE(tables.LoadFolder(kTables)) << Issues(tables.issues());
  MapChecker maps;
  ASSERT_TRUE(maps.LoadFolder(kMaps)) << Issues(maps.issues());
  EXPECT_TRUE(maps.Check(&tables.tables())) << Issues(maps.issues());
  // The count is exact and returns in two tests below, as the number of maps with two paths and as
  // Install's result. Adding or removing a map file means changing all three.
  EXPECT_EQ(maps.maps().size(), 13u);
  const auto names = maps.MapNames();
  // One direction only: a level must name a map that exists, while a map that no level names
  // passes this loop.
  for (const auto* table : {tables.tables().levelConfig.get(), tables.tables().levelConfigPro.get()})
    for (const LevelInfo& l : table->_list)
      EXPECT_NE(std::find(names.begin(), names.end(), l.levelName), names.end()) << l.levelName;
}

// Each counter grows by at most one per map, since a bool adds 0 or 1. The lower bounds keep at
// least one example of a feature in the set.
TEST(SampleMaps, TheMapsCoverWallsWaterASlidingWallAChangeAndSpecialLevels) {
  MapChecker maps;
  ASSERT_TRUE(maps.LoadFolder(kMaps)) << Issues(maps.issues());
  int water = 0, sliding = 0, changing = 0, special = 0, twoPaths = 0;
  for (const MapFile& m : maps.maps()) {
    bool hasWater = false;
    // One '~' in one row marks the whole map as having water.
    for (const std::string& r : m.rows) hasWater = hasWater || r.find('~') != std::string::npos;
    water += hasWater;
    sliding += !m.movingWalls.empty();
    changing += m.changeWave > 0;
    special += m.special;
    twoPaths += m.paths.size() >= 2;
  }
  EXPECT_GE(water, 1);
  EXPECT_GE(sliding, 1);
  EXPECT_GE(changing, 1);
  // Exact counts, unlike the lower bounds above. With 13 maps in the folder, 13 means that no map
  // may have fewer than two paths.
  EXPECT_EQ(special, 3);
  EXPECT_EQ(twoPaths, 13);
}

// Follows the maps through the whole chain: files are parsed, packed into bundle bytes, opened
// from memory, installed and built by CreateMap or CreateMapPro. The parsed files then serve as
// the expected values for the built battle map.
TEST(SampleMaps, EveryLevelBuildsItsMapThroughTheBundle) {
  ContentChecker tables;
  ASSERT_TRUE(tables.LoadFolder(kTables)) << Issues(tables.issues());
  MapChecker files;
  ASSERT_TRUE(files.LoadFolder(kMaps));
  std::string error;
  auto bytes = MapLibrary::BundleBytes(files.maps(), files.texts(), error);
  ASSERT_TRUE(bytes) << error;
  auto bundle = engine::AssetBundle::OpenMemory(*bytes, &error);
  ASSERT_TRUE(bundle) << error;

  BattleWorld b;
  // The battle world gets the loaded tables in place of its own rows, so that the indexes in the
  // loop below refer to the same levels on both sides.
  b.world.Get<DataTables>().SetLevelConfig(tables.tables().levelConfig);
  b.world.Get<DataTables>().SetLevelConfigPro(tables.tables().levelConfigPro);
  EXPECT_EQ(MapLibrary::Install(b.world, *bundle, b.config->_levelModeListConfig, b.config->_levelModeListConfigPro), 13);
  for (bool special : {false, true}) {
    const LevelConfig& levels = special ? *tables.tables().levelConfigPro : *tables.tables().levelConfig;
    for (const LevelInfo& l : levels._list) {
      SCOPED_TRACE(l.levelName + " for level " + std::to_string(l.index));
      // The two tables are numbered separately, so the table a row came from decides which call
      // builds it.
      if (special) b.mc->CreateMapPro(l.index);
      else b.mc->CreateMap(l.index);
      // The lines below dereference the clip. A failed assert leaves the whole test, not just this
      // level.
      ASSERT_TRUE(b.mc->m_MapClip);
      // The pointer refers into files.maps(), which is not changed after loading, so it stays
      // valid through the checks.
      const MapFile* file = nullptr;
      for (const MapFile& f : files.maps())
        if (f.name == l.levelName) file = &f;
      ASSERT_TRUE(file);
      const MapClip& map = *b.mc->m_MapClip;
      EXPECT_EQ(map.cellList.size(), static_cast<size_t>(file->width * file->height));
      const EnemySpawner& spawner = *b.mc->m_EnemySpawner;
      // Asserted rather than expected, because the next loop indexes wayPointList with the file's
      // path numbers.
      ASSERT_EQ(spawner.wayPointList.size(), file->paths.size());
      for (size_t p = 0; p < file->paths.size(); ++p)
        EXPECT_EQ(spawner.wayPointList[p]->GetWayPoint().size(), file->paths[p].size());
      EXPECT_EQ(spawner.bornTransList.size(), file->born.size());
      EXPECT_EQ(spawner.isChangeMap, file->changeWave > 0);
      // The flag follows from which create call ran: true after CreateMap, false after
      // CreateMapPro.
      EXPECT_EQ(b.mc->isNormalLevel, !special);
      // Building a map also moves the touch object to the camera position stored in the map file.
      EXPECT_EQ(b.touch->transform().localPosition(), file->cameraPosition);
    }
  }
}

// Covers one good entry and three ways to fail: text that ends in the middle, an entry holding a
// map of another name, and a name the bundle does not have.
TEST(SampleMaps, ADamagedBundleEntryIsSkippedNotBuilt) {
  engine::AssetBundleWriter writer;
  writer.AddText("Level_1", R"({"name": "Level_1", "rows": ["..."], "born": [[0, 0]], "paths": [[[0, 0], [1, 0]]]})");
  // The JSON stops inside the rows array, so it cannot be parsed.
  writer.AddText("Level_2", R"({"name": "Level_2", "rows": [)");
  writer.AddText("Level_3", R"({"name": "Other", "rows": ["."]})");
  std::string error;
  auto bytes = writer.Build(&error);
  ASSERT_TRUE(bytes) << error;
  auto bundle = engine::AssetBundle::OpenMemory(*bytes, &error);
  ASSERT_TRUE(bundle) << error;
  engine::World world;
  EXPECT_TRUE(MapLibrary::BuildEntry(world, *bundle, "Level_1"));
  EXPECT_FALSE(MapLibrary::BuildEntry(world, *bundle, "Level_2"));
  EXPECT_FALSE(MapLibrary::BuildEntry(world, *bundle, "Level_3")) << "the entry holds another map";
  EXPECT_FALSE(MapLibrary::BuildEntry(world, *bundle, "Level_4"));
  LevelModeListConfig normal, special;
  // Install returns 2 for the three entries although BuildEntry accepts just one of them, so its
  // result must not be read as the number of maps that BuildEntry can build.
  EXPECT_EQ(MapLibrary::Install(world, *bundle, normal, special), 2);
}

// The expected drawing has the highest row on top, as in the JSON. Row 2 "#..," shows the house H
// over its last cell. Row 1 "...." becomes S for the path start, T for the trap, e for the enemy
// and one plain cell. Row 0 "o~.-" shows the mine M at column 2 and a blank for '-'.
TEST(SampleMaps, TheFrontEndDrawsTheBattleMap) {
  BattleWorld b;
  std::ostringstream out;
  engine::TextFrontEnd fe(b.world, out);
  MapCommand::Register(fe);
  // Without a battle map the command has to answer with a message instead of drawing.
  fe.Execute("map");
  EXPECT_NE(out.str().find("no battle map"), std::string::npos) << out.str();

  b.AddMap(R"({"name": "Small", "rows": ["#..,", "....", "o~.-"], "born": [[0, 1]],
               "paths": [[[0, 1], [1, 1], [2, 1]]], "house": [3, 2],
               "props": [{"kind": "HomeMine", "cell": [2, 0]}]})");
  b.AddLevel(1, "Small");
  b.mc->CreateMap(1);
  MapClip& map = *b.mc->m_MapClip;
  b.PlaceTrap(map, {1, 1}, TrapType::Ground_1, DirectionType::Right);
  engine::GameObject* enemy = b.world.CreateObject("Chicken");
  enemy->transform().SetPosition({0.6f, 0.5f, 0.1f});  // over cell (2, 1)
  // The enemy is a bare object put into the spawner's list by hand, with no enemy component; its
  // position is enough for the drawing.
  b.mc->m_EnemySpawner->enemyList.emplace_back(enemy);
  const std::string want = "   0123\n"
                           " 2 #..H\n"
                           " 1 STe.\n"
                           " 0 o~M \n"
                           "   0123\n" +
                           MapText::Legend();
  EXPECT_EQ(MapText::Draw(map), want);
  // Empties the stream, since the message of the first command is still in it and the comparison
  // below is exact.
  out.str("");
  fe.Execute("map");
  EXPECT_EQ(out.str(), want);
}

TEST(SampleMaps, TheSlidingWallMapRunsABattle) {
  MapChecker files;
  ASSERT_TRUE(files.LoadFolder(kMaps));
  BattleWorld b;
  MapLibrary::InstallFolder(b.world, kMaps, b.config->_levelModeListConfig, b.config->_levelModeListConfigPro);
  b.AddLevel(9, "Level_9");
  b.mc->CreateMap(9);
  ASSERT_TRUE(b.mc->m_MapClip);
  MapClip& map = *b.mc->m_MapClip;
  // Fetched before the battle starts, while the wall still stands on its first cell. The pointer
  // follows the piece and not the cell, which the checks after the slide depend on.
  GroundUnit* wall = map.GetGroundUnitByMapId({2, 5});
  ASSERT_TRUE(wall && wall->m_Type == GroundType::Wall);
  b.gm().StartGame();
  // 32 frames make one second, so four seconds at 0.5 units cover two units, from column 2 to
  // column 4.
  b.Step(32 * 4);  // 0.5 units per second: two cells on
  EXPECT_EQ(wall->mapId, engine::Vector2(4, 5));
  // The cell the wall left must answer with ground again, not with the wall or with no piece.
  EXPECT_EQ(map.GetGroundUnitByMapId({2, 5})->m_Type, GroundType::Ground);
  const std::string drawing = MapText::Draw(map);
  // Column 4 of row 5 holds the W, so the drawing uses the wall's present cell and not the one in
  // the map file.
  EXPECT_NE(drawing.find(" 5 #...W....H\n"), std::string::npos) << drawing;
}

}  // namespace
}  // namespace game::test
