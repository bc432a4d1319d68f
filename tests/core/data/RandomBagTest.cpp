// The random draws with a seeded source: the shuffle bags of day-task grades and skill qualities,
// the endless debuff rolls, and the card draws of the shop and the chests.
#include <map>
#include <set>

#include "core/data/DataText.h"
#include "platform/StatisticsControl.h"

#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

// What is drawn depends on the seed, so most checks here use what holds for any order: totals of a
// whole bag, sets of possible values, or shares with a tolerance.
class RandomBagTest : public DataTest {};

TEST_F(RandomBagTest, DayTaskBagRefillsFourHundredGradesAndDealsThemAll) {
  world->Get<LevelDataMgr>().OpenAllLevel();  // level 10 passed: grade 5 stays 5
  auto& tasks = world->Get<TaskDataMgr>();
  std::map<int, int> counts;
  // The first draw finds no bag, fills one with 400 grades and takes one out, which leaves 399.
  counts[tasks.GetRandomDayTaskQualityId(true)]++;
  EXPECT_EQ(tasks.qualityBag().size(), 399u);
  // The store holds what is left after the draw. A restart therefore goes on with the same bag,
  // and reopening the game cannot bring back grades already dealt.
  EXPECT_EQ(DataText::ParseIntList(Text("Key_Wickmere_DayTaskIdListData"), ',', "").size(), 399u);
  Restart();  // the bag carries over
  auto& again = world->Get<TaskDataMgr>();
  for (int i = 1; i < 400; ++i) counts[again.GetRandomDayTaskQualityId(true)]++;
  // Grades 1 to 5 and 6 to 10 are dealt alike: 100 + 75 + 20 + 4 + 1 = 200 for each half, 400
  // together. The draw made before the restart is part of the count.
  EXPECT_EQ(counts, (std::map<int, int>{{1, 100}, {2, 75}, {3, 20}, {4, 4}, {5, 1},
                                         {6, 100}, {7, 75}, {8, 20}, {9, 4}, {10, 1}}));
  EXPECT_TRUE(again.qualityBag().empty());
  again.GetRandomDayTaskQualityId(true);
  EXPECT_EQ(again.qualityBag().size(), 399u);
}

TEST_F(RandomBagTest, DayTaskGradeFiveNeedsLevelTenAndTheVideoRerollSkipsTheBag) {
  store.SetString("Key_Wickmere_DayTaskIdListData", "5,5,10,");
  Restart();
  auto& tasks = world->Get<TaskDataMgr>();
  // The 5 leaves the bag although 4 is handed out. Only the answer is lowered, which is why one 5
  // and the 10 are still there at the end.
  EXPECT_EQ(tasks.GetRandomDayTaskQualityId(true), 4);  // a gold star-5 before level 10: star 4
  for (int i = 0; i < 20; ++i) {
    int g = tasks.GetRandomDayTaskQualityId(false);
    EXPECT_TRUE(g == 8 || g == 3) << g;
  }
  EXPECT_EQ(tasks.qualityBag().size(), 2u);
  world->Get<LevelDataMgr>().OpenAllLevel();
  // A multiset, because the order in which the last two grades come out is not fixed, while their
  // number is.
  std::multiset<int> rest = {tasks.GetRandomDayTaskQualityId(true),
                             tasks.GetRandomDayTaskQualityId(true)};
  EXPECT_EQ(rest, (std::multiset<int>{5, 10}));
}

TEST_F(RandomBagTest, DayTaskPaysByTheRowAndTheFurthestPassedLevel) {
  // Gold base 25: with level 5 (revise 1.5) the furthest passed, 37.5 rounds to 38, cut to 30.
  auto& levels = world->Get<LevelDataMgr>();
  for (int i = 0; i < 5; ++i) levels.AddLevel(900);  // 1..5 passed, 6 current
  // One gold grade and one diamond grade. Which slot gets which depends on the draw, so the
  // amounts are collected by taskId / 100, where 1 is gold and 2 is diamonds.
  store.SetString("Key_Wickmere_DayTaskIdListData", "1,6,");
  Restart();
  auto& tasks = world->Get<TaskDataMgr>();
  ASSERT_EQ(world->Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1), 5);
  std::map<int, int> paid;
  for (int slot : {1, 2}) {
    const auto* d = tasks.RefreshDayTask(slot, clock.Now(), true);
    ASSERT_NE(d, nullptr);
    paid[d->taskId / 100] = d->awardNum;
  }
  EXPECT_EQ(paid, (std::map<int, int>{{1, 30}, {2, 5}}));  // diamonds: the row's amount
  // The first record of a run carries number 2, so two draws end at 3.
  EXPECT_EQ(StatisticsControl::Instance(*world).statisticsId(), 3);  // one record per draw
}

TEST_F(RandomBagTest, SkillBagDealsTwelveGreenThreeBlueOnePurple) {
  auto& skills = world->Get<TrapSkillDataMgr>();
  std::map<TrapSkillQuality, int> counts;
  counts[skills.GetRandomSkillQuality()]++;
  // 12 + 3 + 1 make a bag of 16, and the draw above took one.
  EXPECT_EQ(skills.qualityBag().size(), 15u);
  Restart();
  auto& again = world->Get<TrapSkillDataMgr>();
  for (int i = 1; i < 16; ++i) counts[again.GetRandomSkillQuality()]++;
  EXPECT_EQ(counts[TrapSkillQuality::Green], 12);
  EXPECT_EQ(counts[TrapSkillQuality::Blue], 3);
  EXPECT_EQ(counts[TrapSkillQuality::Purple], 1);
  // An emptied bag is stored as an empty text, unlike the absent key of a fresh install. It is
  // refilled by the next draw, not by the last one.
  EXPECT_EQ(Text("Key_Wickmere_TrapSkillData333"), "");
}

// The fixed qualities must stand at the front of the rolled list in this order; total also counts
// the extras behind them, whose quality is left open.
struct DebuffRankCase {
  int rank;
  std::vector<DeBuffQuality> fixed;
  size_t total;
};

class DebuffRollTest : public DataTest, public ::testing::WithParamInterface<DebuffRankCase> {};

TEST_P(DebuffRollTest, RollsTheFixedQualitiesThenTheExtrasWithoutSharedKindsOrTabs) {
  const auto& rc = GetParam();
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    // Nothing follows the slash, so each seed starts without debuffs. The text has to be stored
    // before Restart so that the new world loads this rank.
    store.SetString("Key_Wickmere_EndlessLevelData", std::to_string(rc.rank) + ",6/");
    Restart(seed);
    auto& levels = world->Get<LevelDataMgr>();
    levels.RandomNewDeBuff();
    const auto& list = levels.GetStoredDebuffList();
    // Ends the test on a wrong length, because the loops below index the list by the expected
    // number of entries.
    ASSERT_EQ(list.size(), rc.total) << "seed " << seed;
    for (size_t i = 0; i < rc.fixed.size(); ++i)
      EXPECT_EQ(tables.debuffs->GetInfo(list[i])->quality, rc.fixed[i]);
    // Compares each pair once. Two debuffs may share neither their kind nor their tab, and this
    // includes a fixed one against an extra.
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j) {
        const auto* a = tables.debuffs->GetInfo(list[i]);
        const auto* b = tables.debuffs->GetInfo(list[j]);
        EXPECT_NE(a->buffEnum, b->buffEnum);
        EXPECT_NE(a->differenctTab, b->differenctTab);
      }
  }
}

// Ranks 9 and 10 lie on either side of a step: one Low debuff becomes a Middle one plus one extra.
// At rank 70 three fixed and two extras make 5. The function at the end turns the rank into the
// test name, so ranks must not repeat.
INSTANTIATE_TEST_SUITE_P(
    Ranks, DebuffRollTest,
    ::testing::Values(DebuffRankCase{9, {DeBuffQuality::Low}, 1},
                      DebuffRankCase{10, {DeBuffQuality::Middle}, 2},
                      DebuffRankCase{25, {DeBuffQuality::High}, 3},
                      DebuffRankCase{40, {DeBuffQuality::Middle, DeBuffQuality::High}, 4},
                      DebuffRankCase{70,
                                     {DeBuffQuality::Middle, DeBuffQuality::High,
                                      DeBuffQuality::High},
                                     5}),
    [](const auto& info) { return "Rank" + std::to_string(info.param.rank); });

TEST_F(RandomBagTest, ExhaustedPoolsLeaveTheListShortAndSay) {
  tables.debuffs->_list.resize(1);  // one Low debuff only: rank 10 asks for a Middle one
  store.SetString("Key_Wickmere_EndlessLevelData", "10,6/");
  Restart();
  {
    LogCapture log;
    auto& levels = world->Get<LevelDataMgr>();
    levels.RandomNewDeBuff();
    // The Middle debuff cannot be supplied and is reported, but the roll goes on to the extra. The
    // list ends with one entry instead of the two that rank 10 normally has.
    EXPECT_EQ(levels.GetStoredDebuffList(), (std::vector<int>{1}));  // the extra found the Low
    EXPECT_TRUE(log.Has("中级DeBuff不足！"));
  }
  tables.debuffs->_list.clear();
  tables.debuffs->initDict();
  LogCapture log;
  auto& levels = world->Get<LevelDataMgr>();
  levels.RandomNewDeBuff();
  EXPECT_TRUE(levels.GetStoredDebuffList().empty());
  // With an empty table no draw can succeed. The roll gives up after too many tries with this
  // warning instead of running forever.
  EXPECT_TRUE(log.Has("警告！！！随机次数过百......"));
  EXPECT_EQ(Text("Key_Wickmere_EndlessLevelData"), "10,6/");  // the roll still saves
}

TEST_F(RandomBagTest, EndlessLevelIsANormalLevelFromSixOn) {
  std::set<int> seen;
  // Sixty seeds are enough to see all five levels: if they are equally likely, a given one is
  // missed with a chance of 0.8 to the power of 60, about 0.0000015.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Restart(seed);
    auto& levels = world->Get<LevelDataMgr>();
    levels.RandomNewEndlessLevel();
    seen.insert(levels.GetEndlessLevel());
  }
  EXPECT_EQ(seen, (std::set<int>{6, 7, 8, 9, 11}));  // 10 is a Boss level, 12 a Gold level
}

TEST_F(RandomBagTest, AddingARankRollsAndMarksIt) {
  auto& levels = world->Get<LevelDataMgr>();
  // A fresh install already has this mark set, so it is cleared first; otherwise the check after
  // AddEndlessRank would prove nothing.
  levels.SetIsLevelUpRank(false);
  levels.AddEndlessRank();
  EXPECT_EQ(levels.GetEndlessRank(), 2);
  EXPECT_TRUE(levels.IsLevelUpRank());
  EXPECT_EQ(Text("Key_Wickmere_EndlessLevelData"),
            "2," + std::to_string(levels.GetEndlessLevel()) + "/" +
                std::to_string(levels.GetStoredDebuffList()[0]) + ",");
  int id = levels.GetStoredDebuffList()[0];
  auto kind = tables.debuffs->GetInfo(id)->buffEnum;
  EXPECT_EQ(levels.GetDebuffId(kind), id);
  EXPECT_EQ(levels.GetValueByDebuffEnum(kind), tables.debuffs->GetInfo(id)->value);
  // A kind that was not rolled gives id 1, which is also the id of a real debuff. Only the value 0
  // shows that it has no effect.
  EXPECT_EQ(levels.GetDebuffId(DeBuffEnum::BoomChickenIsNull), 1);
  EXPECT_EQ(levels.GetValueByDebuffEnum(DeBuffEnum::BoomChickenIsNull), 0);
}

TEST_F(RandomBagTest, ShopDrawsTierByTierAmongOwnedCards) {
  auto& shop = world->Get<ShopMgr>();
  // Only white cards owned: only white cards come up.
  for (int i = 0; i < 50; ++i) {
    int id = shop.RandomTrapId();
    EXPECT_TRUE(id == 10101 || id == 10102) << id;
  }
  auto& cards = world->Get<CardDataMgr>();
  // Adds one card to each higher tier: 10001 special, 10201 purple and 10103 blue. Until now those
  // tiers had no owned card and the draw fell through to white.
  for (int id : {10001, 10201, 10103}) cards.UnlockCard(id);
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) counts[shop.RandomTrapId()]++;
  // Special 10 %, purple 0.9 * 20 = 18 %, blue 0.72 * 30 = 21.6 %, white the rest.
  EXPECT_NEAR(counts[10001] / 4000.0, 0.10, 0.02);
  EXPECT_NEAR(counts[10201] / 4000.0, 0.18, 0.02);
  EXPECT_NEAR(counts[10103] / 4000.0, 0.216, 0.02);
  // White gets what the other tiers leave: 1 - 0.10 - 0.18 - 0.216 = 0.504. Its two cards are
  // added up because they share that tier.
  EXPECT_NEAR((counts[10101] + counts[10102]) / 4000.0, 0.504, 0.03);
}

TEST_F(RandomBagTest, ShopWithoutCardsOffersTheFirstCard) {
  tables.traps->listTrapInfo.clear();  // the table in use knows no card
  // Clears the stored cards and offers too, so that the restart has to draw its offers anew from a
  // table without cards.
  store.DeleteAll();
  Restart();
  EXPECT_EQ(world->Get<ShopMgr>().RandomTrapId(), 10101);
  for (const auto& offer : world->Get<ShopMgr>().Offers()) EXPECT_EQ(offer.trapId, 10101);
}

TEST_F(RandomBagTest, ShopPurchasesDrawANewCardUntilSoldOut) {
  auto& shop = world->Get<ShopMgr>();
  EXPECT_EQ(shop.BuyTrap(2).buyNumber, 2);
  EXPECT_EQ(shop.BuyTrap(2).buyNumber, 1);
  // Read before the last purchase, since each earlier one drew a new card and only the purchase
  // that reaches 0 keeps it.
  int shown = shop.GetTrapRecordData(2).trapId;
  auto last = shop.BuyTrap(2);
  EXPECT_EQ(last.buyNumber, 0);
  EXPECT_EQ(last.trapId, shown);  // sold out: the card stays
  EXPECT_EQ(shop.BuyTrap(2).buyNumber, 0);
  // There are four offers, so 7 and -1 name none. Both calls answer with a default record instead
  // of reading outside the list.
  EXPECT_EQ(shop.BuyTrap(7), TrapDataRecord{});
  EXPECT_EQ(shop.GetTrapRecordData(-1), TrapDataRecord{});
}

TEST_F(RandomBagTest, ChestCardChoiceFavoursTheLeastCollected) {
  auto& cards = world->Get<CardDataMgr>();
  // With no candidates the choice falls back to the first card, so a chest still has something to
  // give.
  EXPECT_EQ(cards.CalculateTrapEnumRang({}), 10101);
  EXPECT_EQ(cards.CalculateTrapEnumRang({10102}), 10102);
  // Equal collections: about half each.
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) counts[cards.CalculateTrapEnumRang({10101, 10102})]++;
  EXPECT_NEAR(counts[10101] / 2000.0, 0.5, 0.05);
  // 10101 holds 10 shards more: the gap reaches H (the cost of the first level whose running
  // cost reaches the least total, 10), so 10101 is never chosen.
  cards.AddCardNum(10101, 10);
  EXPECT_EQ(cards.GetAllUsedCardNumber(10101), 15);
  EXPECT_EQ(cards.GetAllUsedCardNumber(10102), 5);
  // The gap is 15 - 5 = 10 and H is 10 as well, so this is the exact point where the chance of the
  // fuller card becomes zero.
  EXPECT_EQ(cards.GetTrapHeighestLevelupNum(10102, 5), 10);
  // One draw of 10102 would also happen at even odds; 500 in a row show that 10101 is really shut
  // out.
  for (int i = 0; i < 500; ++i) EXPECT_EQ(cards.CalculateTrapEnumRang({10101, 10102}), 10102);
}

}  // namespace
}  // namespace game::test
