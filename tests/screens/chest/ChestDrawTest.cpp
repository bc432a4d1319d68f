// The chest draw: slot rules, counts and their factors, the quality fall-through, the replace
// rule and the credit of every award as it is drawn.
#include <gtest/gtest.h>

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
  auto missed = draw.GetListChest(3);
  ASSERT_EQ(missed.size(), 1u) << "a missed slot is an empty award; extra slots give nothing";
  EXPECT_EQ(missed[0].type, 0);
  EXPECT_EQ(missed[0].num, 0);
}

TEST(ChestDraw, HalfProbabilityPassesOnFiftyOneRollsInAHundred) {
  ChestTestWorld t;
  t.AddChest(1, {{t.Entry(P::Coin, 1, 1, 0.5f)}});
  ChestDraw draw(t.world, OpenBoxInfo(1, 1, false, false, false));
  int hits = 0;
  for (int i = 0; i < 4000; ++i) hits += draw.GetListChest(1)[0].type == 200;
  EXPECT_NEAR(hits / 4000.0, 0.51, 0.03);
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

}  // namespace
}  // namespace game::test
