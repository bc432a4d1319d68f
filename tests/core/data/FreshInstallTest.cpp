// A fresh install started once, and every key carried through a restart.
#include <regex>

#include "platform/StatisticsControl.h"
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

// Adds nothing to DataTest; it only gives these tests a suite name of their own.
class FreshInstallTest : public DataTest {};

TEST_F(FreshInstallTest, GameSceneStartWritesTheFirstDayOfEveryKey) {
  StartGameScene();
  // The test clock's time in the stored date form. Each date key below is compared with it to the
  // second, so the clock has to stand still during the start.
  const std::string now = "03/01/2026 10:00:00";
  // Keys written by the first start, with their exact texts.
  EXPECT_EQ(Text("Key_Common_Currency"), "0, 50;1, 20;2, 8;");
  EXPECT_EQ(Text("Key_CardStatus"), "10101,1,0;10102,1,0;");
  EXPECT_EQ(Text("Key_Wickmere_SelectCard"), "10101,10102,");
  EXPECT_EQ(Text("Key_Wickmere_TaskData"), "9,2,0/8,1,0/");
  EXPECT_EQ(Text("Key_Wickmere_SignInTaskData"), "1,0;2,0;3,0;4,0;5,0;6,0;7,0;");
  EXPECT_EQ(Text("Key_Wickmere_NewDayTimeData"), now);
  EXPECT_EQ(Text("Key_Wickmere_DateTimeData"), now);
  EXPECT_EQ(Text("Key_Wickmere_PowerRecordData"), "10,5,1");
  EXPECT_EQ(store.GetInt("Key_Wickmere_CouponVideoNumber", -1), 3);
  EXPECT_EQ(store.GetInt("Pow", -1), 20);
  EXPECT_EQ(Text("PowStartTime"), now);
  EXPECT_EQ(store.GetInt("Key_Brookvane_VedioTimesData", -1), 10);
  EXPECT_EQ(Text("Key_Brookvane_VedioDateTimeData"), now);
  // The four offers are drawn at random, so only their shape is fixed: each one is card 10101 or
  // 10102 with 3 purchases left. The date can go into the pattern unescaped because slashes,
  // colons, digits and blanks have no special meaning in a regex.
  EXPECT_TRUE(std::regex_match(Text("Key_Wickmere_ShopData"),
                               std::regex(now + "&10\\*10\\*5\\*(1010[12]\\+3#){4}")))
      << Text("Key_Wickmere_ShopData");
  // Rank 1, then a drawn endless level, then one drawn debuff id from 1 to 3. The level and the
  // debuff differ by seed, so the pattern lists the values allowed.
  EXPECT_TRUE(std::regex_match(Text("Key_Wickmere_EndlessLevelData"),
                               std::regex("1,(6|7|8|9|11)/[123],")))
      << Text("Key_Wickmere_EndlessLevelData");

  // Keys a first start leaves absent: their defaults stand.
  for (const char* key :
       {"Key_Wickmere_LevelData", "Key_Wickmere_UsedLevel", "Key_Wickmere_LevelAwardData",
        "Key_Wickmere_LevelDataPro", "Key_Wickmere_SpecialStarData", "Key_Wickmere_NewCard",
        "Key_Wickmere_OtherCurrencyData", "Key_Wickmere_DayTaskData",
        "Key_Wickmere_DayTaskIdListData", "Key_Wickmere_SignInTimeData",
        "Key_Wickmere_NewDayTaskData", "Key_Wickmere_TrapSkillData22",
        "Key_Wickmere_TrapSkillData333", "Key_Wickmere_EnemyData", "Key_Wickmere_GoldDlgTimeData",
        "Key_Wickmere_AdvertiseGiftData", "Key_Wickmere_AdvertiseGiftOtherData"})
    EXPECT_EQ(Text(key), "<absent>") << key;

  // What the player sees.
  auto& levels = world->Get<LevelDataMgr>();
  EXPECT_EQ(levels.GetCurLevel(), 1);
  // Open and passed are separate states: level 1 can be selected from the start, but it counts as
  // passed only after a win.
  EXPECT_TRUE(levels.IsFullSelectLevel(1));
  EXPECT_FALSE(levels.IsPassLevel(1));
  EXPECT_EQ(levels.GetCurLevelPro(), 0);
  EXPECT_EQ(levels.GetEndlessRank(), 1);
  EXPECT_TRUE(levels.IsLevelUpRank());
  // Has to be an ASSERT: the next check reads element 0, which an empty list does not have.
  ASSERT_EQ(levels.GetDebuffList().size(), 1u);
  EXPECT_EQ(tables.debuffs->GetInfo(levels.GetDebuffList()[0])->quality, DeBuffQuality::Low);
  auto& money = world->Get<CurrencyMgr>();
  EXPECT_EQ(money.GetCurrencyByType(CurrencyType::Gold), 50);
  EXPECT_EQ(money.GetCurrencyByType(CurrencyType::Diamond), 20);
  EXPECT_EQ(money.GetCurrencyByType(CurrencyType::Coupon), 8);
  // The whole starting gold is booked on the Normal channel, although the key for the other
  // currency data is still absent.
  EXPECT_EQ(money.GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Normal), 50);
  EXPECT_EQ(world->Get<PowMgr>().curPow(), 20);
  EXPECT_FALSE(world->Get<PowMgr>().IsCountDown());
  auto& tasks = world->Get<TaskDataMgr>();
  EXPECT_TRUE(tasks.IsFullGetSignInAward(clock.Now()));
  EXPECT_EQ(tasks.GetCurSignInDay(clock.Now()), 1);
  EXPECT_TRUE(tasks.RefreshDayTaskRedPoint());
  EXPECT_EQ(world->Get<ShopMgr>().Offers().size(), 4u);

  // The coupon refill is the only balance change, and the only analytics record (the first
  // record of a run carries number 2).
  EXPECT_EQ(StatisticsControl::Instance(*world).statisticsId(), 2);
}

TEST_F(FreshInstallTest, ASecondStartTheSameDayChangesNoKey) {
  StartGameScene();
  Restart();
  // Taken after Restart and before the second start, so a write by that start that alters a text
  // shows up as a difference. The shop offers and the endless level are random, so they must come
  // back from the store and not be drawn again.
  auto before = Snapshot();
  StartGameScene();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(FreshInstallTest, EveryKeyRoundTripsThroughARestart) {
  PlayFirstDay();
  auto before = Snapshot();
  Restart();
  StartGameScene();
  // Equal snapshots show only that the start rewrites nothing differently. A key that is never
  // read would pass as well, which is why the getters below check that the stored values really
  // reach the managers.
  EXPECT_EQ(Snapshot(), before);

  auto& l = world->Get<LevelDataMgr>();
  // The current level stands before the slash, followed by one level-hitpoints pair for each level
  // reached. Level 4 is open but not won, hence 4-0.
  EXPECT_EQ(Text("Key_Wickmere_LevelData"), "4/1-850,2-1000,3-900,4-0,");
  EXPECT_EQ(l.GetCurLevel(), 4);
  EXPECT_TRUE(l.GetUsedLevel(2));
  EXPECT_TRUE(l.GetLevelAward(2));
  EXPECT_EQ(l.GetLevelProStar(101), 2);
  EXPECT_EQ(l.GetStarNumByChapterId(1), 3);
  EXPECT_EQ(l.GetEndlessRank(), 2);
  EXPECT_FALSE(l.IsLevelUpRank());
  auto& c = world->Get<CardDataMgr>();
  // Stops the test on a missing card, since the following lines read through the pointer.
  ASSERT_NE(c.GetCardStruct(10101), nullptr);
  EXPECT_EQ(c.GetCardStruct(10101)->level, 2);
  EXPECT_EQ(c.GetCardStruct(10101)->num, 5);
  EXPECT_TRUE(c.IsHaveNewCard(10103));
  EXPECT_EQ(c.GetSelectCardList(), (std::vector<int>{10102, 10103}));
  EXPECT_EQ(world->Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold), 120);
  EXPECT_EQ(world->Get<CurrencyMgr>().GetCurrencyByTypeNew(CurrencyType::Diamond,
                                                           CurrencyChannel::Vedio),
            4);
  auto& t = world->Get<TaskDataMgr>();
  EXPECT_EQ(t.GetTaskData(TaskType::KillEnemy).curRecordNum, 4);
  EXPECT_EQ(t.GetTaskData(TaskType::TrapCardNum).getAwardNum, 3);
  EXPECT_EQ(t.GetdayTaskDic().Find(1)->stateId, 1);
  EXPECT_EQ(t.GetSignInState(1), 1);
  // The sign-in of the first day came back from the store, so the same day offers no second award.
  EXPECT_FALSE(t.IsFullGetSignInAward(clock.Now()));
  EXPECT_EQ(world->Get<NewTaskDataMgr>().GetTotalAwardNumber(), 25);
  EXPECT_EQ(world->Get<TrapSkillDataMgr>().GetTrapSkillLevel(TrapSkillEnum::GroundMastery), 1);
  // A full bag holds 16 qualities. One was drawn on the first day, and the remaining 15 must
  // survive the restart, or the dealt proportions would begin anew.
  EXPECT_EQ(world->Get<TrapSkillDataMgr>().qualityBag().size(), 15u);
  EXPECT_EQ(world->Get<EnemyDataMgr>().GetEnemyIdList(), (std::vector<int>{3, 1}));
  EXPECT_EQ(world->Get<DateTimeMgr>().GetPowRecordNum(0), 9);
  EXPECT_EQ(world->Get<DateTimeMgr>().CouponVideoNumber(), 1);
  EXPECT_EQ(world->Get<PowMgr>().curPow(), 15);
  EXPECT_EQ(world->Get<ShopMgr>().GetTrapRecordData(2).buyNumber, 2);
  EXPECT_EQ(world->Get<ShopMgr>().GetSuparBoxNumber(), 4);
  EXPECT_EQ(world->Get<AdvertiseGiftMgr>().GetGiftData(AdvertiseGiftEnum::Gold).state,
            GiftState::Run);
  EXPECT_EQ(world->Get<AdvertiseGiftMgr>().ChallengeNumber_Free(), 4);
}

TEST_F(FreshInstallTest, TextsInTheOlderGeneralDateFormReadBackTheSame) {
  // Dates written by earlier builds in the platform's general form ("M/d/yyyy h:mm:ss AM/PM").
  store.SetString("Key_Wickmere_SignInTimeData", "3/1/2026 9:05:00 AM");
  // The same calendar day as the test clock. If this older form could not be read, the date would
  // fall back to the minimum, the start would see a new day and the refill would hide the stored
  // balance.
  store.SetString("Key_Wickmere_DateTimeData", "3/1/2026 9:05:00 AM");
  store.SetString("Key_Wickmere_DayTaskData", "1-1,3/1/2026 9:00:00 AM,110,10;");
  // Three coupons lie below the 8 that a refill gives, so a wrongly detected new day would be
  // visible in the balance.
  store.SetString("Key_Common_Currency", "0, 120;1, 20;2, 3;");
  Restart();
  StartGameScene();
  auto& tasks = world->Get<TaskDataMgr>();
  EXPECT_EQ(tasks.GetSignInTime(), (engine::DateTime{2026, 3, 1, 9, 5, 0}));
  EXPECT_FALSE(tasks.IsFullGetSignInAward(clock.Now()));
  EXPECT_EQ(world->Get<DateTimeMgr>().LastDayTime(), (engine::DateTime{2026, 3, 1, 9, 5, 0}));
  // Same day: no refill, the coupons stay at 3.
  EXPECT_EQ(world->Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Coupon), 3);
  EXPECT_EQ(world->Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold), 120);
  // Find gives a null pointer for a slot without a task, so the slot is asserted before its time
  // is read.
  ASSERT_NE(tasks.GetdayTaskDic().Find(1), nullptr);
  EXPECT_EQ(tasks.GetdayTaskDic().Find(1)->time, (engine::DateTime{2026, 3, 1, 9, 0, 0}));
  // One hour after 9:00 the started task is complete.
  clock.Set({2026, 3, 1, 10, 0, 0});
  // The current time is handed in by the caller. The stored start of 9:00 AM and 10:00 are exactly
  // one hour apart, so this also checks that the limit itself already counts as complete.
  EXPECT_TRUE(tasks.IsCompleteDayTaskByIndex(1, clock.Now()));
}

}  // namespace
}  // namespace game::test
