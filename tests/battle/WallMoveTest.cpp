// Paths and sliding walls: the walking positions and facings of a path, and a wall that slides
// between cells carrying its trap, its place in the cell model following it.
#include <vector>

#include <gtest/gtest.h>

#include "battle/map/WallMove.h"
#include "battle/map/WayPoint.h"
#include "tests/support/BattleWorld.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The first GetWayPoint call turns the pieces into walking positions and keeps them. The pieces
// must therefore stand in their places before anyone asks for the path.
TEST(WayPointPath, WalkingPositionsAreMadeOnceHalfAUnitAboveThePieces) {
  BattleWorld b;
  b.BuildGrid();
  WayPoint* path = b.mc->m_EnemySpawner->wayPointList[0].Get();
  ASSERT_TRUE(path);
  const auto points = path->GetWayPoint();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], Vector3(-3.5f, 0.5f, -3.5f));
  // Moves the piece far away after the list was made. A list rebuilt on each call would show it.
  path->pointList[0]->transform().SetPosition({9, 9, 9});
  EXPECT_EQ(path->GetWayPoint()[0], points[0]) << "later moves do not change the list";
}

// The facing towards point n comes from the step that leads from point n - 1 to it. Point 0 and
// numbers outside the list (-1 and 6 here) give Forward. A diagonal step of (1, 1) gives Right,
// and a step between two equal points gives Left.
TEST(WayPointPath, FacingOfEachStep) {
  BattleWorld b;
  engine::GameObject* go = b.world.CreateObject("Path");
  WayPoint* path = go->AddComponent<WayPoint>();
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 1), Vector3(1, 0, 2), Vector3(1, 0, 1), Vector3(1, 0, 1),
                    Vector3(3, 0, 1)})
    path->pointList.emplace_back(b.world.CreateObject("P", &go->transform()))->transform().SetLocalPosition(p);
  struct Case {
    int point;
    DirectionType dir;
  };
  for (const Case c : {Case{0, DirectionType::Forward}, Case{6, DirectionType::Forward}, Case{-1, DirectionType::Forward},
                       Case{1, DirectionType::Right}, Case{2, DirectionType::Forward}, Case{3, DirectionType::Back},
                       Case{4, DirectionType::Left}, Case{5, DirectionType::Right}})
    EXPECT_EQ(path->GetDirection(c.point, nullptr), c.dir) << "towards point " << c.point;
  // A second world, needed only to supply a map piece as the starting place.
  BattleWorld grid;
  MapClip& map = grid.BuildGrid();
  // Cell (9, 9) lies at (4.5, 4.5), so the way to (3, 1) is -1.5 on x and -3.5 on z, which gives
  // Back. From the previous point the same target gives Right, as in the last case above.
  EXPECT_EQ(path->GetDirection(5, map.GetGroundUnitByMapId({9, 9})), DirectionType::Back)
      << "from a piece, not from the previous point";
}

// The grid map's sliding wall runs over (7, 1), (8, 1) and (9, 1) at 1 unit per second.
struct SlideRecord {
  std::vector<Vector2> cells;  // the wall's cell each time it changed
  bool trapFollowed = true;
  bool lookupsFollowed = true;
};

// Steps the battle frame by frame and checks the wall after each one. The flags are only ever
// and-ed, so a single bad frame stays visible at the end. The wall has to stand on (7, 1) when
// this is called, because it is looked up there.
SlideRecord Slide(BattleWorld& b, MapClip& map, TrapBox* trap, int frames) {
  GroundUnit* wall = map.GetGroundUnitByMapId({7, 1});
  SlideRecord r;
  r.cells.push_back(wall->mapId);
  for (int i = 0; i < frames; ++i) {
    b.Step();
    // Records changes only, so the list shows the order of cells and not how long the wall stayed
    // on each.
    if (wall->mapId != r.cells.back()) r.cells.push_back(wall->mapId);
    const Vector3 p = wall->transform().position();
    // Without a trap, trapFollowed simply stays true.
    if (trap) {
      const Vector3 t = trap->transform().position();
      r.trapFollowed = r.trapFollowed && t.x == p.x && t.z == p.z && t.y == 1.05f;
    }
    // The map must find the wall under its current cell, while the other two cells of the track
    // answer with ground.
    r.lookupsFollowed = r.lookupsFollowed && map.GetGroundUnitByMapId(wall->mapId) == wall;
    for (float x : {7.0f, 8.0f, 9.0f})
      if (Vector2(x, 1) != wall->mapId)
        r.lookupsFollowed = r.lookupsFollowed && map.GetGroundUnitByMapId({x, 1})->m_Type == GroundType::Ground;
  }
  return r;
}

TEST(WallMoveSlide, ASlidingWallCarriesItsTrapThereAndBackAndItsCellFollows) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  TrapBox* trap = b.PlaceTrap(map, {7, 1}, TrapType::Wall_Implant, DirectionType::Forward);
  b.gm().StartGame();
  // A -> C takes 2 s, C -> A 2 s; 1.25 s more ends a quarter past B.
  const SlideRecord r = Slide(b, map, trap, 32 * 5 + 8);
  EXPECT_EQ(r.cells, (std::vector<Vector2>{{7, 1}, {8, 1}, {9, 1}, {8, 1}, {7, 1}, {8, 1}}))
      << "on the way back the wall must not stick on the cell it came from";
  EXPECT_TRUE(r.trapFollowed);
  EXPECT_TRUE(r.lookupsFollowed);
  // The piece found here is the wall itself, still holding the trap that was placed on it at (7,
  // 1).
  EXPECT_EQ(map.GetGroundUnitByMapId({8, 1})->trapList.size(), 1u);
}

// The wall needs a battle that runs and is not paused. After the pause it goes on from where it
// stood: 16 frames are half a second, taking x from 2.5 to 3.0.
TEST(WallMoveSlide, TheWallStandsStillOutsideABattleAndWhilePaused) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  GroundUnit* wall = map.GetGroundUnitByMapId({7, 1});
  b.Step(32);
  EXPECT_EQ(wall->transform().position(), Vector3(2.5f, 0.0f, -3.5f)) << "no battle runs";
  b.gm().StartGame();
  b.gm().SetIsPause(true);
  b.Step(32);
  EXPECT_EQ(wall->transform().position(), Vector3(2.5f, 0.0f, -3.5f)) << "paused";
  b.gm().SetIsPause(false);
  b.Step(16);
  EXPECT_NEAR(wall->transform().position().x, 3.0f, 1e-4f);
}

TEST(WallMoveSlide, OneStopNeverMovesAndTargetsRunBackAndForth) {
  BattleWorld b;
  engine::GameObject* go = b.world.CreateObject("Wall");
  WallMove* move = go->AddComponent<WallMove>();
  std::vector<int> order;
  // Called with an empty moveList, which has to return without choosing a stop.
  move->SetTarget();
  EXPECT_EQ(move->moveId, 0) << "no stops: nothing";
  MapClip& map = b.BuildGrid();
  for (float x : {1.0f, 2.0f, 3.0f}) move->moveList.emplace_back(map.GetGroundUnitByMapId({x, 3}));
  // Puts the walk at stop 0 heading forward, the start that the expected order is counted from.
  move->moveId = 0;
  move->isForward = true;
  for (int i = 0; i < 6; ++i) {
    move->SetTarget();
    order.push_back(move->moveId);
  }
  // The direction turns at both ends without repeating the end stop: 0, then 1, 2, back over 1 to
  // 0, and up again.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 0, 1, 2}));
  // The last target is stop 2, the piece on cell (3, 3), whose centre lies at 3 - 4.5 = -1.5 on
  // both axes.
  EXPECT_EQ(move->targetPos, Vector3(-1.5f, 0.0f, -1.5f));
}

}  // namespace
}  // namespace game::test
