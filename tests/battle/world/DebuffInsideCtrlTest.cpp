// The endless debuff hints: each moment of the battle shows a card for each of its debuff kinds
// in force, in its own order, and nothing outside endless battles.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/DebuffInsideCtrl.h"
#include "tests/battle/world/WorldTestKit.h"

namespace game::test {
namespace {

using Kind = DeBuffEnum;

// One debuff row per kind, id = kind + 1000, rolled in table order.
struct HintWorld : WorldKit {
  // The defaults put all twelve kinds in force with the value 5, so a test that sees only some
  // cards also proves that the moment left the other kinds out.
  explicit HintWorld(bool endless, int value = 5) {
    std::vector<std::tuple<int, DeBuffEnum, int>> rows;
    std::vector<int> ids;
    for (int k : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 206, 207}) {
      rows.emplace_back(k + 1000, static_cast<Kind>(k), value);
      ids.push_back(k + 1000);
    }
    RollDebuffs(rows, ids);
    AddOverlay();
    sc->IsEndlessLevel = endless;
  }
  DebuffInsideCtrl& hints() { return world.Get<DebuffInsideCtrl>(); }
};

// The call is a pointer to a member function, so one loop can run every hint method. The kinds are
// listed in the order in which their cards must appear.
struct Moment {
  const char* name;
  int (DebuffInsideCtrl::*call)();
  std::vector<int> kinds;
};

// The table is built on the first call and shared by the tests that loop over it.
const std::vector<Moment>& Moments() {
  static const std::vector<Moment> m = {
      {"select trap", &DebuffInsideCtrl::Hint_SelectTrap, {202}},
      {"after playing buff", &DebuffInsideCtrl::Hint_AfterPlayingBuff, {101, 102, 103, 104, 105, 201, 204}},
      {"first start", &DebuffInsideCtrl::Hint_FirstStartGame, {203, 205}},
      {"wave select", &DebuffInsideCtrl::Hint_WaveSelect, {207}},
      {"wave get ready", &DebuffInsideCtrl::Hint_WaveGetReadly, {203}},
      {"wave start", &DebuffInsideCtrl::Hint_WaveStart, {205}},
      {"destroy trap", &DebuffInsideCtrl::Hint_DestroyTrap, {206}},
  };
  return m;
}

TEST(DebuffInsideCtrlHints, EachMomentShowsItsKindsInOrder) {
  for (const Moment& m : Moments()) {
    SCOPED_TRACE(m.name);
    // A fresh world for each moment keeps the cards of the last one out of the list.
    HintWorld w(true);
    std::vector<int> want;
    // Cards are compared by row id: the first start expects kinds 203 and 205, so ids 1203 and
    // 1205.
    for (int k : m.kinds) want.push_back(k + 1000);
    // The method returns how many cards it showed, and it has to run before the cards are read.
    EXPECT_EQ((w.hints().*m.call)(), static_cast<int>(want.size()));
    EXPECT_EQ(w.DebuffCards(), want);
  }
}

TEST(DebuffInsideCtrlHints, NormalAndSpecialBattlesShowNothing) {
  for (bool special : {false, true}) {
    HintWorld w(false);
    w.sc->IsSpecialLevel = special;
    // All seven moments run in the same world, so one card from any of them would fail the check
    // after the loop.
    for (const Moment& m : Moments()) EXPECT_EQ((w.hints().*m.call)(), 0) << m.name;
    EXPECT_TRUE(w.DebuffCards().empty());
  }
}

TEST(DebuffInsideCtrlHints, OnlyKindsWhoseRolledValueIsAboveZero) {
  WorldKit w;
  // Values 50 and 1 count; 0 and -5 do not. WallCDDown is rolled twice, with 3 and -3, and gets no
  // card although one of its rows is above zero.
  w.RollDebuffs({{1, Kind::LimitMoney, 50}, {2, Kind::HpLimit, 1}, {3, Kind::TrapNumLimit, 0},
                 {4, Kind::GroundCDDown, -5}, {5, Kind::WallCDDown, 3}, {6, Kind::WallCDDown, -3}},
                {1, 2, 3, 4, 5, 6});
  w.AddOverlay();
  w.sc->IsEndlessLevel = true;
  EXPECT_EQ(w.world.Get<DebuffInsideCtrl>().Hint_AfterPlayingBuff(), 2);
  // LimitMoney was rolled first, so the card order comes from the moment and not from the roll.
  EXPECT_EQ(w.DebuffCards(), (std::vector<int>{2, 1})) << "HpLimit first, then LimitMoney";
}

TEST(DebuffInsideCtrlHints, WithoutAnOverlayNothingIsShown) {
  WorldKit w;
  w.RollDebuffs({{2, Kind::HpLimit, 1}}, {2});
  // The battle is endless and HpLimit is above zero, so the absent overlay alone accounts for the
  // 0.
  w.sc->IsEndlessLevel = true;
  EXPECT_EQ(w.world.Get<DebuffInsideCtrl>().Hint_AfterPlayingBuff(), 0);
}

}  // namespace
}  // namespace game::test
