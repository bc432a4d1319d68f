// A change that writes several keys, cut after every possible number of writes (the process
// killed in between): the next start loses nothing the player had or was owed.
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

class InterruptionTest : public DataTest {
 protected:
  // Run a fresh install's first day, then on the next day cut the new-day refill after cut
  // writes; return after a clean start that follows.
  void CutNewDayAfter(int cut) {
    store.DeleteAll();
    At(2026, 3, 1);
    Restart();
    StartGameScene();
    world->Get<CurrencyMgr>().SpendCurrency(CurrencyType::Coupon, 5, 0);
    world->Get<DateTimeMgr>().SpendPowRecordNum(0);
    world->Get<DateTimeMgr>().SetCouponVideoNumber(0);
    At(2026, 3, 2);
    writeBudget = cut;
    Restart();
    world->Get<DateTimeMgr>().RecordNewSignInTime();
    writeBudget = -1;
    Restart();
    world->Get<DateTimeMgr>().RecordNewSignInTime();
  }
};

TEST_F(InterruptionTest, TheNewDayRefillIsNeverLost) {
  for (int cut = 0; cut <= 6; ++cut) {
    CutNewDayAfter(cut);
    auto& dates = world->Get<DateTimeMgr>();
    EXPECT_EQ(world->Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Coupon), 8) << cut;
    EXPECT_EQ(dates.GetPowRecordNum(0), 10) << cut;
    EXPECT_EQ(dates.CouponVideoNumber(), 3) << cut;
    EXPECT_EQ(dates.LastDayTime(), clock.Now()) << cut;
  }
}

TEST_F(InterruptionTest, TheNewDayTaskResetIsNeverHalfDone) {
  for (int cut = 0; cut <= 2; ++cut) {
    store.DeleteAll();
    At(2026, 3, 1);
    Restart();
    world->Get<LevelDataMgr>().OpenAllLevel();
    auto& daily = world->Get<NewTaskDataMgr>();
    daily.RecordNewTask(4, 1);
    daily.GetUnitTastAward(4);
    At(2026, 3, 2);
    writeBudget = cut;
    Restart();
    world->Get<NewTaskDataMgr>();
    writeBudget = -1;
    Restart();
    auto& next = world->Get<NewTaskDataMgr>();
    EXPECT_EQ(next.GetTotalAwardNumber(), 0) << cut;  // yesterday's claim does not carry over
    EXPECT_EQ(next.GetLastDayTime(), clock.Now()) << cut;
  }
}

TEST_F(InterruptionTest, ANewCardIsStoredBeforeItsCountAndMark) {
  for (int cut = 1; cut <= 3; ++cut) {
    store.DeleteAll();
    Restart();
    world->Get<CardDataMgr>();
    writeBudget = cut;
    world->Get<CardDataMgr>().AddCardNum(10201, 6);
    writeBudget = -1;
    Restart();
    const auto* card = world->Get<CardDataMgr>().GetCardStruct(10201);
    ASSERT_NE(card, nullptr) << cut;
    EXPECT_EQ(card->num, 6) << cut;
  }
}

TEST_F(InterruptionTest, StaminaOwedForTheClosedTimeIsNeverLost) {
  for (int cut = 0; cut <= 2; ++cut) {
    store.DeleteAll();
    store.SetInt("Pow", 10);
    store.SetString("PowStartTime", clock.Now().AddSeconds(-1000).ToString());
    writeBudget = cut;
    Restart();
    world->Get<PowMgr>();
    writeBudget = -1;
    Restart();
    // Cut between the two writes the points are credited again, never dropped.
    EXPECT_GE(world->Get<PowMgr>().curPow(), 12) << cut;
  }
}

}  // namespace
}  // namespace game::test
