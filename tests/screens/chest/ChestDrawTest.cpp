// The chest draw: slot rules, counts and their factors, the quality fall-through, the replace
// rule and the credit of every award as it is drawn.
#include <gtest/gtest.h>

#include "core/config/ContentChecker.h"
#include "engine/SettingsStore.h"
#include "screens/chest/ChestDraw.h"
#include "tests/screens/chest/ChestTestWorld.h"

namespace game::test {
namespace {

using P = ChestItemStruct::PropsType;

TEST(ChestDraw, CountsUseTheShopFactorForCoinsAndCardsButNotDiamonds) {
  struct Case {
    bool shop;
    float mul;
    int coins, diamonds, shards;
  } cases[] = {{false, 1.0f, 5, 5, 5}, {true, 1.0f, 10, 5, 10}, {true, 3.0f, 30, 15, 30}};
  for (const Case& c : cases) {
    ChestTestWorld t;
    t.AddChest(1, {{t.Entry(P::Coin, 5, 5)}, {t.Entry(P::Diamond, 5, 5)}, {t.Entry(P::WhiteCard, 5, 5)}});
    const int gold = t.Money(CurrencyType::Gold), dia = t.Money(CurrencyType::Diamond);
    ChestDraw draw(t.world, OpenBoxInfo(1, 1, false, false, c.shop, c.mul));
    auto list = draw.GetListChest(1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].num, c.coins);
    EXPECT_EQ(list[0].name, "Coins");
    EXPECT_EQ(list[1].num, c.diamonds);
    EXPECT_EQ(list[1].name, "Diamond");
    EXPECT_EQ(list[2].num, c.shards);
    EXPECT_EQ(list[2].type, 101);
    EXPECT_EQ(t.Money(CurrencyType::Gold), gold + c.coins) << "credited during the draw";
    EXPECT_EQ(t.Money(CurrencyType::Diamond), dia + c.diamonds);
  }
}

TEST(ChestDraw, EmptyRowsNoneSlotsAndMissedSlots) {
  ChestTestWorld t;
  t.AddChest(1, {});
  t.AddChest(2, {{t.Entry(P::None, 1, 1)}, {t.Entry(P::Coin, 1, 1)}});
  t.AddChest(3, {{t.Entry(P::Coin, 1, 1, -1.0f)}});  // never chosen: no roll is below 0
  t.chests->listInfo.back().num = 9;                   // more slots claimed than exist
  t.chests->initDict();
  ChestDraw draw(t.world, OpenBoxInfo(0, 1, false, false, false));
  EXPECT_TRUE(draw.GetListChest(1).empty());
  EXPECT_TRUE(draw.GetListChest(42).empty()) << "unknown chest";
  EXPECT_EQ(draw.GetListChest(2).size(), 1u) << "a None slot adds nothing";
  const int gold = t.Money(CurrencyType::Gold);
  EXPECT_TRUE(draw.GetListChest(3).empty())
      << "a missed slot gives nothing and is not listed; extra slots give nothing";
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold);
}

// An entry is taken when probability x 100 >= the roll (0 to 99): one half passes on 51 rolls in
// a hundred, and even probability 0 passes on a roll of 0.
TEST(ChestDraw, AnEntryPassesWhenItsPercentReachesTheRoll) {
  struct Case {
    float probability;
    double rate, tolerance;
  } cases[] = {{0.5f, 0.51, 0.03}, {0.0f, 0.01, 0.006}};
  for (const Case& c : cases) {
    ChestTestWorld t;
    t.AddChest(1, {{t.Entry(P::Coin, 1, 1, c.probability)}});
    ChestDraw draw(t.world, OpenBoxInfo(1, 1, false, false, false));
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += !draw.GetListChest(1).empty();
    EXPECT_NEAR(hits / 4000.0, c.rate, c.tolerance) << c.probability;
  }
}

TEST(ChestDraw, PurpleFallsThroughToWhiteWithNineTimesTheCount) {
  ChestTestWorld t;
  t.traps->listTrapInfo.pop_back();  // no purple card left
  t.traps->initDict();
  float mul = 1.0f;
  auto list = Chest::GetTrapCardList(t.world, t.world.Get<DataTables>().trapConfig(), 103, 1, mul);
  EXPECT_EQ(mul, 9.0f);
  EXPECT_EQ(list, (std::vector<int>{10101, 10102}));
  t.AddChest(1, {{t.Entry(P::PurpleCard, 1, 1)}});
  auto awards = ChestDraw(t.world, OpenBoxInfo(1, 1, false, false, false)).GetListChest(1);
  EXPECT_EQ(awards[0].num, 9);
  EXPECT_EQ(awards[0].type, 101);
}

TEST(ChestDraw, ReplaceTurnsSlotsIntoTheLevelsUnlockCards) {
  ChestTestWorld t;
  t.AddChest(1, {{t.Entry(P::Coin, 3, 3)}, {t.Entry(P::Coin, 3, 3)}});
  const int gold = t.Money(CurrencyType::Gold);
  auto list = ChestDraw(t.world, OpenBoxInfo(1, 1, true, true, false)).GetListChest(1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].type, 200) << "card id 0 keeps the drawn award";
  EXPECT_EQ(list[1].typeIndex, 10201);
  EXPECT_EQ(list[1].type, 103);
  EXPECT_EQ(list[1].num, 7);
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold + 3);
  const CardDataMgr::CardStruct* card = t.world.Get<CardDataMgr>().GetCardStruct(10201);
  ASSERT_TRUE(card);
  EXPECT_GE(card->num, 7);
}

// A replace names a card the trap table lacks: no unknown card is credited, the slot keeps its
// draw. A missed slot that a known card replaces is listed and credited as that card.
TEST(ChestDraw, ReplaceCreditsNoUnknownCardAndFillsAMissedSlot) {
  ChestTestWorld t;
  t.levels->_list[0].unLockTrapId = {{99999, 4}, {10201, 7}};
  t.levels->initDict();
  t.AddChest(1, {{t.Entry(P::Coin, 3, 3)}, {t.Entry(P::Coin, 3, 3, -1.0f)}});
  const int gold = t.Money(CurrencyType::Gold);
  auto list = ChestDraw(t.world, OpenBoxInfo(1, 1, true, true, false)).GetListChest(1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].type, 200);
  EXPECT_EQ(list[0].num, 3);
  EXPECT_EQ(t.Money(CurrencyType::Gold), gold + 3);
  EXPECT_EQ(t.world.Get<CardDataMgr>().GetCardStruct(99999), nullptr);
  EXPECT_EQ(list[1].typeIndex, 10201);
  EXPECT_EQ(list[1].num, 7);
}

// The shipped chest of the level-10 ad gift: its diamond slot often gives nothing. Every listed
// award gives something, and the awards' value is what was credited.
TEST(ChestDraw, TheShippedAdGiftChestListsOnlyWhatItGives) {
  ContentChecker reader;
  ASSERT_TRUE(reader.LoadFolder("content/tables"));
  const ConfigTables& tables = reader.tables();
  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  world.random().Seed(5);
  ConfigAssetsMgr::Instance(world)._chestConfig = tables.chestConfig;
  world.Get<DataTables>().SetTrapConfig(tables.trapConfig);
  world.Get<DataTables>().SetLevelConfig(tables.levelConfig);
  const ChestInfo* row = tables.chestConfig->GetInfo(1002);
  ASSERT_TRUE(row);
  ChestDraw draw(world, OpenBoxInfo(1002, 10, false, false, false, 1.0f, CurrencyChannel::Vedio));
  CurrencyMgr& wallet = world.Get<CurrencyMgr>();
  int shortLists = 0, listedDiamonds = 0;
  const int diamondsBefore = wallet.GetCurrencyByType(CurrencyType::Diamond);
  for (int i = 0; i < 200; ++i) {
    auto list = draw.GetListChest(1002);
    shortLists += list.size() < static_cast<size_t>(row->num);
    for (const Chest& award : list) {
      EXPECT_NE(award.type, 0);
      EXPECT_GT(award.num, 0);
      if (award.type == 300) listedDiamonds += award.num;
    }
  }
  EXPECT_GT(shortLists, 100) << "the diamond slot misses about two times in three";
  EXPECT_EQ(wallet.GetCurrencyByType(CurrencyType::Diamond), diamondsBefore + listedDiamonds);
}

}  // namespace
}  // namespace game::test
