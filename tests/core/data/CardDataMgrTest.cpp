// Trap cards: ownership, shards, level-ups, new and carried cards, red points, correction.
#include <limits>

#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

// Counts refresh events only from the call to Watch() on. Each call adds another handler, so a
// test that called it twice would count each event twice.
class CardDataMgrTest : public DataTest {
 protected:
  CardDataMgr& cards() { return world->Get<CardDataMgr>(); }
  int events = 0;
  void Watch() { cards().OnRefreshCardAction.Add([this] { ++events; }); }
};

TEST_F(CardDataMgrTest, AFreshStoreOwnsAndCarriesTheFirstPair) {
  EXPECT_EQ(cards().GetAllUnLockedTrapList(), (std::vector<int>{10101, 10102}));
  EXPECT_EQ(cards().GetSelectCardList(), (std::vector<int>{10101, 10102}));
  EXPECT_FALSE(cards().IsHaveNewCard());
  // The two starting cards already count towards the task for owned cards.
  EXPECT_EQ(world->Get<TaskDataMgr>().GetTaskData(TaskType::TrapCardNum).curRecordNum, 2);
}

TEST_F(CardDataMgrTest, ShardsOfANewCardUnlockAndMarkIt) {
  Watch();
  cards().AddCardNum(10103, 4);
  cards().AddCardNum(10103, 3);
  ASSERT_NE(cards().GetCardStruct(10103), nullptr);
  EXPECT_EQ(cards().GetCardStruct(10103)->level, 1);
  // Unlocking uses up no shards: the first 4 are kept and 3 more make 7.
  EXPECT_EQ(cards().GetCardStruct(10103)->num, 7);
  // The second gift finds the card already owned, so it isn't marked as new again.
  EXPECT_EQ(cards().GetNewCardList(), (std::vector<int>{10103}));
  EXPECT_EQ(events, 2);
  EXPECT_EQ(world->Get<TaskDataMgr>().GetTaskData(TaskType::TrapCardNum).curRecordNum, 3);
  cards().AddCardNum(55555, 3);  // no table row: ignored
  EXPECT_FALSE(cards().IsOwnCard(55555));
  cards().SpendNewCard(10103);
  EXPECT_FALSE(cards().IsHaveNewCard(10103));
  EXPECT_EQ(Text("Key_Wickmere_NewCard"), "");
  // Two gifts and the cleared mark; the gift for the unknown id raised no event.
  EXPECT_EQ(events, 3);
}

TEST_F(CardDataMgrTest, ShardsSaturateInsteadOfWrapping) {
  cards().AddCardNum(10101, std::numeric_limits<int>::max());
  cards().AddCardNum(10101, 5);
  // Adding 5 to the largest int would overflow, which is undefined behaviour for signed numbers;
  // the count stays at the limit.
  EXPECT_EQ(cards().GetCardStruct(10101)->num, std::numeric_limits<int>::max());
  // The largest int plus the smallest is -1, and a count below zero is set to 0.
  cards().AddCardNum(10101, std::numeric_limits<int>::min());
  EXPECT_EQ(cards().GetCardStruct(10101)->num, 0);
}

TEST_F(CardDataMgrTest, LevelUpNeedsTheShardsAndStopsAtTheTop) {
  Watch();
  cards().AddCardNum(10101, 9);
  cards().CardLevUp(10101);  // one shard short of 10
  EXPECT_EQ(cards().GetCardStruct(10101)->level, 1);
  cards().AddCardNum(10101, 1);
  // The 10 shards are taken in full. It succeeds on the starting gold, which the red point test
  // below treats as short of the 100 for this step, so spending the gold is left to the caller.
  cards().CardLevUp(10101);
  EXPECT_EQ(cards().GetCardStruct(10101)->level, 2);
  EXPECT_EQ(cards().GetCardStruct(10101)->num, 0);
  cards().AddCardNum(10101, 100);
  cards().CardLevUp(10101);  // 20 for level 2 -> 3, the top
  // Already at the top level 3: no shards are taken, so 100 - 20 leaves 80, and no event is
  // raised.
  cards().CardLevUp(10101);
  EXPECT_EQ(cards().GetCardStruct(10101)->level, 3);
  EXPECT_EQ(cards().GetCardStruct(10101)->num, 80);
  EXPECT_TRUE(cards().IsFullLevel(10101));
  EXPECT_EQ(cards().GetMaxCardLevel(), 3);
  EXPECT_EQ(events, 5);  // three shard gifts and two level-ups
  cards().CardLevUp(10301);  // not owned: nothing
  EXPECT_FALSE(cards().IsOwnCard(10301));
}

TEST_F(CardDataMgrTest, RedPointsCountEachCardOnce) {
  cards().AddCardNum(10103, 10);  // new and upgradable
  cards().AddCardNum(10101, 10);  // upgradable
  // 10103 has two reasons for a red point and 10101 has one, yet the result is 2 and not 3.
  EXPECT_EQ(cards().ShowRedPointNumber(), 2);
  // Gold 50: shards for the next level but not the 100 gold.
  EXPECT_EQ(cards().UnEnoughLevelNumberByHaveCard(), 2);
  EXPECT_FALSE(cards().IsEveryOneHasEnoughCard());
  // 50 + 150 makes 200 gold, enough for a 100 gold level-up, so no card is held back by gold any
  // more.
  world->Get<CurrencyMgr>().AddCurrency(CurrencyType::Gold, 150, 0);
  EXPECT_TRUE(cards().IsEveryOneHasEnoughCard());
  EXPECT_EQ(cards().UnEnoughLevelNumberByHaveCard(), 0);
}

TEST_F(CardDataMgrTest, CorrectionGrowsWithOwnedCardsOfTheQuality) {
  // Five extra white traps go into the table first, because a card without a table row can't be
  // unlocked by id.
  for (int id = 20001; id <= 20005; ++id) {
    TrapInfo r;
    r.trapEnum = static_cast<TrapEnum>(id);
    r.level = 1;
    r.trapQuality = TrapQuality::WhiteCard;
    tables.traps->listTrapInfo.push_back(r);
  }
  // The rows were pushed straight into the list, so the dictionaries must be rebuilt before any
  // lookup can find them.
  tables.traps->initDict();
  EXPECT_FLOAT_EQ(cards().CardCorrectPercent(10101), 1.0f);  // 2 white cards: 2/3 -> 1
  for (int id = 20001; id <= 20005; ++id) cards().UnlockCard(id);
  // The factor is the owned cards of the quality divided by 3, but at least 1: 2 + 5 = 7 white
  // cards give 7/3. The check on 10301 shows that white cards don't raise another quality.
  EXPECT_FLOAT_EQ(cards().CardCorrectPercent(10101), 7.0f / 3.0f);
  EXPECT_FLOAT_EQ(cards().CardCorrectPercent(10301), 1.0f);
}

TEST_F(CardDataMgrTest, CarriedCardsAreReplacedOnlyByAList) {
  // An empty list is ignored, so the carried cards can't be cleared this way.
  cards().SetSelectCardList({});
  EXPECT_EQ(cards().GetSelectCardList(), (std::vector<int>{10101, 10102}));
  cards().SetSelectCardList({10102});
  cards().AddSelectCard(10101);
  // Adding a carried card again changes nothing; the stored text has each id once, in order of
  // adding, with a comma after each.
  cards().AddSelectCard(10101);
  EXPECT_EQ(Text("Key_Wickmere_SelectCard"), "10102,10101,");
}

TEST_F(CardDataMgrTest, QueriesByQualityAndFunction) {
  cards().UnlockCard(10001);
  cards().UnlockCard(10201);
  EXPECT_EQ(cards().GetTrapListByQuality(TrapQuality::PurpleCard), (std::vector<int>{10201}));
  EXPECT_EQ(cards().GetAllUnLockedTrapListByFunctionType(TrapFunctionType::Consume),
            (std::vector<int>{10001}));
  // An id without a table row reports WhiteCard, so the answer doesn't prove that the card exists.
  EXPECT_EQ(cards().GetTrapQualityByTrapEnum(44444), TrapQuality::WhiteCard);
  EXPECT_EQ(cards().GetAllTrapEnum().back(), 10001);  // special cards sort last
  // The second argument is a level: a card just unlocked is at level 1, so asking for level 2
  // fails.
  EXPECT_TRUE(cards().IsOwnCard(10201, 1));
  EXPECT_FALSE(cards().IsOwnCard(10201, 2));
  EXPECT_EQ(CardDataMgr::GetCardName(10102), "墙刺");
  EXPECT_EQ(CardDataMgr::GetCardName(10104), "");
}

}  // namespace
}  // namespace game::test
