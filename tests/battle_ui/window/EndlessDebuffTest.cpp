// The endless debuffs the battle panel carries out on the shipped content: the random card
// choice, the forbidden cards, the gold cut at a wave start and the destroyed trap.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/cards/UITrapCheckedItem.h"
#include "battle_ui/cards/UITrapDebuffEffect.h"
#include "battle_ui/cards/UITrapSelectItem.h"
#include "core/config/DeBuffConfig.h"
#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/LevelDataMgr.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "tests/support/BattleWorld.h"

namespace game {
namespace {

using test::BattleSetup;
using test::BattleWorld;

// Debuff rows of the shipped table, one per kind used here.
constexpr int kLuckyDip = 14;   // RandomSelectCard
constexpr int kLostCard = 15;   // RandomHideOneCard
constexpr int kTaxDay = 18;     // ClearMoneyOnWaveStart
constexpr int kSabotage = 19;   // DeatroyOneTrap
// The same kind as kSabotage, but its shipped row destroys a trap every wave instead of by chance.
constexpr int kDemolition = 20; // DeatroyOneTrap

// Puts chosen debuffs into the endless record and then calls the pool's debuff methods directly,
// so no test has to play through real waves.
class EndlessDebuffTest : public ::testing::Test {
 protected:
  // The endless record holds these rows of the shipped debuff table, each with the value given.
  void Debuffs(std::initializer_list<std::pair<int, int>> rows) {
    // Works on a copy of the shipped table: only the values of the listed rows change, and the
    // rest keep their shipped numbers.
    auto table = std::make_shared<DeBuffConfig>();
    table->_list = b.world.Get<DataTables>().deBuffConfig()._list;
    std::string ids;
    for (auto [id, value] : rows) {
      for (DeBuffInfo& r : table->_list)
        if (r.index == id) r.value = value;
      // Joins the ids with commas, with none before the first: rows 18 and 19 give "18,19".
      ids += (ids.empty() ? "" : ",") + std::to_string(id);
    }
    // Both holders receive the same table, so a lookup through either one sees the changed values.
    b.world.Get<DataTables>().SetDeBuffConfig(table);
    b.config->_deBuffConfig = table;
    b.world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "1,6/" + ids);
    // Built again after the setting is written, so that the new record takes effect. This also
    // works in the middle of a battle, which the gold test uses for each of its cases.
    b.world.Set(std::make_unique<LevelDataMgr>(b.world));
  }
  // The endless record holds these rows of the shipped debuff table with their own values.
  void ShippedDebuffs(std::initializer_list<int> ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    b.world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "1,6/" + text);
    b.world.Set(std::make_unique<LevelDataMgr>(b.world));
  }
  // The id must exist in the table, because the result of the lookup is dereferenced without a
  // check.
  const DeBuffInfo& Row(int id) { return *b.world.Get<DataTables>().deBuffConfig().GetInfo(id); }
  // Tries the free floor cells in order and returns the first that accepts the trap, or null if
  // none does. Callers raise the gold beforehand so that the price cannot stand in the way.
  GroundUnit* PlaceGroundThorn() {
    MapClip* map = MapControl::Instance(b.world)->m_MapClip.Get();
    for (const auto& ref : map->floorList)
      if (ref && !ref->HasTrap() &&
          TrapSpawner::Instance(b.world)->PlaceTrap(10101, ref.Get(), DirectionType::Forward))
        return ref.Get();
    return nullptr;
  }
  // Records levels 1 to the given number in ascending order. The tests that need an open card
  // choice call it before preparing level 4.
  void Pass(int passed) {
    LevelDataMgr& levels = b.world.Get<LevelDataMgr>();
    for (int l = 1; l <= passed; ++l) {
      levels.SelectLevel(l, true);
      levels.AddLevel(1);
    }
  }
  void Own(std::initializer_list<int> ids) {
    for (int id : ids) b.world.Get<CardDataMgr>().UnlockCard(id);
  }
  // Level 1 ends its card choice by itself with the saved selection; the battle then runs as an
  // endless one.
  void StartEndless(const std::vector<int>& carried) {
    // The selection is saved before Prepare because level 1 takes it over without asking. The
    // endless flag is set after Prepare but before the start button, since the start itself
    // already applies the endless debuffs.
    b.world.Get<CardDataMgr>().SetSelectCardList(carried);
    ASSERT_EQ(b.Prepare(1), "");
    ASSERT_EQ(*pool().usedTrapIdList, carried);
    b.sc->IsEndlessLevel = true;
    pool().Btn_OnStartGame();
  }
  TrapPoolSelectCtrl& pool() { return *TrapPoolSelectCtrl::Instance(b.world); }
  // The slot index must lie within the checked list, and it counts empty slots too.
  UITrapDebuffEffect& marks(size_t slot) { return *pool().checkedTrapList[slot].Get()->debuffEffectC.Get(); }
  // One flag per slot in slot order, empty slots included, so two results can be compared as a
  // whole.
  std::vector<bool> forbidden() {
    std::vector<bool> out;
    for (size_t i = 0; i < pool().checkedTrapList.size(); ++i) out.push_back(marks(i).isForbidden);
    return out;
  }

  BattleWorld b{BattleSetup::Shipped()};
};

TEST_F(EndlessDebuffTest, TheRandomChoiceCarriesTwoNormalCardsFirstAndLocksThePicks) {
  // Four normal-function cards (10101, 10102, 10001, 10204) and four consumables.
  Own({10001, 10204, 10103, 10201, 10202, 10303});
  Debuffs({{kLuckyDip, 5}});
  Pass(5);
  ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, 4), "");
  // The flag has to be set before the choice opens, because the random draw is already done by the
  // time IsChoosing() turns true.
  b.sc->IsEndlessLevel = true;
  ASSERT_TRUE(b.StepUntil([&] { return pool().IsChoosing(); }, 3.0));

  // A copy, not a reference: the tap further down is compared with the list as it was drawn.
  const std::vector<int> carried = *pool().usedTrapIdList;
  ASSERT_EQ(carried.size(), 5u);
  // A set drops repeated values, so five entries remain only if all five cards differ.
  EXPECT_EQ(std::set<int>(carried.begin(), carried.end()).size(), 5u) << "no card twice";
  const TrapConfig& traps = *b.config->_trapConfig;
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(traps.GetInfo(carried[i], 1)->functionType, TrapFunctionType::Normal) << carried[i];
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(marks(i).isConstant) << "slot " << i;
  for (const auto& ref : pool().poolItemList) {
    const UITrapSelectItem* item = ref.Get();
    const bool picked = std::find(carried.begin(), carried.end(), item->trapId) != carried.end();
    // Compared in both directions: every picked card in the pool is locked, and every other one
    // stays free.
    EXPECT_EQ(item->isConstant, picked) << item->trapId;
  }
  EXPECT_TRUE(b.ui().IsShowByTip(UITipId::BlackMaskTip));

  // Locked cards refuse taps until the choice ends.
  pool().checkedTrapList[0].Get()->Btn_OnCheckedClick();
  EXPECT_EQ(*pool().usedTrapIdList, carried);
  // The condition never comes true, so StepUntil simply lets the whole time pass. The tests below
  // wait in the same way.
  b.StepUntil([] { return false; }, 1.9);
  EXPECT_FALSE(b.ui().IsShowByTip(UITipId::BlackMaskTip)) << "the mask shows for 1.8 s";
  pool().FinishSelect();
  EXPECT_FALSE(marks(0).isConstant) << "the end of the choice unlocks the slots";
}

// The same debuff and level as above but without the endless flag: the saved selection stays,
// nothing is locked and no mask appears.
TEST_F(EndlessDebuffTest, TheRandomChoiceNeedsAnEndlessBattle) {
  Own({10001, 10204});
  Debuffs({{kLuckyDip, 5}});
  Pass(5);
  b.world.Get<CardDataMgr>().SetSelectCardList({10101, 10102});
  ASSERT_EQ(BattlePreparation::PrepareNormalLevel(b.world, 4), "");
  ASSERT_TRUE(b.StepUntil([&] { return pool().IsChoosing(); }, 3.0));
  EXPECT_EQ(*pool().usedTrapIdList, (std::vector<int>{10101, 10102}));
  EXPECT_FALSE(marks(0).isConstant);
  EXPECT_FALSE(b.ui().IsShowByTip(UITipId::BlackMaskTip));
}

TEST_F(EndlessDebuffTest, ForbiddenCardsAreDrawnAmongTheCarriedOnesAndRedrawnEachTime) {
  Own({10001});
  Debuffs({{kLostCard, 2}});
  StartEndless({10101, 10102, 10001});
  std::set<std::vector<bool>> seen;
  for (int round = 0; round < 30; ++round) {
    // Round 0 looks at the draw made by the battle's start; the later rounds draw again.
    if (round > 0) pool().RandomHideOneCard();
    const std::vector<bool> f = forbidden();
    EXPECT_EQ(std::count(f.begin(), f.begin() + 3, true), 2) << "two of the three carried cards";
    // With two forbidden out of three carried, the draw is limited to filled slots. The next test
    // covers the other case.
    EXPECT_FALSE(f[3] || f[4]) << "empty slots stay free while fewer are forbidden than carried";
    seen.insert(f);
  }
  // Two of three cards can be chosen in three ways, so thirty equal draws in a row are practically
  // impossible.
  EXPECT_GT(seen.size(), 1u) << "the forbidden cards change";
}

TEST_F(EndlessDebuffTest, AValueOfAtLeastTheCarriedCountForbidsEverySlot) {
  Debuffs({{kLostCard, 5}});
  StartEndless({10101, 10102});
  // Five is at least the two carried cards, so all five slots are forbidden, the three empty ones
  // included.
  EXPECT_EQ(forbidden(), std::vector<bool>(5, true));
}

// The gold that remains is rounded, not the loss. 30% off 125 leaves 87.5, which becomes 88; 50%
// off 125 leaves 62.5, which becomes 62; 50% off 127 leaves 63.5, which becomes 64. A cut of 250%
// stops at 0.
TEST_F(EndlessDebuffTest, TheGoldCutRoundsHalvesToEvenAndReportsTheLoss) {
  struct Case {
    int percent, gold, after;
  };
  StartEndless({10101, 10102});
  // Two debuffs of the kind add up (250); more than all of the gold is never taken.
  for (const Case& c : {Case{30, 125, 88}, Case{50, 125, 62}, Case{50, 127, 64}, Case{100, 90, 0},
                        Case{250, 90, 0}}) {
    SCOPED_TRACE(c.percent);
    // The record changes while the battle runs, so the pool must look the percentage up at each
    // call instead of keeping it from the start.
    Debuffs({{kTaxDay, c.percent}});
    b.sc->CurLevelGold = c.gold;
    // Starting at -1 keeps "no report" apart from a reported loss of 0.
    int changed = 0, reported = -1;
    auto gold = b.sc->OnCurLevelGoldChangeAction.Add([&](int) { ++changed; });
    auto cut = b.world.Get<DebuffInsideCtrl>().OnCutLevelGoldDebuffAction.Add([&](int lost) { reported = lost; });
    pool().ClearMoneyOnWaveStart();
    // The listeners hold references to variables of this loop pass, so they must be gone before it
    // ends.
    b.sc->OnCurLevelGoldChangeAction.Remove(gold);
    b.world.Get<DebuffInsideCtrl>().OnCutLevelGoldDebuffAction.Remove(cut);
    EXPECT_EQ(b.sc->CurLevelGold, c.after);
    // The report is the actual difference: 125 down to 88 reports 37.
    EXPECT_EQ(reported, c.gold - c.after);
    EXPECT_EQ(changed, 0) << "written directly, without the gold-changed event";
  }
  b.sc->IsEndlessLevel = false;
  b.sc->CurLevelGold = 125;
  pool().ClearMoneyOnWaveStart();
  EXPECT_EQ(b.sc->CurLevelGold, 125) << "only in endless battles";
}

TEST_F(EndlessDebuffTest, ACertainSabotageRemovesAPlacedTrapASecondLater) {
  Debuffs({{kSabotage, 100}});
  StartEndless({10101, 10102});
  MapClip* map = b.spawner() ? MapControl::Instance(b.world)->m_MapClip.Get() : nullptr;
  ASSERT_TRUE(map);
  // Nothing placed yet (the start's own roll hit an empty cell): a further roll removes nothing.
  pool().DeatroyOneTrap();
  // Waits past the one second delay, so that no removal left over from this roll can hit the trap
  // placed next.
  b.StepUntil([] { return false; }, 1.1);

  b.sc->CurLevelGold = 10000;
  TrapBox* placed = nullptr;
  GroundUnit* cell = nullptr;
  for (const auto& ref : map->floorList) {
    if (!ref || ref->HasTrap()) continue;
    placed = TrapSpawner::Instance(b.world)->PlaceTrap(10101, ref.Get(), DirectionType::Forward);
    if (placed) {
      cell = ref.Get();
      break;
    }
  }
  ASSERT_TRUE(placed) << "a floor cell takes a ground thorn";
  ASSERT_TRUE(cell->HasTrap());
  pool().DeatroyOneTrap();
  // 0.9 s is just before the removal is due; the further 0.2 s brings the total to 1.1 s, just
  // after it.
  b.StepUntil([] { return false; }, 0.9);
  EXPECT_TRUE(cell->HasTrap()) << "the trap goes after 1 s";
  b.StepUntil([] { return false; }, 0.2);
  EXPECT_FALSE(cell->HasTrap());
}

// One trap has to survive two rolls: a chance of 0 in an endless battle, then a chance of 100 with
// the endless flag off.
TEST_F(EndlessDebuffTest, NoSabotageWithoutItsDebuffOrOutsideEndlessBattles) {
  Debuffs({{kSabotage, 0}});
  StartEndless({10101, 10102});
  MapClip* map = MapControl::Instance(b.world)->m_MapClip.Get();
  b.sc->CurLevelGold = 10000;
  GroundUnit* cell = nullptr;
  for (const auto& ref : map->floorList)
    if (ref && !ref->HasTrap() && TrapSpawner::Instance(b.world)->PlaceTrap(10101, ref.Get(), DirectionType::Forward)) {
      cell = ref.Get();
      break;
    }
  ASSERT_TRUE(cell);
  pool().DeatroyOneTrap();
  Debuffs({{kSabotage, 100}});
  b.sc->IsEndlessLevel = false;
  pool().DeatroyOneTrap();
  // Longer than the one second delay, so a removal started by either roll would have shown by now.
  b.StepUntil([] { return false; }, 1.5);
  EXPECT_TRUE(cell->HasTrap());
}

// The shipped rows do what their texts promise: Tax Day takes half of the gold at every wave
// start, Demolition destroys a placed trap every wave, Sabotage does so at the chance it names.
TEST_F(EndlessDebuffTest, TheShippedGoldAndTrapLossesMatchTheirTexts) {
  // The wording is compared exactly, so a change of the text fails here and calls for a look at
  // the numbers behind it.
  EXPECT_EQ(Row(kTaxDay).destribe, "Half of the unspent gold is lost when each wave starts.");
  EXPECT_EQ(Row(kDemolition).destribe, "One placed trap is destroyed every wave.");
  // The chance in the text must equal the row's value, whatever that is, so both have to be
  // changed together.
  EXPECT_NE(Row(kSabotage).destribe.find(std::to_string(Row(kSabotage).value) + "% chance"),
            std::string::npos)
      << Row(kSabotage).destribe;

  ShippedDebuffs({kTaxDay, kDemolition});
  StartEndless({10101, 10102});
  b.StepUntil([] { return false; }, 1.1);  // the start's own roll (nothing placed yet)
  // Two passes show that the losses repeat with each wave instead of happening once.
  for (int wave = 0; wave < 2; ++wave) {
    SCOPED_TRACE(wave);
    b.sc->CurLevelGold = 400;
    pool().ClearMoneyOnWaveStart();
    EXPECT_EQ(b.sc->CurLevelGold, 200);
    // Filled up again after the cut so that the trap can be paid for.
    b.sc->CurLevelGold = 10000;
    GroundUnit* cell = PlaceGroundThorn();
    ASSERT_TRUE(cell);
    // The trap of the previous pass is gone, so the new one is the only possible target and its
    // cell can be checked directly.
    pool().DeatroyOneTrap();
    b.StepUntil([] { return false; }, 1.1);
    EXPECT_FALSE(cell->HasTrap()) << "every wave";
  }
}

}  // namespace
}  // namespace game
