// The random cell picks of the boss attacks, the trap-destroying debuff and the totems.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "battle/world/CellPicks.h"
#include "tests/battle/world/WorldTestKit.h"

namespace game::test {
namespace {

using engine::Vector2;

// Row 0: ground, ground, wall, ground without traps, ground.
// Row 1: hole, water, ground, ground, wall without traps.
constexpr std::string_view kPickMap = R"({
  "name": "Picks", "origin": [0, 0, 0],
  "rows": ["o~..%", "..#,."]
})";

// Maps, levels and the built clip depend on each other in this order: the level finds the map by
// the name Picks, and CreateMap(1) finds the level by its number. In the map text the last string
// is row 0, so "..#,." is y = 0 and "o~..%" is y = 1.
struct PickWorld : WorldKit {
  PickWorld() {
    AddMap(kPickMap);
    AddLevel(1, "Picks");
    mc->CreateMap(1);
  }
  MapClip& map() { return *mc->m_MapClip; }
  // x is the column and y the row, so At(2, 0) is the wall and At(0, 1) the hole.
  GroundUnit* At(float x, float y) { return map().GetGroundUnitByMapId({x, y}); }
  void Trap(float x, float y) { PlaceTrap(map(), {x, y}, TrapType::Ground_1, DirectionType::Forward); }
};

// A set drops repeated pointers, so equal sizes mean no piece was picked twice. An empty list
// counts as distinct.
bool Distinct(const std::vector<GroundUnit*>& v) {
  return std::set<GroundUnit*>(v.begin(), v.end()).size() == v.size();
}

TEST(CellPicksBoom, TrappedPiecesComeFirstAndFreeOnesFillUp) {
  PickWorld w;
  w.Trap(1, 0);
  // Five of the ten pieces are left: the trapped one is out, as are the no-trap ground, the hole,
  // the water and the no-trap wall.
  const std::set<GroundUnit*> free = {w.At(0, 0), w.At(2, 0), w.At(4, 0), w.At(2, 1), w.At(3, 1)};
  // The picks are random, so one good round proves little; the order must hold in all twenty.
  for (int round = 0; round < 20; ++round) {
    auto picks = CellPicks::GetBoomGroundListByNumber(w.map(), 3);
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0], w.At(1, 0));
    EXPECT_TRUE(Distinct(picks));
    EXPECT_TRUE(free.count(picks[1]) && free.count(picks[2])) << "ground and walls that take traps";
  }
}

TEST(CellPicksBoom, OneOfFiveTrappedPiecesEachWithAFifth) {
  PickWorld w;
  // With five trapped pieces and one asked for, no free piece should ever be drawn.
  for (Vector2 c : {Vector2(0, 0), Vector2(1, 0), Vector2(4, 0), Vector2(2, 1), Vector2(3, 1)}) w.Trap(c.x, c.y);
  std::map<GroundUnit*, int> hits;
  for (int i = 0; i < 2000; ++i) {
    auto picks = CellPicks::GetBoomGroundListByNumber(w.map(), 1);
    ASSERT_EQ(picks.size(), 1u);
    ASSERT_TRUE(picks[0]->HasTrap());
    ++hits[picks[0]];
  }
  // A piece that was never drawn has no entry in the map, so the loop below would miss it; the
  // count of keys catches it.
  ASSERT_EQ(hits.size(), 5u);
  // 2000 draws over five pieces give 400 each. The standard deviation is about 18, so a margin of
  // 80 rarely fails by chance.
  for (auto [piece, n] : hits) EXPECT_NEAR(n, 400, 80);
}

TEST(CellPicks, AskingForMoreThanThereIsReturnsEveryCandidateOnce) {
  struct Case {
    const char* name;
    bool fire;
    int num;
    size_t expected;
  };
  // Bombs: 1 trapped + 5 free (the hole, water and no-trap pieces never qualify). Fire: all 10.
  for (const Case c : {Case{"bombs", false, 20, 6u}, Case{"fire", true, 20, 10u}, Case{"none asked", false, 0, 0u},
                       Case{"negative", true, -3, 0u}}) {
    SCOPED_TRACE(c.name);
    PickWorld w;
    w.Trap(1, 0);
    auto picks = c.fire ? CellPicks::GetFireTrapGroundListByNumber(w.map(), c.num)
                        : CellPicks::GetBoomGroundListByNumber(w.map(), c.num);
    EXPECT_EQ(picks.size(), c.expected);
    EXPECT_TRUE(Distinct(picks));
    // Only the bomb picks promise the trapped piece first, and the case that asks for none has no
    // first element to read.
    if (!picks.empty() && !c.fire) {
      EXPECT_EQ(picks[0], w.At(1, 0));
    }
  }
}

TEST(CellPicksFire, PiecesThatTakeTrapsComeFirst) {
  PickWorld w;
  const std::set<GroundUnit*> others = {w.At(3, 0), w.At(0, 1), w.At(1, 1), w.At(4, 1)};
  // Exactly six pieces take traps, so asking for six must return those and none of the four
  // others.
  auto some = CellPicks::GetFireTrapGroundListByNumber(w.map(), 6);
  ASSERT_EQ(some.size(), 6u);
  for (GroundUnit* g : some) EXPECT_TRUE(g->isAllowAdditions);
  // Eight is two more than the trap-taking pieces, so the last two places must come from the
  // others.
  auto more = CellPicks::GetFireTrapGroundListByNumber(w.map(), 8);
  ASSERT_EQ(more.size(), 8u);
  EXPECT_TRUE(Distinct(more));
  for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(more[i]->isAllowAdditions) << "every trap-taking piece, in cell order";
  EXPECT_TRUE(others.count(more[6]) && others.count(more[7]));
}

TEST(CellPicksTotems, FreeGroundFirstAndNoneWhenTooFewCellsQualify) {
  PickWorld w;
  w.Trap(0, 0);
  // Qualify: (0, 0) trapped, (1, 0) and (4, 0) free. Not: a wall, no-trap ground, a hole, cells
  // off the grid, and ids given twice count once.
  const std::vector<Vector2> ids = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {-1, 5}, {40, 0}, {1, 0}, {0, 0}};
  EXPECT_FALSE(CellPicks::GetTotemsGroundListByNumber(w.map(), 4, ids)) << "three cells for four totems";

  auto two = CellPicks::GetTotemsGroundListByNumber(w.map(), 2, ids);
  ASSERT_TRUE(two);
  // Compared as sets, because the order of the two free cells is not fixed.
  EXPECT_EQ(std::set<GroundUnit*>(two->begin(), two->end()), (std::set<GroundUnit*>{w.At(1, 0), w.At(4, 0)}));

  auto three = CellPicks::GetTotemsGroundListByNumber(w.map(), 3, ids);
  ASSERT_TRUE(three);
  ASSERT_EQ(three->size(), 3u);
  // Three asked for and two free: the trapped cell is needed, and it comes after both free ones.
  EXPECT_EQ(three->back(), w.At(0, 0)) << "the trapped cell only tops up";
}

TEST(CellPicksTotems, AnIdListedTwiceIsOneCell) {
  PickWorld w;
  const std::vector<Vector2> ids = {{0, 0}, {0, 0}, {1, 0}, {1, 0}};
  // Four ids name only two cells, so three totems do not fit, while two do.
  EXPECT_FALSE(CellPicks::GetTotemsGroundListByNumber(w.map(), 3, ids));
  auto two = CellPicks::GetTotemsGroundListByNumber(w.map(), 2, ids);
  ASSERT_TRUE(two);
  EXPECT_TRUE(Distinct(*two));
}

}  // namespace
}  // namespace game::test
