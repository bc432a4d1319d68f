// The cell model of the level map: the grid build, the lookups by id and position, and the
// highlight sweep.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "battle/map/WallMove.h"
#include "engine/Time.h"
#include "tests/support/BattleWorld.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Moves the piece of (0, 5) and rebuilds the cells with EditorMap. The cell's place is the origin
// plus the id: x is -4.5 + 0 and z is -4.5 + 5 = 0.5. Height counts towards the distance, so a
// piece 0.2 above is left out just as one 0.2 aside would be.
TEST(MapClipGrid, PiecesJoinTheCellWithinATenthOfItsPosition) {
  struct Case {
    const char* name;
    Vector3 position;
    bool inCell;
  };
  for (const Case c : {Case{"on the cell", {-4.5f, 0.0f, 0.5f}, true},
                       Case{"0.05 aside", {-4.45f, 0.0f, 0.5f}, true},
                       Case{"0.2 above", {-4.5f, 0.2f, 0.5f}, false}}) {
    SCOPED_TRACE(c.name);
    BattleWorld b;
    MapClip& map = b.BuildGrid();
    GroundUnit* piece = map.GetGroundUnitByMapId({0, 5});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->transform().position(), Vector3(-4.5f, 0.0f, 0.5f));
    piece->transform().SetPosition(c.position);
    map.EditorMap();
    EXPECT_EQ(map.GetGroundUnitByMapId({0, 5}) == piece, c.inCell);
    if (c.inCell) {
      EXPECT_EQ(piece->mapId, Vector2(0, 5));
      // A piece that is slightly off still gets the exact x and z of its cell, -4.5 rather than
      // -4.45; the height is the piece's own.
      EXPECT_EQ(piece->mapPosition, Vector3(-4.5f, c.position.y, 0.5f));
    }
  }
}

TEST(MapClipGrid, CellsListRowByRowAndAWallComesBeforeItsFloor) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  ASSERT_EQ(map.cellList.size(), 100u);
  // The index is y * width + x, so 12 is 1 * 10 + 2, the cell (2, 1), at -4.5 + 2 and -4.5 + 1.
  EXPECT_EQ(map.cellList[12].mapId, Vector2(2, 1));
  EXPECT_EQ(map.cellList[12].mapPosition, Vector3(-2.5f, 0.0f, -3.5f));
  EXPECT_EQ(map.groundList.size(), 99u + 1u) << "99 cells with a piece and the sliding wall";
  // Four walls drawn in the rows and the sliding one.
  EXPECT_EQ(map.wallList.size(), 5u);
  // The sliding wall starts on (7, 1), which also has a floor: lookups answer the wall.
  GroundUnit* atStart = map.GetGroundUnitByMapId({7, 1});
  ASSERT_TRUE(atStart);
  EXPECT_EQ(atStart->m_Type, GroundType::Wall);
  EXPECT_TRUE(atStart->GetComponent<WallMove>());
  EXPECT_EQ(map.GetMapCell({7, 1})->floor->m_Type, GroundType::Ground);
}

TEST(MapClipLookups, IdsOffTheGridOrNotWholeHaveNoCell) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Besides plain misses, the ids hold a fraction that must not be rounded to a cell, a NaN, for
  // which each range comparison is false, and a pair so large that y * width + x would overflow an
  // int.
  for (Vector2 id : {Vector2(-1, 0), Vector2(10, 0), Vector2(0, 10), Vector2(2.5f, 1), Vector2(nan, 1),
                     Vector2(1e9f, 1e9f), Vector2(-0.0f, -1)}) {
    EXPECT_EQ(map.GetMapCell(id), nullptr) << id.x << ", " << id.y;
    EXPECT_EQ(map.GetGroundUnitByMapId(id), nullptr);
  }
  EXPECT_EQ(map.GetGroundUnitByMapId({0, 0}), nullptr) << "a cell without a piece";
  EXPECT_EQ(map.AroundMapId({9, 9}, DirectionType::Forward), Vector2(-1, -1));
  EXPECT_EQ(map.AroundMapId({9, 8}, DirectionType::Forward), Vector2(9, 9));
  EXPECT_EQ(map.GetGroundUnitByMapId({2, 2}, DirectionType::Right, 3)->m_Type, GroundType::Wall);
  // The list starts at the neighbour, here (9, 2), and keeps the asked length: (10, 2) and (11, 2)
  // are off the grid and stay as null entries, so callers must test each one.
  const auto list = map.GetGroundUnitList({8, 2}, DirectionType::Right, 3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0]);
  EXPECT_FALSE(list[1]);
  EXPECT_FALSE(list[2]);
}

TEST(MapClipLookups, WalkingCountsCellsBeforeAWallOrAGap) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  struct Case {
    Vector2 from;
    DirectionType dir;
    int count;
  };
  // The start cell is not counted. From (2, 2) to the right come (3, 2) and (4, 2), then the wall
  // at (5, 2), which gives 2. From (0, 1) back, the first cell is (0, 0), which has no piece, so
  // the count is 0.
  for (const Case c : {Case{{2, 2}, DirectionType::Right, 2}, Case{{2, 2}, DirectionType::Left, 2},
                       Case{{1, 1}, DirectionType::Back, 1}, Case{{0, 1}, DirectionType::Back, 0},
                       Case{{5, 7}, DirectionType::Back, 0}, Case{{3, 0}, DirectionType::Forward, 9}}) {
    EXPECT_EQ(map.GetGroundUnitNumberByDirection(c.from, c.dir), c.count)
        << c.from.x << ", " << c.from.y << " towards " << static_cast<int>(c.dir);
  }
}

TEST(MapClipLookups, APositionBetweenTwoPiecesAnswersTheLaterOne) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  // x = -3.0 is half a cell from both (1, 1) at -3.5 and (2, 1) at -2.5. Both are within reach,
  // and the piece later in row order wins.
  EXPECT_EQ(map.GetMapIdByPos({-3.0f, 0.5f, -3.5f}), Vector2(2, 1));
  EXPECT_EQ(map.GetMapIdByPos({-3.4f, 7.0f, -3.5f}), Vector2(1, 1)) << "height does not count";
  EXPECT_EQ(map.GetMapIdByPos({-4.5f, 0.0f, -4.5f}), Vector2(-1, -1)) << "(0, 0) has no piece";
  EXPECT_EQ(map.GetMapIdByPos({40.0f, 0.0f, 0.0f}), Vector2(-1, -1));
}

TEST(MapClipLookups, IceThornCellsLieAroundOccupiedPieces) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  b.PlaceTrap(map, {6, 4}, TrapType::Ground_1, DirectionType::Forward);
  EXPECT_FALSE(map.CheckBuffIceThron({4, 4})) << "the nearest trap is two columns away";
  // (5, 3) touches the trap's cell (6, 4) only by a corner, so diagonal neighbours count. The same
  // holds below for (4, 4) once the wall (5, 5) carries a trap.
  EXPECT_TRUE(map.CheckBuffIceThron({5, 3}));
  b.PlaceTrap(map, {5, 5}, TrapType::Wall_Implant, DirectionType::Right);
  EXPECT_TRUE(map.CheckBuffIceThron({4, 4}));
  EXPECT_EQ(map.GetAllOccupiedGroundMapId(), (std::vector<Vector2>{{6, 4}, {5, 5}}));
}

TEST(MapClipHighlight, TheSweepRunsOverANarrowGridAndStopsWithTheDrag) {
  BattleWorld b;
  // 12 columns by 3 rows, so a sweep that mixes up width and height would leave the grid. The
  // first text row is y = 2, which puts the wall at (11, 2).
  b.AddMap(R"({"name": "Strip", "rows": ["...........#", "............", "............"],
               "born": [[0, 0]], "paths": [[[0, 0], [1, 0]]]})");
  b.AddLevel(1, "Strip");
  b.mc->CreateMap(1);
  MapClip& map = *b.mc->m_MapClip;
  TrapBox* trap = b.MakeTrap(TrapType::Ground_1, DirectionType::Left);
  map.ShowGroundUnitHeighLightArea(trap, true);
  const engine::GameObject* light = map.GetGroundUnitByMapId({3, 1})->heighLightGo.Get();
  const engine::GameObject* wallLight = map.GetGroundUnitByMapId({11, 2})->heighLightGo.Get();
  EXPECT_TRUE(light->activeSelf());
  EXPECT_FALSE(wallLight->activeSelf()) << "a floor trap does not fit a wall";
  b.gm().SetTimeScale(0.0f);  // the sweep runs on real time
  // 256 frames of 1/32 s make 8 seconds of real time; the routine must still be running then, as
  // only the end of the drag stops it.
  for (int i = 0; i < 32 * 8; ++i) b.world.Step(kDt);
  EXPECT_TRUE(b.world.IsRoutineRunning(map.heightLightC));
  map.ShowGroundUnitHeighLightArea(trap, false);
  EXPECT_FALSE(b.world.IsRoutineRunning(map.heightLightC));
  EXPECT_FALSE(light->activeSelf());
}

TEST(MapClipWalls, AWallMovesBetweenCellsAndKeepsItsPlaceInTheLists) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  GroundUnit* wall = map.GetGroundUnitByMapId({5, 2});
  const size_t walls = map.wallList.size();
  map.ChangeMapCell({5, 2}, {4, 2});
  EXPECT_EQ(map.GetGroundUnitByMapId({4, 2}), wall);
  EXPECT_EQ(wall->mapId, Vector2(4, 2));
  // The cell was drawn as a wall and has no floor of its own, so it is left without a piece. (4,
  // 2) keeps its floor under the wall.
  EXPECT_EQ(map.GetGroundUnitByMapId({5, 2}), nullptr);
  EXPECT_EQ(map.wallList.size(), walls);
  map.ChangeMapCell({5, 2}, {6, 2});  // no wall there any more
  EXPECT_EQ(map.GetGroundUnitByMapId({6, 2})->m_Type, GroundType::Ground);
  // A move to a cell that does not exist must change nothing; taking the wall out of its old cell
  // first would lose it.
  map.ChangeMapCell({4, 2}, {40, 2});  // off the grid
  EXPECT_EQ(map.GetGroundUnitByMapId({4, 2}), wall);
}

}  // namespace
}  // namespace game::test
