// The map change: marked pieces are swapped for their replacements with the timing of the old
// and new piece types, the cell model follows at once, and a missing replacement keeps traps.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "battle/map/MapElementCtrl.h"
#include "battle/world/MapChange.h"
#include "tests/battle/world/WorldTestKit.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// One-cell maps: a piece of type `from` at (0, 0) marked to become `to`.
std::string OneCellMap(char from, const char* to) {
  // The pieces join into plain JSON: from '.' and to "wall" give one row "." and one change of
  // cell [0, 0] to "wall".
  return std::string(R"({"name": "Change", "origin": [0, 0, 0], "rows": [")") + from +
         R"("], "changes": [{"cell": [0, 0], "to": ")" + to + R"("}]})";
}

// A battle on a map built from JSON text, with the replacement pieces listed before the map is
// created. The level is tied to whatever name the text carries, so the sample map works here as
// well as the small ones.
struct ChangeWorld : WorldKit {
  explicit ChangeWorld(const std::string& mapText, int difficulty = 1) {
    AddChangePieces();
    const std::string name = AddMap(mapText)->name();
    // The difficulty must be on the level before CreateMap; the swap test expects new pieces to
    // wear it too.
    AddLevel(1, name).modelDifficulty = difficulty;
    sc->CurLevel = 1;
    mc->CreateMap(1);
    // EXPECT rather than ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(mc->m_MapClip) << "the map " << name << " was built";
  }
  MapClip& map() { return *mc->m_MapClip; }
};

TEST(MapChangeTiming, EachPairOfTypesSwapsWithItsTiming) {
  using Pace = MapChange::Pace;
  // The table covers all sixteen pairs of the four types. A new ground or wall comes in slowly,
  // except wall to ground, which is quick. A new hole or water is quick when it replaces ground or
  // wall, and silent when it replaces a hole or water.
  struct Case {
    char from;
    const char* to;
    GroundType newType;
    Pace pace;
  };
  const Case cases[] = {
      {'.', "ground", GroundType::Ground, Pace::Slow}, {'.', "wall", GroundType::Wall, Pace::Slow},
      {'.', "empty", GroundType::Empty, Pace::Quick},  {'.', "water", GroundType::Water, Pace::Quick},
      {'#', "ground", GroundType::Ground, Pace::Quick}, {'#', "wall", GroundType::Wall, Pace::Slow},
      {'#', "empty", GroundType::Empty, Pace::Quick},   {'#', "water", GroundType::Water, Pace::Quick},
      {'o', "ground", GroundType::Ground, Pace::Slow},  {'o', "wall", GroundType::Wall, Pace::Slow},
      {'o', "empty", GroundType::Empty, Pace::Silent},  {'~', "water", GroundType::Water, Pace::Silent},
      {'~', "wall", GroundType::Wall, Pace::Slow},      {'o', "water", GroundType::Water, Pace::Silent},
      {'~', "ground", GroundType::Ground, Pace::Slow},  {'~', "empty", GroundType::Empty, Pace::Silent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.from) + " -> " + c.to);
    // Difficulty 2 is used so that the check on the new piece's materials shows the level's value
    // being passed on.
    ChangeWorld w(OneCellMap(c.from, c.to), 2);
    MapClip& map = w.map();
    // A Ref turns false once its object is destroyed, which lets the test ask about the old piece
    // after the swap; a raw pointer would dangle.
    engine::Ref<GroundUnit> old = map.GetGroundUnitByMapId({0, 0});
    ASSERT_TRUE(old);
    ASSERT_TRUE(old->isChangeUnit);

    MapChange::ReplaceMapCellGroundUnit(map);
    const bool slow = c.pace == Pace::Slow, quick = c.pace == Pace::Quick;
    // The waits are in seconds: a slow swap removes the old piece after 1.8 and puts the new one
    // in place after 2.0. The other paces wait for nothing.
    EXPECT_FLOAT_EQ(old->waitTime_1, slow ? 1.8f : 0.0f);
    EXPECT_FLOAT_EQ(old->waitTime_2, 0.0f);
    EXPECT_FLOAT_EQ(old->waitTime_3, slow ? 2.0f : 0.0f);
    EXPECT_EQ(old->isCreateEffect_1, quick);
    EXPECT_EQ(old->isCreateEffect_2, slow);

    // The cell model takes the new piece at once, wherever it stands.
    GroundUnit* fresh = map.GetGroundUnitByMapId({0, 0});
    ASSERT_TRUE(fresh);
    ASSERT_NE(fresh, old.Get());
    EXPECT_EQ(fresh->m_Type, c.newType);
    EXPECT_EQ(fresh->mapId, Vector2(0, 0));
    EXPECT_EQ(map.groundList.size(), 1u);
    // The new piece takes the old one's place in the list, so the count stays at one.
    EXPECT_EQ(map.groundList.front().Get(), fresh);
    // Walls have a list of their own; ground, holes and water all count as floor.
    EXPECT_EQ((c.newType == GroundType::Wall ? map.wallList : map.floorList).size(), 1u);
    EXPECT_EQ(fresh->GetComponent<MapElementCtrl>()->currentDifficulty(), 2) << "the level's materials";

    // Effects and sounds: the old piece goes with one when quick, the new comes with one when slow.
    EXPECT_EQ(w.PooledCopies("HideEffect").size(), quick ? 1u : 0u);
    EXPECT_EQ(w.Starts(SoundType::Map_Disappear), quick ? 1 : 0);
    EXPECT_EQ(w.PooledCopies("ShowEffect").size(), slow ? 1u : 0u);
    EXPECT_EQ(w.Starts(SoundType::Map_Create), slow ? 1 : 0);
    // During a slow swap the new piece waits at the park position while the old one is still seen
    // in the cell.
    EXPECT_EQ(fresh->transform().position(), slow ? MapChange::kParkPosition : Vector3(0, 0, 0));

    // Destruction is only visible after a step, so the old piece is checked after this one.
    w.Step();
    EXPECT_EQ(static_cast<bool>(old), slow) << "a quick or silent swap destroys the old piece at once";
    // The rest traces the slow clock: about 1.7 s the old piece stands, about 1.85 s it is gone
    // and the cell looks empty, just past 2 s the new piece is in.
    if (!slow) continue;
    w.Run(1.7);
    EXPECT_TRUE(old) << "the old piece stays 1.8 s";
    EXPECT_EQ(fresh->transform().position(), MapChange::kParkPosition);
    w.Run(0.15);
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh->transform().position(), MapChange::kParkPosition) << "until 2 s";
    w.Run(0.15);
    EXPECT_EQ(fresh->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(fresh->mapPosition, Vector3(0, 0, 0));
  }
}

TEST(MapChangeSwap, TrapsOfTheOldPieceGoAndTheNewPieceShowsOneModel) {
  ChangeWorld w(OneCellMap('.', "wall"));
  // The replacement wall has two models; one of them shows once it is in place.
  engine::GameObject* wallTmpl = w.mc->groundPrefabList.front().unitList.at(1).Get();
  // The second model has to be on the template before the swap, because the new piece is a copy
  // made at that moment.
  engine::GameObject* second = w.world.CreateObject("Model2", &wallTmpl->transform());
  wallTmpl->GetComponent<GroundUnit>()->modeList.emplace_back(second);
  engine::Ref<TrapBox> trap = w.PlaceTrap(w.map(), {0, 0}, TrapType::Ground_1, DirectionType::Forward);

  MapChange::ReplaceMapCellGroundUnit(w.map());
  w.Step();
  EXPECT_FALSE(trap) << "the old piece's trap is destroyed";
  GroundUnit* fresh = w.map().GetGroundUnitByMapId({0, 0});
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->HasTrap());
  // Past the 2 s of a slow ground to wall swap, when the new piece has arrived and chosen its
  // model.
  w.Run(2.1);
  ASSERT_EQ(fresh->modeList.size(), 2u);
  // Only the number of visible models is checked, not which of the two it is.
  int shown = 0;
  for (const auto& m : fresh->modeList) shown += m->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST(MapChangeSwap, AMissingReplacementKeepsThePieceAndItsTraps) {
  ChangeWorld w(OneCellMap('.', "wall"));
  GroundUnit* old = w.map().GetGroundUnitByMapId({0, 0});
  old->tagertUnitPrefabId = 9;  // chapter 1 has four replacements
  engine::Ref<TrapBox> trap = w.PlaceTrap(w.map(), {0, 0}, TrapType::Ground_1, DirectionType::Forward);

  // The single-piece call reports the failure; the pass over the whole map must then leave the
  // same piece alone as well.
  EXPECT_FALSE(MapChange::ChangeMapCell(*old));
  MapChange::ReplaceMapCellGroundUnit(w.map());
  // Longer than the slowest swap, so a delayed removal would have happened by now.
  w.Run(2.5);
  EXPECT_TRUE(trap);
  EXPECT_TRUE(old->HasTrap());
  EXPECT_EQ(w.map().GetGroundUnitByMapId({0, 0}), old);
  EXPECT_EQ(w.map().groundList.size(), 1u);
}

TEST(MapChangeSwap, AMarkedWallStandingOnAFloorIsNotSwapped) {
  ChangeWorld w(R"({"name": "Change", "origin": [0, 0, 0], "rows": ["..."],
                    "movingWalls": [{"stops": [[0, 0], [2, 0]], "speed": 1}]})");
  MapCell* cell = w.map().GetMapCell({0, 0});
  // The moving wall starts on (0, 0), so this cell holds a wall and a floor at the same time.
  ASSERT_TRUE(cell && cell->wall && cell->floor);
  GroundUnit* wall = cell->wall.Get();
  GroundUnit* floor = cell->floor.Get();
  // Only the wall is marked, with a valid replacement index, so the mark alone does not lead to a
  // swap here.
  wall->isChangeUnit = true;
  wall->tagertUnitPrefabId = 0;

  MapChange::ReplaceMapCellGroundUnit(w.map());
  w.Run(2.5);
  EXPECT_EQ(cell->wall.Get(), wall);
  EXPECT_EQ(cell->floor.Get(), floor) << "the floor was examined, and it is not marked";
  // Three floors and the one moving wall.
  EXPECT_EQ(w.map().groundList.size(), 4u);
}

TEST(MapChangeSwap, UnmarkedPiecesStayAndEveryMarkedOneIsSwapped) {
  ChangeWorld w(R"({"name": "Change", "origin": [0, 0, 0], "rows": [".#o~"],
                    "changes": [{"cell": [1, 0], "to": "ground"}, {"cell": [3, 0], "to": "empty"}]})");
  MapClip& map = w.map();
  // Taken before the swap, so the checks compare the very same objects and not just their types.
  GroundUnit* keep0 = map.GetGroundUnitByMapId({0, 0});
  GroundUnit* keep2 = map.GetGroundUnitByMapId({2, 0});
  MapChange::ReplaceMapCellGroundUnit(map);
  EXPECT_EQ(map.GetGroundUnitByMapId({0, 0}), keep0);
  EXPECT_EQ(map.GetGroundUnitByMapId({2, 0}), keep2);
  EXPECT_EQ(map.GetGroundUnitByMapId({1, 0})->m_Type, GroundType::Ground);
  EXPECT_EQ(map.GetGroundUnitByMapId({3, 0})->m_Type, GroundType::Empty);
  EXPECT_EQ(map.wallList.size(), 0u);
  // The map began with one wall and three floor pieces; the wall became ground and the water a
  // hole, which makes four floors and no wall.
  EXPECT_EQ(map.floorList.size(), 4u);
  EXPECT_EQ(map.GetGroundUnitNumberByDirection({0, 0}, DirectionType::Right), 3) << "the wall is gone";
}

TEST(MapChangeSample, TheSampleMapThatChangesOpensItsSecondPaths) {
  const auto path =
      std::filesystem::path(GAME_SOURCE_DIR) / "content" / "maps" / "Level_6.json";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  // The text is parsed a second time here, to have the list of changes and paths to compare the
  // built map with.
  const MapFile file = ParseMap(text.str());
  ChangeWorld w(text.str());
  ASSERT_TRUE(w.mc->m_MapClip);
  MapClip& map = w.map();
  MapChange::ReplaceMapCellGroundUnit(map);
  // Slow pieces stand at the park position until 2 s, and the position check below needs them in
  // their cells.
  w.Run(2.1);
  for (const MapFile::Change& c : file.changes) {
    const GroundUnit* g = map.GetGroundUnitByMapId({static_cast<float>(c.cell.x), static_cast<float>(c.cell.y)});
    ASSERT_TRUE(g);
    EXPECT_EQ(g->m_Type, c.to) << c.cell.x << ", " << c.cell.y;
    EXPECT_EQ(g->transform().position(), g->mapPosition) << "in its cell";
  }
  // Every cell on the paths used after the change must be ground by now, or an enemy's way would
  // be blocked.
  for (const auto& way : file.pathsAfterChange)
    for (const MapFile::Cell& c : way) {
      const GroundUnit* g = map.GetGroundUnitByMapId({static_cast<float>(c.x), static_cast<float>(c.y)});
      EXPECT_TRUE(g && g->m_Type == GroundType::Ground) << c.x << ", " << c.y;
    }
  // Each swap is one for one, so the number of pieces does not change.
  EXPECT_EQ(map.groundList.size(), 100u);
}

}  // namespace
}  // namespace game::test
