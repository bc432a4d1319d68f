// Damaged stored values, one table over every key: each is repaired as it loads (with a log
// line), the rest of the player's data stays as it was.
#include <functional>
#include <limits>
#include <set>

#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

// Plants one broken value in the store of a game already played for a day, reopens the game and
// checks what the managers make of it. Each table row gives the key, the broken value and a check
// on the reopened world. The parameterized test takes a snapshot of the store, plants the value,
// starts the game scene, runs the check and looks for a log line naming the key. After one more
// restart it compares the store with the snapshot, so a repair that spills into other keys fails
// unless the row lists them.
struct DamageCase {
  const char* name;
  const char* key;
  std::string text;  // stored as a text; an int when isInt
  // Runs after the scene start has made the managers. It may change the world, but what it saves
  // must stay within the damaged key and alsoWritten.
  std::function<void(engine::World&)> check;
  /// Keys the repair may rewrite besides the damaged one.
  std::set<std::string> alsoWritten = {};
  // Rows are filled by position, so an int row has to spell out alsoWritten, even as {}, before it
  // reaches this flag; its text is then ignored.
  bool isInt = false;
  int intValue = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase; failures then show the row's name instead of the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// The fixture clock's starting moment in the stored month/day/year form. The two must change
// together, or rows that expect today's date to be written fail.
const char* kToday = "03/01/2026 10:00:00";

// Builds the rows before any test body runs, so the lambdas capture nothing and reach the game
// only through the world passed to them.
std::vector<DamageCase> Cases() {
  using W = engine::World;
  std::vector<DamageCase> c;
  // ---- levels
  c.push_back({"LevelNotANumber", "Key_Wickmere_LevelData", "x/1-850,2-abc,3-0,", [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetCurLevel(), 1);
                 EXPECT_EQ(l.GetLevelPassData(1), 850);
                 EXPECT_FALSE(l.IsFullSelectLevel(2));
                 EXPECT_TRUE(l.IsFullSelectLevel(3));
               }});
  // With no slash the whole text is taken as the current level, and level 1 is open although no
  // entry records it.
  c.push_back({"LevelWithoutSeparators", "Key_Wickmere_LevelData", "3", [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetCurLevel(), 3);
                 EXPECT_TRUE(l.IsFullSelectLevel(1));
               }});
  // The split falls on the first dash, so 1--50 is level 1 with -50, which is raised to 0.
  c.push_back({"LevelNegativeAndRepeated", "Key_Wickmere_LevelData", "2/1--50,2-0,2-900,",
               [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetLevelPassData(1), 0);
                 EXPECT_FALSE(l.IsPassLevel(2));  // the first entry of level 2 wins
               }});
  // Stars are held to 0 through 3: 5 becomes 3 and -1 becomes 0, whereas 103-x has nothing to
  // correct and is dropped.
  c.push_back({"SpecialStarsOutOfRange", "Key_Wickmere_LevelDataPro", "0/101-5,102--1,103-x,",
               [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetLevelProStar(101), 3);
                 EXPECT_EQ(l.GetLevelProStar(102), 0);
                 EXPECT_TRUE(l.IsPlayLevelPro(1, 1));
                 EXPECT_FALSE(l.IsPassLevelPro(103));
               }});
  c.push_back({"UsedLevelsWithJunk", "Key_Wickmere_UsedLevel", "1,a,,3,1,", [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_TRUE(l.GetUsedLevel(1));
                 EXPECT_TRUE(l.GetUsedLevel(3));
                 EXPECT_FALSE(l.GetUsedLevel(2));
               }});
  c.push_back({"StageBoxesWithJunk", "Key_Wickmere_LevelAwardData", "2,-,x", [](W& w) {
                 EXPECT_TRUE(w.Get<LevelDataMgr>().GetLevelAward(2));
               }});
  c.push_back({"StarBoxesWithJunk", "Key_Wickmere_SpecialStarData", "1,3/2/x,1/4,-2/", [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetStarNumByChapterId(1), 3);
                 EXPECT_EQ(l.GetStarNumByChapterId(4), 0);
               }});
  // Even with nothing readable the debuff list must hold one entry, not be empty.
  c.push_back({"EndlessRankNotANumber", "Key_Wickmere_EndlessLevelData", "abc", [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetEndlessRank(), 1);
                 EXPECT_TRUE(l.IsLevelUpRank());
                 EXPECT_EQ(l.GetDebuffList().size(), 1u);
               }});
  // A rank below 1 becomes 1 and IsLevelUpRank() turns true, although the level 7 beside it is
  // readable.
  c.push_back({"EndlessRankBelowOne", "Key_Wickmere_EndlessLevelData", "-2,7/1,", [](W& w) {
                 EXPECT_EQ(w.Get<LevelDataMgr>().GetEndlessRank(), 1);
                 EXPECT_TRUE(w.Get<LevelDataMgr>().IsLevelUpRank());
               }});
  // Here the rank is sound, so it is kept and only the level is replaced; the check sets a lower
  // bound, not an exact level.
  c.push_back({"EndlessLevelNotANumber", "Key_Wickmere_EndlessLevelData", "5,x/1,", [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetEndlessRank(), 5);
                 EXPECT_FALSE(l.IsLevelUpRank());
                 EXPECT_GE(l.GetEndlessLevel(), 6);
               }});
  // Debuff 999 is unknown, so the list in use leaves it out, but the stored list keeps it and
  // nothing of the player's data is lost.
  c.push_back({"EndlessUnknownDebuff", "Key_Wickmere_EndlessLevelData", "12,7/11,999,", [](W& w) {
                 auto& l = w.Get<LevelDataMgr>();
                 EXPECT_EQ(l.GetDebuffList(), (std::vector<int>{11}));
                 EXPECT_EQ(l.GetStoredDebuffList(), (std::vector<int>{11, 999}));
                 EXPECT_EQ(l.GetValueByDebuffEnum(DeBuffEnum::WallCDDown), 40);
               }});
  // ---- cards
  c.push_back({"CardItemsShortNegativeUnknown", "Key_CardStatus",
               "10101,2;10102,0,-5;10103,x,7;99999,2,4;", [](W& w) {
                 auto& cards = w.Get<CardDataMgr>();
                 EXPECT_FALSE(cards.IsOwnCard(10101));  // two fields: skipped
                 ASSERT_NE(cards.GetCardStruct(10102), nullptr);
                 EXPECT_EQ(cards.GetCardStruct(10102)->level, 1);
                 EXPECT_EQ(cards.GetCardStruct(10102)->num, 0);
                 EXPECT_TRUE(cards.IsOwnCard(99999));  // kept, though no table row
                 EXPECT_EQ(cards.GetAllUnLockedTrapList(), (std::vector<int>{10102}));
                 EXPECT_EQ(cards.GetSelectCardList(), (std::vector<int>{10102}));
                 EXPECT_FALSE(cards.IsHaveNewCard(10103));
               }});
  // No item survives, so the carried list falls back to two cards instead of staying empty.
  c.push_back({"CarriedCardsNotOwned", "Key_Wickmere_SelectCard", "10301,x,10201,", [](W& w) {
                 EXPECT_EQ(w.Get<CardDataMgr>().GetSelectCardList(),
                           (std::vector<int>{10101, 10102}));
               }});
  c.push_back({"NewCardsNotOwned", "Key_Wickmere_NewCard", "10103,abc,10301,", [](W& w) {
                 EXPECT_EQ(w.Get<CardDataMgr>().GetNewCardList(), (std::vector<int>{10103}));
               }});
  // ---- currencies
  c.push_back({"BalancesNegativeUnknownOverCap", "Key_Common_Currency",
               "0, -40;1, abc;2, 12;7, 3;", [](W& w) {
                 auto& m = w.Get<CurrencyMgr>();
                 EXPECT_EQ(m.GetCurrencyByType(CurrencyType::Gold), 0);
                 EXPECT_EQ(m.GetCurrencyByType(CurrencyType::Diamond), 0);
                 EXPECT_EQ(m.GetCurrencyByType(CurrencyType::Coupon), 8);
                 // Saving after this add shows which entries survived the load: the unreadable
                 // diamonds and the unknown type 7 are gone, and the 12 coupons are stored as 8.
                 m.AddCurrency(CurrencyType::Gold, 5, 0);
                 EXPECT_EQ(w.settings().GetString("Key_Common_Currency"), "0, 5;2, 8;");
               }});
  // Without the slash the halves cannot be told apart, so the 50 is discarded: adding 7 gives 7,
  // not 57, and the save writes both halves again.
  c.push_back({"TallyWithoutSlash", "Key_Wickmere_OtherCurrencyData", "0,50", [](W& w) {
                 auto& m = w.Get<CurrencyMgr>();
                 EXPECT_EQ(m.GetCurrencyByTypeNew(CurrencyType::Gold, CurrencyChannel::Normal), 0);
                 m.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Gold, 7);
                 EXPECT_EQ(w.settings().GetString("Key_Wickmere_OtherCurrencyData"),
                           "0, 7;/0, 0;");
               }});
  // ---- tasks, day tasks, sign-in
  c.push_back({"TaskItemsDamaged", "Key_Wickmere_TaskData", "1,5,0/9,x,0/6,3/8,-2,0/8,4,0/",
               [](W& w) {
                 auto& t = w.Get<TaskDataMgr>();
                 EXPECT_EQ(t.GetTaskData(TaskType::KillEnemy).curRecordNum, 5);
                 EXPECT_EQ(t.GetTaskData(TaskType::SignInDay).curRecordNum, 0);
                 EXPECT_EQ(t.GetTaskData(TaskType::TrapCardNum).curRecordNum, 0);
               }});
  c.push_back({"DayTaskSlotsDamaged", "Key_Wickmere_DayTaskData",
               "1-0,03/01/2026 09:00:00,110,10;2-1,bad date,120,20;"
               "3-0,03/01/2026 09:00:00,999,10;4-0,03/01/2026;9-0,03/01/2026 09:00:00,110,10;",
               [](W& w) {
                 auto& t = w.Get<TaskDataMgr>();
                 const auto& slots = t.GetdayTaskDic();
                 // Slots 1 and 2 remain; slot 3 has an unknown task, slot 4 too few fields and
                 // slot 9 is no slot. Count before GetDayTaskData(3) below, which draws a task for
                 // slot 3 and changes the stored bag as well.
                 EXPECT_EQ(slots.Size(), 2u);
                 EXPECT_EQ(slots.Find(1)->taskId, 110);
                 // An unreadable date reads as the earliest: the started task is complete.
                 EXPECT_EQ(slots.Find(2)->time, engine::DateTime::MinValue());
                 EXPECT_TRUE(t.IsCompleteDayTaskByIndex(2, w.clock().Now()));
                 // The slot whose row the table lacks is drawn anew when shown.
                 const auto* redrawn = t.GetDayTaskData(3, w.clock().Now());
                 ASSERT_NE(redrawn, nullptr);
                 EXPECT_NE(redrawn->taskId, 999);
               },
               {"Key_Wickmere_DayTaskIdListData"}});
  c.push_back({"DayTaskBagOutOfRange", "Key_Wickmere_DayTaskIdListData", "1,11,0,x,5,",
               [](W& w) {
                 EXPECT_EQ(w.Get<TaskDataMgr>().qualityBag(), (std::vector<int>{1, 5}));
               }});
  // The start-up itself writes the repaired text: days 1 and 3 come first in their stored order,
  // then the days without a usable entry are added with 0. A state of 7 is cut to 1, and day 9
  // lies outside the seven days.
  c.push_back({"SignInDaysDamaged", "Key_Wickmere_SignInTaskData", "1,1;2,x;9,1;3,7;",
               [](W& w) {
                 auto& t = w.Get<TaskDataMgr>();
                 EXPECT_EQ(t.GetSignInState(1), 1);
                 EXPECT_EQ(t.GetSignInState(3), 1);
                 EXPECT_EQ(t.GetSignInState(2), 0);
                 EXPECT_EQ(w.settings().GetString("Key_Wickmere_SignInTaskData"),
                           "1,1;3,1;2,0;4,0;5,0;6,0;7,0;");
               }});
  // The earliest date lies before today, so an award can be claimed again; PlayFirstDay() claimed
  // day 1, which makes day 2 the next.
  c.push_back({"SignInTimeUnreadable", "Key_Wickmere_SignInTimeData", "yesterday", [](W& w) {
                 auto& t = w.Get<TaskDataMgr>();
                 EXPECT_EQ(t.GetSignInTime(), engine::DateTime::MinValue());
                 EXPECT_TRUE(t.IsFullGetSignInAward(w.clock().Now()));
                 EXPECT_EQ(t.GetCurSignInDay(w.clock().Now()), 2);
               }});
  // ---- new-day tasks
  c.push_back({"NewDayMilestoneBetweenSteps", "Key_Wickmere_NewDayTaskData",
               "45:1,1,30;9,0,1;2,x,3;", [](W& w) {
                 auto& n = w.Get<NewTaskDataMgr>();
                 EXPECT_EQ(n.GetAwardNum(), 30);
                 EXPECT_EQ(n.GetTotalAwardNumber(), 20);
                 EXPECT_FALSE(n.IsHaveAward());
               }});
  c.push_back({"NewDayMilestoneTooHigh", "Key_Wickmere_NewDayTaskData", "150:1,1,30;", [](W& w) {
                 EXPECT_EQ(w.Get<NewTaskDataMgr>().GetAwardNum(), 100);
               }});
  c.push_back({"NewDayMilestoneNotANumber", "Key_Wickmere_NewDayTaskData", "abc:1,0,31;",
               [](W& w) {
                 auto& n = w.Get<NewTaskDataMgr>();
                 EXPECT_EQ(n.GetAwardNum(), 0);
                 EXPECT_TRUE(n.IsHaveAward());  // task 1 reached its target of 30
               }});
  c.push_back({"NewDayDateUnreadable", "Key_Wickmere_NewDayTimeData", "someday", [](W& w) {
                 // Read as the earliest date, another day of the year: the day's tasks restart.
                 auto& n = w.Get<NewTaskDataMgr>();
                 EXPECT_EQ(n.GetTotalAwardNumber(), 0);
                 EXPECT_EQ(w.settings().GetString("Key_Wickmere_NewDayTimeData"), kToday);
               },
               {"Key_Wickmere_NewDayTaskData"}});
  // ---- skills
  c.push_back({"SkillLevelsDamaged", "Key_Wickmere_TrapSkillData22", "102,9/103,x/301,0/999,2/",
               [](W& w) {
                 auto& s = w.Get<TrapSkillDataMgr>();
                 EXPECT_EQ(s.GetTrapSkillLevel(TrapSkillEnum::GroundMastery), 3);  // top of table
                 EXPECT_TRUE(s.IsFullLevel(TrapSkillEnum::GroundMastery));
                 EXPECT_EQ(s.GetTrapSkillLevel(TrapSkillEnum::PowerfulKilling), 0);
                 EXPECT_EQ(s.GetTotalLevelTimes(), 3);
                 // A level-up at the top must not move the stored 9. The text also shows that 103,
                 // which is unreadable, and 301, at level 0, are gone.
                 s.TrapSkillLevelUp(TrapSkillEnum::GroundMastery);
                 // The stored level above the table's top is kept, not lowered.
                 EXPECT_EQ(w.settings().GetString("Key_Wickmere_TrapSkillData22"),
                           "102,9/999,2/");
               }});
  // Quality 3 is the highest this bag accepts, so 4 goes, though the day-task bag above keeps a 5.
  c.push_back({"SkillBagOutOfRange", "Key_Wickmere_TrapSkillData333", "1,4,x,3,0,", [](W& w) {
                 EXPECT_EQ(w.Get<TrapSkillDataMgr>().qualityBag(), (std::vector<int>{1, 3}));
               }});
  c.push_back({"EnemiesWithJunk", "Key_Wickmere_EnemyData", "3,x,3,5,", [](W& w) {
                 EXPECT_EQ(w.Get<EnemyDataMgr>().GetEnemyIdList(), (std::vector<int>{3, 5}));
               }});
  // ---- dates and daily counters
  c.push_back({"NewDayStampUnreadable", "Key_Wickmere_DateTimeData", "not a date", [](W& w) {
                 // The earliest date: today counts as a new day and the allowances refill.
                 EXPECT_EQ(w.Get<DateTimeMgr>().LastDayTime(), w.clock().Now());
                 EXPECT_EQ(w.Get<DateTimeMgr>().GetPowRecordNum(0), 10);
               },
               {"Key_Common_Currency", "Key_Wickmere_TaskData", "Key_Wickmere_PowerRecordData",
                "Key_Wickmere_CouponVideoNumber"}});
  // Too few fields void the whole record: the readable 7 is not kept and all three counters return
  // to their defaults.
  c.push_back({"PowerRecordTooShort", "Key_Wickmere_PowerRecordData", "7,x", [](W& w) {
                 auto& d = w.Get<DateTimeMgr>();
                 EXPECT_EQ(d.GetPowRecordNum(0), 10);
                 EXPECT_EQ(d.GetPowRecordNum(1), 5);
                 EXPECT_EQ(d.PowRecordBoxNum(), 1);
               }});
  // With all fields present only the negative one is corrected, to 0; the 2 beside it stays.
  c.push_back({"PowerRecordNegative", "Key_Wickmere_PowerRecordData", "-3,2,1", [](W& w) {
                 EXPECT_EQ(w.Get<DateTimeMgr>().GetPowRecordNum(0), 0);
                 EXPECT_EQ(w.Get<DateTimeMgr>().GetPowRecordNum(1), 2);
               }});
  c.push_back({"CouponVideosOverDaily", "Key_Wickmere_CouponVideoNumber", "", [](W& w) {
                 EXPECT_EQ(w.Get<DateTimeMgr>().CouponVideoNumber(), 3);
               },
               {}, true, 9});
  // ---- stamina
  c.push_back({"StaminaNegative", "Pow", "", [](W& w) {
                 EXPECT_EQ(w.Get<PowMgr>().curPow(), 0);
                 EXPECT_TRUE(w.Get<PowMgr>().IsCountDown());
               },
               {"PowStartTime"}, true, -5});
  // Unlike the dates above, this one falls back to now: the earliest date would pass for an
  // immense wait. PlayFirstDay() left 15 stamina, so 15 means nothing was credited, and a full 360
  // is left to wait.
  c.push_back({"StaminaStartUnreadable", "PowStartTime", "garbage", [](W& w) {
                 auto& p = w.Get<PowMgr>();
                 EXPECT_EQ(p.curPow(), 15);
                 EXPECT_EQ(p.startTime(), w.clock().Now());
                 EXPECT_EQ(p.GetPowNumTime(), 360.0f);
               }});
  c.push_back({"StaminaStartInTheFuture", "PowStartTime", "03/02/2026 10:00:00", [](W& w) {
                 auto& p = w.Get<PowMgr>();
                 EXPECT_EQ(p.curPow(), 15);  // nothing credited
                 EXPECT_EQ(p.startTime(), w.clock().Now());
               }});
  c.push_back({"VideoAllowanceDateUnreadable", "Key_Brookvane_VedioDateTimeData", "x", [](W& w) {
                 EXPECT_EQ(w.Get<PowMgr>().GetFreeVedioTimes(), 10);
                 EXPECT_EQ(w.settings().GetString("Key_Brookvane_VedioDateTimeData"), kToday);
               },
               {"Key_Brookvane_VedioTimesData"}});
  // ---- shop
  c.push_back({"ShopThreeOffers", "Key_Wickmere_ShopData",
               std::string(kToday) + "&1*2*3*10101+1#10102+2#10101+0#", [](W& w) {
                 auto& s = w.Get<ShopMgr>();
                 EXPECT_EQ(s.GetFreeDiamondNumber(), 10);
                 EXPECT_EQ(s.Offers().size(), 4u);
               }});
  c.push_back({"ShopCounterNotANumber", "Key_Wickmere_ShopData",
               std::string(kToday) + "&1*x*3*10101+1#10102+2#10101+0#10102+3#", [](W& w) {
                 EXPECT_EQ(w.Get<ShopMgr>().GetSuparBoxNumber(), 5);
               }});
  c.push_back({"ShopDateUnreadable", "Key_Wickmere_ShopData",
               "today&1*2*3*10101+1#10102+2#10101+0#10102+3#", [](W& w) {
                 EXPECT_EQ(w.Get<ShopMgr>().GetFreeBoxNumber(), 10);
                 EXPECT_EQ(w.Get<ShopMgr>().LastTime(), w.clock().Now());
               }});
  // ---- ad gifts
  c.push_back({"GiftRecordsDamaged", "Key_Wickmere_AdvertiseGiftData",
               "3,1,125,0;9,1,5,0;2,7,30,1;4,1,x,0;1,0,0,-3;", [](W& w) {
                 auto& g = w.Get<AdvertiseGiftMgr>();
                 EXPECT_EQ(g.GetGiftData(AdvertiseGiftEnum::Gold).state, GiftState::Run);
                 EXPECT_EQ(g.GetSurplusTime(AdvertiseGiftEnum::Gold), 125.0f);
                 EXPECT_EQ(g.GetGiftData(AdvertiseGiftEnum::Help).state, GiftState::Idle);
                 EXPECT_FALSE(g.HasGiftData(AdvertiseGiftEnum::Diamond));
                 EXPECT_EQ(g.GetGiftData(AdvertiseGiftEnum::PassLevel).openTimes, 0);
               }});
  // The counters are known by position, so a bad one becomes 0 in place and those after it do not
  // shift.
  c.push_back({"GiftCountersDamaged", "Key_Wickmere_AdvertiseGiftOtherData", "5,x,2,-1,4",
               [](W& w) {
                 auto& g = w.Get<AdvertiseGiftMgr>();
                 EXPECT_EQ(g.FirstPassLevelIndex(), 5);
                 EXPECT_EQ(g.LevelDefeatedNumber(), 0);
                 EXPECT_EQ(g.ChallengeNumber_Gold(), 2);
                 EXPECT_EQ(g.ChallengeNumber_Diamond(), 0);
                 EXPECT_EQ(g.ChallengeNumber_Free(), 4);
               }});
  // Four values where five belong void the record, so even the readable 1 and 3 are not used.
  c.push_back({"GiftCountersTooFew", "Key_Wickmere_AdvertiseGiftOtherData", "1,2,3,4", [](W& w) {
                 EXPECT_EQ(w.Get<AdvertiseGiftMgr>().ChallengeNumber_Gold(), 0);
                 EXPECT_EQ(w.Get<AdvertiseGiftMgr>().FirstPassLevelIndex(), 0);
               }});
  return c;
}

// DataTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedStoreTest : public DataTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, RepairsTheValueAndKeepsTheRest) {
  const DamageCase& dc = GetParam();
  PlayFirstDay();
  // Closing the played world writes the gift records, so the snapshot must wait for this restart
  // or it would miss them.
  Restart();
  auto before = Snapshot();

  // The open world has made no player-data manager since the restart. Planting the value while the
  // played world was open would let its closing save overwrite a damaged gift record.
  if (dc.isInt) store.SetInt(dc.key, dc.intValue);
  else store.SetString(dc.key, dc.text);
  {
    // The capture must be in place before the managers are made, since they load and log their
    // repairs then; the block ends it before the last restart.
    LogCapture log;
    Restart();
    StartGameScene();
    dc.check(*world);
    EXPECT_TRUE(log.Has(dc.key)) << "no repair line names " << dc.key;
  }
  // Closing writes the gift records back as they stand, which the gift cases repaired.
  Restart();
  auto after = Snapshot();
  for (const auto& [key, value] : before) {
    if (key == dc.key || dc.alsoWritten.contains(key)) continue;
    // The prefix covers both gift keys, so damage to either one exempts both from the comparison.
    if (std::string(dc.key).starts_with("Key_Wickmere_AdvertiseGift") &&
        key.starts_with("Key_Wickmere_AdvertiseGift"))
      continue;
    // Absent keys are in the snapshot as well, so a key that appears or vanishes fails just like a
    // changed value.
    EXPECT_EQ(after[key], value) << key << " changed";
  }
}

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedStoreTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
