// The placement rules of the map cells: which trap may stand where, in how many facings, the
// extension of long traps, and deleting traps from a cell.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/BattleWorld.h"

namespace game::test {
namespace {

using engine::Vector2;

// A trap registered before the probe is tried. PlaceTrap expects it to fit, so a case must list
// its traps in an order in which each one can be placed.
struct Standing {
  Vector2 cell;
  TrapType type;
  DirectionType dir;
  int range;
};

// One probe trap against one piece. fits depends on dir, facings does not: it counts how many of
// the four directions would fit. A wall implant on (5, 5) facing forward meets the wall at (5, 6)
// and does not fit, yet facings is 2, because left and right are open.
struct PlacementCase {
  const char* name;
  std::vector<Standing> before;  // traps already on the map
  Vector2 cell;
  TrapType type;
  DirectionType dir;
  // A range of 3 covers one cell on either side of the centre. With a trap on (3, 3) facing right,
  // (2, 3) is covered, so a second one on (1, 3) fails to the left and right but fits forward and
  // back, which gives 2 facings.
  int range;
  bool fits;     // CompareTrap
  int facings;   // CompareTrapNumber
};

// Grid map: (2, 7) free ground with four ground neighbours; (5, 5) a wall with walls in front
// and behind and ground left and right; (0, 5) ground without traps; row 9 is the top row.
const std::vector<PlacementCase> kCases = {
    {"floor trap on free ground", {}, {2, 7}, TrapType::Ground_1, DirectionType::Forward, 1, true, 4},
    {"second floor-1 trap on the piece", {{{2, 7}, TrapType::Ground_1, DirectionType::Left, 1}}, {2, 7},
     TrapType::Ground_1, DirectionType::Forward, 1, false, 0},
    {"sky trap beside a floor-1 trap", {{{2, 7}, TrapType::Ground_1, DirectionType::Left, 1}}, {2, 7},
     TrapType::Sky, DirectionType::Forward, 1, true, 4},
    {"floor-2 beside a floor-1 trap", {{{2, 7}, TrapType::Ground_1, DirectionType::Left, 1}}, {2, 7},
     TrapType::Ground_2, DirectionType::Right, 1, true, 4},
    {"wall implant with two open faces", {}, {5, 5}, TrapType::Wall_Implant, DirectionType::Right, 1, true, 2},
    {"wall implant facing a wall", {}, {5, 5}, TrapType::Wall_Implant, DirectionType::Forward, 1, false, 2},
    {"wall implant on a taken face", {{{5, 5}, TrapType::Wall_Implant, DirectionType::Right, 1}}, {5, 5},
     TrapType::Wall_Implant, DirectionType::Right, 1, false, 1},
    {"wall implant on the other face", {{{5, 5}, TrapType::Wall_Implant, DirectionType::Right, 1}}, {5, 5},
     TrapType::Wall_Implant, DirectionType::Left, 1, true, 1},
    {"wall replace over an implant", {{{5, 5}, TrapType::Wall_Implant, DirectionType::Right, 1}}, {5, 5},
     TrapType::Wall_Replace, DirectionType::Left, 1, false, 0},
    {"wall replace over an implant, other facing", {{{5, 5}, TrapType::Wall_Implant, DirectionType::Right, 1}},
     {5, 5}, TrapType::Wall_Replace, DirectionType::Right, 1, false, 0},
    {"implant beside a wall replace", {{{5, 5}, TrapType::Wall_Replace, DirectionType::Right, 1}}, {5, 5},
     TrapType::Wall_Implant, DirectionType::Left, 1, false, 0},
    {"range 3 with free neighbours", {}, {3, 3}, TrapType::Ground_1, DirectionType::Right, 3, true, 4},
    {"centre on a covered piece", {{{3, 3}, TrapType::Ground_1, DirectionType::Right, 3}}, {2, 3},
     TrapType::Ground_1, DirectionType::Right, 1, false, 0},
    {"other type on a covered piece", {{{3, 3}, TrapType::Ground_1, DirectionType::Right, 3}}, {2, 3},
     TrapType::Ground_2, DirectionType::Right, 1, true, 4},
    {"range 3 whose neighbour is covered", {{{3, 3}, TrapType::Ground_1, DirectionType::Right, 3}}, {1, 3},
     TrapType::Ground_1, DirectionType::Right, 3, false, 2},
    {"range 2 facing off the top row", {}, {2, 9}, TrapType::Ground_1, DirectionType::Forward, 2, false, 3},
    {"range 2 facing a wall", {}, {4, 2}, TrapType::Ground_1, DirectionType::Right, 2, false, 3},
    {"a piece that takes no traps", {}, {0, 5}, TrapType::Ground_1, DirectionType::Right, 1, false, 0},
    {"wall trap on ground", {}, {2, 7}, TrapType::Wall_Implant, DirectionType::Right, 1, false, 0},
    {"floor trap on a wall", {}, {5, 5}, TrapType::Ground_1, DirectionType::Right, 1, false, 0},
};

TEST(Placement, CasesOfTheRules) {
  for (const PlacementCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, since the last check may leave the probe registered on the map.
    BattleWorld b;
    MapClip& map = b.BuildGrid();
    for (const Standing& s : c.before) b.PlaceTrap(map, s.cell, s.type, s.dir, s.range);
    GroundUnit* piece = map.GetGroundUnitByMapId(c.cell);
    ASSERT_TRUE(piece);
    TrapBox* probe = b.MakeTrap(c.type, c.dir, c.range);
    EXPECT_EQ(piece->CompareTrap(*probe), c.fits);
    EXPECT_EQ(piece->CompareTrapNumber(*probe), c.facings);
    // This has to come last: a successful AddTrap occupies the piece, and both comparisons above
    // would then see the probe as a trap in its own way.
    EXPECT_EQ(piece->AddTrap(probe), c.fits) << "AddTrap follows CompareTrap";
  }
}

// A range 3 trap facing right lies along the row, so it marks (2, 3) and (4, 3) and leaves (3, 4)
// in front of it alone. SpendTrap on the centre piece must clear both marks, or those cells would
// stay blocked by a trap that is gone.
TEST(Placement, ALongTrapMarksAndReleasesItsExtension) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  TrapBox* t = b.PlaceTrap(map, {3, 3}, TrapType::Ground_1, DirectionType::Right, 3);
  GroundUnit* left = map.GetGroundUnitByMapId({2, 3});
  GroundUnit* right = map.GetGroundUnitByMapId({4, 3});
  ASSERT_EQ(left->trapOccupyList.size(), 1u);
  EXPECT_EQ(left->trapOccupyList[0].Get(), t);
  EXPECT_EQ(right->trapOccupyList.size(), 1u);
  EXPECT_TRUE(map.GetGroundUnitByMapId({3, 4})->trapOccupyList.empty());
  map.GetGroundUnitByMapId({3, 3})->SpendTrap(t);
  EXPECT_TRUE(left->trapOccupyList.empty());
  EXPECT_TRUE(right->trapOccupyList.empty());
}

TEST(Placement, ARangeTwoTrapCoversTheCellItFaces) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  // With range 2 the extension goes only towards the facing: back from (2, 7) is (2, 6).
  TrapBox* t = b.PlaceTrap(map, {2, 7}, TrapType::Ground_2, DirectionType::Back, 2);
  ASSERT_EQ(map.GetGroundUnitByMapId({2, 6})->trapOccupyList.size(), 1u);
  EXPECT_EQ(map.GetGroundUnitByMapId({2, 6})->trapOccupyList[0].Get(), t);
}

TEST(Placement, SelectTrapDeleteTakesTheHighestTypeOnGround) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  TrapBox* low = b.PlaceTrap(map, {2, 7}, TrapType::Ground_1, DirectionType::Left);
  b.PlaceTrap(map, {2, 7}, TrapType::Sky, DirectionType::Left);
  int changes = 0;
  // Added once both traps stand, so the count is that of the delete alone.
  b.traps->OnTrapChangeAction.Add([&] { ++changes; });
  GroundUnit* piece = map.GetGroundUnitByMapId({2, 7});
  // Of the two traps the Sky one goes, though it was placed second and the floor trap is first in
  // the list. The spawner's own list must shrink with the piece's.
  piece->SelectTrapDelete();
  ASSERT_EQ(piece->trapList.size(), 1u);
  EXPECT_EQ(piece->trapList[0].Get(), low);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.traps->trapItemList.size(), 1u);
}

TEST(Placement, TrapDeleteAllRemovesStandingAndCoveringTraps) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  b.PlaceTrap(map, {2, 7}, TrapType::Ground_1, DirectionType::Left);
  b.PlaceTrap(map, {2, 7}, TrapType::Ground_2, DirectionType::Left);
  // This trap stands on (2, 6) and reaches (2, 7) only by its extension, so deleting from (2, 7)
  // has to find it through trapOccupyList and also clear the piece it stands on.
  TrapBox* cover = b.PlaceTrap(map, {2, 6}, TrapType::Sky, DirectionType::Forward, 2);  // reaches (2, 7)
  // The Ref turns empty when the trap is destroyed, whereas the plain pointer would dangle and
  // must not be used after the delete.
  engine::Ref<TrapBox> coverRef(cover);
  int raised = 0;
  map.OnReplaceWallTweenAction.Add([&](Vector2 id) {
    EXPECT_EQ(id, Vector2(-1, -1));
    ++raised;
  });
  GroundUnit* piece = map.GetGroundUnitByMapId({2, 7});
  piece->TrapDeleteAll();
  EXPECT_TRUE(piece->trapList.empty());
  EXPECT_TRUE(piece->trapOccupyList.empty());
  EXPECT_FALSE(coverRef) << "the covering trap goes too";
  EXPECT_TRUE(map.GetGroundUnitByMapId({2, 6})->trapList.empty());
  // One call for each removed trap, two standing and one covering. The id (-1, -1) matches no
  // cell, so no wall is left sunk.
  EXPECT_EQ(raised, 3);
  EXPECT_TRUE(b.traps->trapItemList.empty());
}

TEST(Placement, TappingAPieceClosesThePanelOnlyWhenNoTrapStandsOnIt) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  b.PlaceTrap(map, {2, 7}, TrapType::Ground_1, DirectionType::Left);
  TrapBox* edited = b.MakeTrap(TrapType::Ground_1, DirectionType::Left);
  engine::Ref<TrapBox> editedRef(edited);
  b.traps->tempTrap = edited;
  // Set by hand to a value other than 1, so that a reset of the time scale shows.
  b.gm().SetTimeScale(0.1f);
  // The occupied piece is tapped first, because tapping the free one destroys the edited trap and
  // nothing would be left to check.
  map.GetGroundUnitByMapId({2, 7})->OnTouch();
  EXPECT_TRUE(editedRef);
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 0.1f);
  map.GetGroundUnitByMapId({3, 7})->OnTouch();
  EXPECT_FALSE(editedRef) << "an unbought edited trap is dropped";
  EXPECT_FLOAT_EQ(b.gm().TimeScale(), 1.0f);
}

TEST(Placement, AFreeWallSinksUnderAWallReplacingDragAndTheOthersRise) {
  BattleWorld b;
  MapClip& map = b.BuildGrid();
  GroundUnit* a = map.GetGroundUnitByMapId({5, 5});
  GroundUnit* other = map.GetGroundUnitByMapId({5, 2});
  // The id names the wall that is to sink; walls with another id go to, or stay at, their normal
  // height of 1.
  map.OnReplaceWallTweenAction.Raise({5, 5});
  b.gm().SetTimeScale(0.0f);  // the tween runs on real time
  // 16 frames are half a second of real time, and the tween has to be finished by then for the
  // exact heights below to hold.
  for (int i = 0; i < 16; ++i) b.world.Step(kDt);
  EXPECT_FLOAT_EQ(a->wallTrans->transform().localPosition().y, a->downF);
  EXPECT_FLOAT_EQ(other->wallTrans->transform().localPosition().y, 1.0f);
  // No wall has this id, so the sunk one counts among the others and comes back up.
  map.OnReplaceWallTweenAction.Raise({-1, -1});
  for (int i = 0; i < 16; ++i) b.world.Step(kDt);
  EXPECT_FLOAT_EQ(a->wallTrans->transform().localPosition().y, 1.0f);
}

}  // namespace
}  // namespace game::test
