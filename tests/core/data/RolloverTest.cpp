// The rules driven by the wall clock: daily rollovers of every manager, sign-in claims around
// midnight, stamina recovery, the gold dialog throttle and day-task completion.
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

using engine::DateTime;

struct RolloverCase {
  const char* name;
  DateTime from, to;
  bool newDay;          // daily refills (coupons, counters) and the sign-in claim is due
  bool newDayTasks;     // the new-day tasks restart (day of the year compared alone)
  bool shopRestored;    // the shop's counters and offers come back
  bool videoRestored;   // the free stamina videos come back (day of the year smaller)
  bool dayTaskRedrawn;  // an unstarted day task from another day of the year is drawn anew
};

void PrintTo(const RolloverCase& c, std::ostream* os) { *os << c.name; }

class RolloverTest : public DataTest, public ::testing::WithParamInterface<RolloverCase> {};

TEST_P(RolloverTest, EachManagerRollsOverByItsRule) {
  const RolloverCase& rc = GetParam();
  clock.Set(rc.from);
  Start();
  StartGameScene();
  world->Get<LevelDataMgr>().OpenAllLevel();  // new-day tasks count once level 3 is passed
  world->Get<CurrencyMgr>().SpendCurrency(CurrencyType::Coupon, 1, 0);
  world->Get<DateTimeMgr>().SpendPowRecordNum(1);
  auto& tasks = world->Get<TaskDataMgr>();
  tasks.GetSignInAward(1, clock.Now());
  tasks.GetDayTaskData(1, clock.Now());
  world->Get<NewTaskDataMgr>().RecordNewTask(3, 1);
  world->Get<ShopMgr>().SpendSuparBoxNum();
  world->Get<PowMgr>().GetPowerCallBack();

  clock.Set(rc.to);
  Restart();
  StartGameScene();
  auto& dates = world->Get<DateTimeMgr>();
  EXPECT_EQ(dates.LastDayTime(), rc.newDay ? rc.to : rc.from);
  EXPECT_EQ(world->Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Coupon),
            rc.newDay ? 8 : 7);
  EXPECT_EQ(dates.GetPowRecordNum(1), rc.newDay ? 5 : 4);
  EXPECT_EQ(world->Get<TaskDataMgr>().IsFullGetSignInAward(clock.Now()), rc.newDay);
  EXPECT_EQ(world->Get<TaskDataMgr>().GetCurSignInDay(clock.Now()), rc.newDay ? 2 : 1);
  EXPECT_EQ(world->Get<NewTaskDataMgr>().GetNewTaskInfo(3).number, rc.newDayTasks ? 0 : 1);
  EXPECT_EQ(world->Get<ShopMgr>().GetSuparBoxNumber(), rc.shopRestored ? 5 : 4);
  EXPECT_EQ(world->Get<PowMgr>().GetFreeVedioTimes(), rc.videoRestored ? 10 : 9);
  auto& t = world->Get<TaskDataMgr>();
  t.DayTaskRefresh(clock.Now());
  EXPECT_EQ(t.GetdayTaskDic().Find(1)->time, rc.dayTaskRedrawn ? rc.to : rc.from);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, RolloverTest,
    ::testing::Values(
        RolloverCase{"SameDayLater", {2026, 3, 1, 0, 1, 0}, {2026, 3, 1, 23, 59, 0},
                     false, false, false, false, false},
        RolloverCase{"ClaimAt2359NextAt0001", {2026, 3, 1, 23, 59, 0}, {2026, 3, 2, 0, 1, 0},
                     true, true, true, true, true},
        RolloverCase{"NewYear", {2025, 12, 31, 20, 0, 0}, {2026, 1, 1, 9, 0, 0},
                     true, true, true, false, true},
        RolloverCase{"SameDayOfYearAYearLater", {2025, 3, 1, 10, 0, 0}, {2026, 3, 1, 10, 0, 0},
                     true, false, true, false, false},
        RolloverCase{"ClockSetBackADay", {2026, 3, 2, 10, 0, 0}, {2026, 3, 1, 10, 0, 0},
                     false, true, false, false, true},
        RolloverCase{"ClockSetBackAYear", {2027, 3, 1, 10, 0, 0}, {2026, 3, 5, 10, 0, 0},
                     false, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- stamina

struct StaminaCase {
  const char* name;
  int stored;            // "Pow"
  int64_t startOffset;   // "PowStartTime" relative to now, in seconds
  int pow;               // after the start
  bool countingDown;
  float countDown;
  int64_t startFromNow;  // the stored start afterwards, relative to now
};

const DateTime kNow{2026, 3, 1, 10, 0, 0};

void PrintTo(const StaminaCase& c, std::ostream* os) { *os << c.name; }

class StaminaStartTest : public DataTest, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(StaminaStartTest, CreditsTheTimeTheGameWasClosed) {
  const StaminaCase& sc = GetParam();
  store.SetInt("Pow", sc.stored);
  store.SetString("PowStartTime", clock.Now().AddSeconds(sc.startOffset).ToString());
  Restart();
  auto& pow = world->Get<PowMgr>();
  EXPECT_EQ(pow.curPow(), sc.pow);
  EXPECT_EQ(pow.IsCountDown(), sc.countingDown);
  if (sc.countingDown) {
    EXPECT_EQ(pow.GetPowNumTime(), sc.countDown);
  }
  EXPECT_EQ(Text("PowStartTime"), clock.Now().AddSeconds(sc.startFromNow).ToString());
  EXPECT_EQ(store.GetInt("Pow", -1), sc.pow);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, StaminaStartTest,
    ::testing::Values(
        StaminaCase{"PartialStepCounts", 15, -1000, 17, true, 80, -280},
        StaminaCase{"TwoPointsWhileAway", 10, -1000, 12, true, 80, -280},
        StaminaCase{"ExactlyOneStep", 19, -360, 20, false, 0, 0},
        StaminaCase{"ADayAwayStopsAtTheCap", 5, -86400, 20, false, 0, 0},
        StaminaCase{"AboveTheCapIsKept", 25, -100000, 25, false, 0, -100000},
        StaminaCase{"StartInTheFutureCreditsNothing", 15, 500, 15, true, 360, 0},
        StaminaCase{"YearsAwayDoNotOverflow", 3, -20LL * 365 * 86400, 20, false, 0, 0},
        // Seconds since the earliest date do not fit 32 bits; the step's rest still counts on.
        StaminaCase{"StartAtTheEarliestDate", 3, -kNow.TotalSeconds(), 20, false, 0,
                    -(kNow.TotalSeconds() % 360)}),
    [](const auto& info) { return std::string(info.param.name); });

class StaminaTest : public DataTest {};

TEST_F(StaminaTest, RecoversOnePointAfterMoreThan360SecondsWhileRunning) {
  store.SetInt("Pow", 19);
  store.SetString("PowStartTime", clock.Now().ToString());
  Restart();
  auto& pow = world->Get<PowMgr>();
  int events = 0;
  pow.refreshEvent.Add([&] { ++events; });
  clock.Advance(360);
  world->Step(1.0 / 32);
  EXPECT_EQ(pow.curPow(), 19);  // exactly 360 s is not enough
  EXPECT_EQ(pow.GetPowNumTime(), 0.0f);
  clock.Advance(1);
  world->Step(1.0 / 32);
  EXPECT_EQ(pow.curPow(), 20);
  EXPECT_FALSE(pow.IsCountDown());
  EXPECT_EQ(events, 1);
}

TEST_F(StaminaTest, RewardsExceedTheCapAndSpendingRestartsTheStep) {
  auto& pow = world->Get<PowMgr>();
  pow.SetCurPow(18);
  pow.AddPow(5, true);
  EXPECT_EQ(pow.curPow(), 23);
  EXPECT_FALSE(pow.IsCountDown());
  clock.Advance(1000);
  EXPECT_TRUE(pow.expendPow(4));
  EXPECT_EQ(pow.curPow(), 19);
  EXPECT_TRUE(pow.IsCountDown());
  EXPECT_EQ(pow.startTime(), clock.Now());
  EXPECT_EQ(pow.GetPowNumTime(), 360.0f);
  // Natural recovery never goes past 20.
  pow.AddPow(3, false);
  EXPECT_EQ(pow.curPow(), 20);
  int events = 0;
  pow.refreshEvent.Add([&] { ++events; });
  pow.AddPow(3, false);
  EXPECT_EQ(pow.curPow(), 20);
  EXPECT_EQ(events, 1);  // raised even when nothing changed
}

TEST_F(StaminaTest, SpendingChecksTheCounter) {
  auto& pow = world->Get<PowMgr>();
  pow.SetCurPow(5);
  int events = 0;
  pow.refreshEvent.Add([&] { ++events; });
  EXPECT_TRUE(pow.expendPow(0));
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(pow.expendPow(6));
  EXPECT_FALSE(pow.expendPow(-3));
  EXPECT_EQ(pow.curPow(), 5);
  std::vector<bool> answers;
  pow.Buy(3, [&](bool ok) { answers.push_back(ok); });
  pow.Buy(3, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(pow.curPow(), 2);
  EXPECT_EQ(events, 1);
}

TEST_F(StaminaTest, AResumeAfterBackgroundCreditsWholeStepsAndRestartsTheStep) {
  auto& pow = world->Get<PowMgr>();
  pow.SetCurPow(10);
  clock.Advance(1000);  // the game sat in the background without frames
  world->Step(1.0 / 32);
  EXPECT_EQ(pow.curPow(), 12);
  EXPECT_EQ(pow.startTime(), clock.Now());
  clock.Advance(361);
  world->Step(1.0 / 32);
  EXPECT_EQ(pow.curPow(), 13);
}

TEST_F(StaminaTest, AClockMovedBackWhileRunningMeasuresFromNow) {
  auto& pow = world->Get<PowMgr>();
  pow.SetCurPow(10);
  clock.Advance(-86400);
  world->Step(1.0 / 32);
  EXPECT_EQ(pow.startTime(), clock.Now());
  clock.Advance(361);
  world->Step(1.0 / 32);
  EXPECT_EQ(pow.curPow(), 11);
}

// ---------------------------------------------------------------- throttle and day tasks

class ClockRulesTest : public DataTest {};

TEST_F(ClockRulesTest, GoldDialogThrottleLetsOneThroughPer120Seconds) {
  auto& dates = world->Get<DateTimeMgr>();
  EXPECT_TRUE(dates.IsFullShowGoldDlg());  // never shown: the earliest date
  clock.Advance(120);
  EXPECT_FALSE(dates.IsFullShowGoldDlg());
  Restart();  // the throttle is stored
  clock.Advance(1);
  EXPECT_TRUE(world->Get<DateTimeMgr>().IsFullShowGoldDlg());
  EXPECT_FALSE(world->Get<DateTimeMgr>().IsFullShowGoldDlg());
}

TEST_F(ClockRulesTest, DayTaskCompletesToTheSecondAcrossARestart) {
  auto& tasks = world->Get<TaskDataMgr>();
  ASSERT_NE(tasks.GetDayTaskData(1, clock.Now()), nullptr);
  tasks.StartTaskById(1, clock.Now());  // 10:00:00, every sample row runs 3600 s
  EXPECT_FALSE(tasks.RefreshDayTaskRedPoint());
  Restart();
  clock.Set({2026, 3, 1, 10, 59, 59});
  EXPECT_FALSE(world->Get<TaskDataMgr>().IsCompleteDayTaskByIndex(1, clock.Now()));
  clock.Set({2026, 3, 1, 11, 0, 0});
  EXPECT_TRUE(world->Get<TaskDataMgr>().IsCompleteDayTaskByIndex(1, clock.Now()));
  EXPECT_TRUE(world->Get<TaskDataMgr>().RefreshDayTaskRedPoint());
  EXPECT_FALSE(world->Get<TaskDataMgr>().IsCompleteDayTaskByIndex(2, clock.Now()));
}

TEST_F(ClockRulesTest, SignInIsClaimedOncePerCalendarDayInTurn) {
  auto& tasks = world->Get<TaskDataMgr>();
  At(2026, 3, 1, 23, 59);
  EXPECT_EQ(tasks.GetCurSignInDay(clock.Now()), 1);
  tasks.GetSignInAward(1, clock.Now());
  EXPECT_FALSE(tasks.IsFullGetSignInAward(clock.Now()));
  EXPECT_EQ(tasks.GetCurSignInDay(clock.Now()), 1);
  At(2026, 3, 2, 0, 1);
  EXPECT_TRUE(tasks.IsFullGetSignInAward(clock.Now()));
  EXPECT_EQ(tasks.GetCurSignInDay(clock.Now()), 2);
  tasks.GetSignInAward(2, clock.Now());
  At(2026, 3, 2, 23, 59);
  EXPECT_FALSE(tasks.IsFullGetSignInAward(clock.Now()));
  // A claim stored in a later year (the clock set back a year) blocks until the clock passes it.
  tasks.GetSignInAward(3, DateTime{2027, 1, 5, 10, 0, 0});
  At(2026, 12, 31, 10);
  EXPECT_FALSE(tasks.IsFullGetSignInAward(clock.Now()));
  At(2027, 1, 6, 0, 0);
  EXPECT_TRUE(tasks.IsFullGetSignInAward(clock.Now()));
  // After the seventh claim the count goes on to 8.
  for (int d = 4; d <= 7; ++d) tasks.GetSignInAward(d, clock.Now());
  At(2027, 1, 7, 0, 0);
  EXPECT_EQ(tasks.GetCurSignInDay(clock.Now()), 8);
  tasks.GetSignInAward(9, clock.Now());  // outside 1..7: only the time moves
  EXPECT_EQ(Text("Key_Wickmere_SignInTaskData"), "1,1;2,1;3,1;4,1;5,1;6,1;7,1;");
}

}  // namespace
}  // namespace game::test
